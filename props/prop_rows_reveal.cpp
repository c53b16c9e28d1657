// The single-phase props: closed on frame 1, one opening movement, open on "a3". The item-revealing
// props (opened by a tool, an item or a full set of sockets) and the simple tap-to-open containers.
#include "props/prop_layout.h"
#include "props/prop_table.h"
#include "props/root_ops.h"

namespace props {

namespace {

using S = game::MyVarStore;

// One single-phase prop as the table states it.
struct Reveal {
  const char* kind;
  const char* sound = "";                      // heard as its opening starts (frame 2): art/sounds.h
  int frames;                                  // L
  std::initializer_list<Flag> done;            // the completion test of frame 1 (a container: its tap flag)
  TapRow tap;                                  // a container's cover
  const char* offer = "";                      // the child offered on "a3"
  Tool tool;                                   // a tool prop's own flag and operation, at L-1
  bool far = true;                             // has a far twin
  bool hit = false;                            // takes items: has the drop target `hit`
  std::initializer_list<const char*> sockets;  // socket kinds, placed as d1, d2, ...
  std::initializer_list<PictureRow> pictures;  // on "a3" (the tray)
  std::initializer_list<Flag> picturesDone;
  bool playsOn = false;  // opens by itself wherever it is shown
};

constexpr TapRow cover(const char* child, Flag flag, const char* handler = "mcff") {
  return {.child = child, .flag = flag, .box = geo::kCover, .handler = handler};
}

constexpr Tool kCrowbar1{&S::crowbar1_hit, &RootOps::crowbarfun}, kCrowbar2{&S::crowbar2_hit, &RootOps::crowbarfun},
    kCrowbar3{&S::crowbar3_hit, &RootOps::crowbarfun}, kHammer1{&S::hammer1_hit, &RootOps::hammerfun},
    kHammer2{&S::hammer2_hit, &RootOps::hammerfun}, kHammer3{&S::hammer3_hit, &RootOps::hammerfun};

constexpr Reveal kReveals[] = {
    // Opened by a tool: the prop writes its own flag at L-1 and hands the tool back.
    {.kind = "BiscuitTrayProp",
     .sound = "creak",
     .frames = 48,
     .done = {&S::crowbar1_hit},
     .tool = kCrowbar1,
     .hit = true,
     .pictures = {{"b1", &S::biscut1_hit, 39, geo::slot(1, 4)},
                  {"b2", &S::biscut2_hit, 39, geo::slot(2, 4)},
                  {"b3", &S::biscut3_hit, 39, geo::slot(3, 4)},
                  {"b4", &S::biscut4_hit, 39, geo::slot(4, 4)}},
     .picturesDone = {&S::biscut_hit}},
    {.kind = "Biscut2RevealProp",
     .sound = "creak",
     .frames = 40,
     .done = {&S::crowbar2_hit},
     .offer = "biscut_2",
     .tool = kCrowbar2,
     .hit = true},
    {.kind = "Animal2RevealProp",
     .sound = "creak",
     .frames = 46,
     .done = {&S::crowbar3_hit},
     .offer = "animal2",
     .tool = kCrowbar3,
     .far = false,
     .hit = true},
    {.kind = "Coin1RevealProp",
     .sound = "knock",
     .frames = 40,
     .done = {&S::hammer1_hit},
     .offer = "coin1",
     .tool = kHammer1,
     .hit = true},
    {.kind = "BlueRevealProp",
     .sound = "knock",
     .frames = 41,
     .done = {&S::hammer2_hit},
     .offer = "blue",
     .tool = kHammer2,
     .hit = true},
    {.kind = "Kombu1RevealProp",
     .sound = "knock",
     .frames = 35,
     .done = {&S::hammer3_hit},
     .offer = "kombu_1",
     .tool = kHammer3,
     .hit = true},
    // Opened by one item: item use writes the flag before the start.
    {.kind = "Kombu2RevealProp",
     .sound = "drawer",
     .frames = 20,
     .done = {&S::shavel_hit},
     .offer = "kombu_2",
     .hit = true},
    {.kind = "KeyRevealProp", .sound = "lid", .frames = 15, .done = {&S::bigkombu_hit}, .offer = "key", .hit = true},
    {.kind = "Lord2RevealProp",
     .sound = "drawer",
     .frames = 25,
     .done = {&S::magnet_hit},
     .offer = "lord_2",
     .hit = true},
    // Opened when every socket is filled: the group check writes the flag.
    {.kind = "GirlRevealProp",
     .sound = "door",
     .frames = 10,
     .done = {&S::shape_hit},
     .offer = "girl",
     .hit = true,
     .sockets = {"SocketProp.shape1", "SocketProp.shape2", "SocketProp.shape3", "SocketProp.shape4"}},
    {.kind = "GanRevealProp",
     .sound = "lid",
     .frames = 10,
     .done = {&S::devil_hit},
     .offer = "gan",
     .hit = true,
     .sockets = {"SocketProp.devil1", "SocketProp.devil2", "SocketProp.devil3", "SocketProp.devil4"}},
    {.kind = "Shape3RevealProp",
     .sound = "drawer",
     .frames = 10,
     .done = {&S::animal_hit},
     .offer = "shape3",
     .hit = true,
     .sockets = {"SocketProp.animal1", "SocketProp.animal2", "SocketProp.animal3"}},
    // Both sockets placed is the test itself; `hhh` only keeps the group check from starting it twice.
    {.kind = "KombuRevealProp",
     .sound = "door",
     .frames = 10,
     .done = {&S::mual_hit, &S::girl_hit},
     .offer = "kombu",
     .hit = true,
     .sockets = {"SocketProp.mual", "SocketProp.girl"}},
    {.kind = "PotRevealProp",
     .sound = "door",
     .frames = 10,
     .done = {&S::knife_hit},
     .offer = "pot",
     .hit = true,
     .sockets = {"SocketProp.knife1", "SocketProp.knife2", "SocketProp.knife3"}},
    {.kind = "HammerRevealProp",
     .sound = "drawer",
     .frames = 11,
     .done = {&S::stick_hit},
     .offer = "hammer",
     .hit = true,
     .sockets = {"SocketProp.stick1", "SocketProp.stick2", "SocketProp.stick3", "SocketProp.stick4"}},
    {.kind = "MualRevealProp", .sound = "door", .frames = 10, .done = {&S::biscut_hit}, .offer = "mual", .far = false},
    // Simple containers: a tap on the cover sets its flag and plays the opening.
    {.kind = "Devil2Box",
     .sound = "lid",
     .frames = 10,
     .done = {&S::click1},
     .tap = cover("click_1", &S::click1),
     .offer = "devil2"},
    {.kind = "Devil3Box",
     .sound = "door",
     .frames = 10,
     .done = {&S::click5},
     .tap = cover("click_5", &S::click5),
     .offer = "devil3"},
    {.kind = "PaperBox",
     .sound = "drawer",
     .frames = 10,
     .done = {&S::click6},
     .tap = cover("click_6", &S::click6),
     .offer = "paper"},
    {.kind = "MagnetBox",
     .sound = "door",
     .frames = 10,
     .done = {&S::click15},
     .tap = cover("click_15", &S::click15),
     .offer = "magnet"},
    {.kind = "ThreadBox",
     .sound = "lid",
     .frames = 10,
     .done = {&S::click9},
     .tap = cover("click_9", &S::click9),
     .offer = "thread"},
    {.kind = "Lord3Box",
     .sound = "drawer",
     .frames = 10,
     .done = {&S::click11},
     .tap = cover("click_11", &S::click11),
     .offer = "lord_3"},
    {.kind = "Shape2Box",
     .sound = "door",
     .frames = 10,
     .done = {&S::click13},
     .tap = cover("click_13", &S::click13),
     .offer = "shape2"},
    // The examine panel's containers: no far twin.
    {.kind = "Coin3Box",
     .sound = "lid",
     .frames = 25,
     .done = {&S::click20},
     .tap = cover("click_20", &S::click20, "mcfr1"),
     .offer = "coin3",
     .far = false},
    {.kind = "Biscut3Box",
     .sound = "lid",
     .frames = 10,
     .done = {&S::click17},
     .tap = cover("click_17", &S::click17, "mcfr1"),
     .offer = "biscut_3",
     .far = false},
    {.kind = "Biscut4Box",
     .sound = "lid",
     .frames = 11,
     .done = {&S::click18},
     .tap = cover("click_18", &S::click18, "mcfr1"),
     .offer = "biscut_4",
     .far = false},
    // The doll page's other form: no test and no cover, it opens wherever it is shown.
    {.kind = "Biscut3AutoBox", .sound = "lid", .frames = 10, .offer = "biscut_3", .far = false, .playsOn = true},
};

constexpr const char* kPlaces[] = {"d1", "d2", "d3", "d4"};

PropRow rowOf(const Reveal& r) {
  PropRow row;
  row.kind = r.kind;
  if (r.far) row.farKind = row.kind + ".far";
  row.frames = r.frames;
  row.rests.resize(2);
  Rest& closed = row.rests[0];
  closed.next = r.done;
  closed.tap = tapOf(r.tap);
  closed.block = 2;
  closed.release = r.frames - 1;
  closed.playsOn = r.playsOn;
  Rest& open = row.rests[1];
  open.frame = r.frames;
  for (const auto& p : r.pictures) open.pictures.push_back(pictureOf(p));
  open.picturesDone = r.picturesDone;
  if (*r.offer) open.offers.push_back({.child = r.offer, .box = geo::kContent});
  row.tool = r.tool;
  if (*r.sound) row.sounds[2] = r.sound;
  if (r.hit) row.hit = geo::kHit;
  int n = static_cast<int>(r.sockets.size()), i = 0;
  for (const char* socket : r.sockets) {
    pf::Rect b = geo::slot(i + 1, n);
    row.parts.push_back(pf::placementOf({.name = kPlaces[i++], .kind = socket, .x = b.x, .y = b.y}));
  }
  return row;
}

}  // namespace

std::vector<PropRow> revealRows() {
  std::vector<PropRow> out;
  for (const auto& r : kReveals) out.push_back(rowOf(r));
  return out;
}

}  // namespace props
