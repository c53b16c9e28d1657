// The sockets: empty on frame 1, the placed piece moving in on frames 2..L-1, placed on "a3". Item
// use sets the placement flag and starts the socket; every later appearance shows "a3" at once.
// Also the paper page's holder of the three lord sockets, which never moves.
#include "props/prop_layout.h"
#include "props/prop_table.h"

namespace props {

namespace {

using S = game::MyVarStore;

struct Socket {
  const char* piece;  // the kind is "SocketProp.<piece>"
  Flag placed;
  int frames;  // L
};

const Socket kSockets[] = {
    {"shape1", &S::shape1_hit, 10},   {"shape2", &S::shape2_hit, 10},   {"shape3", &S::shape3_hit, 10},
    {"shape4", &S::shape4_hit, 10},   {"devil1", &S::devil1_hit, 10},   {"devil2", &S::devil2_hit, 10},
    {"devil3", &S::devil3_hit, 10},   {"devil4", &S::devil4_hit, 10},   {"mual", &S::mual_hit, 10},
    {"girl", &S::girl_hit, 10},       {"animal1", &S::animal1_hit, 10}, {"animal2", &S::animal2_hit, 10},
    {"animal3", &S::animal3_hit, 10}, {"knife1", &S::knife1_hit, 10},   {"knife2", &S::knife2_hit, 10},
    {"knife3", &S::knife3_hit, 10},   {"stick1", &S::stick1_hit, 8},    {"stick2", &S::stick2_hit, 8},
    {"stick3", &S::stick3_hit, 8},    {"stick4", &S::stick4_hit, 8},    {"lord1", &S::lord1_hit, 12},
    {"lord2", &S::lord2_hit, 12},     {"lord3", &S::lord3_hit, 12},
};

// The paper page's door: three lord sockets; the whole door is the drop target, so no `hit`.
constexpr PropSpec kPaperSockets{
    .kind = "PaperSocketsProp",
    .frames = 1,
    .rests = {{.frame = 1}},
    .parts = {{.name = "d1", .kind = "SocketProp.lord1", .x = geo::slot(1, 3).x, .y = geo::slot(1, 3).y},
              {.name = "d2", .kind = "SocketProp.lord2", .x = geo::slot(2, 3).x, .y = geo::slot(2, 3).y},
              {.name = "d3", .kind = "SocketProp.lord3", .x = geo::slot(3, 3).x, .y = geo::slot(3, 3).y}}};

}  // namespace

std::vector<PropRow> socketRows() {
  std::vector<PropRow> rows;
  for (const auto& s : kSockets) {
    PropRow& row = rows.emplace_back();
    row.kind = std::string("SocketProp.") + s.piece;
    row.painter = "SocketProp";
    row.frames = s.frames;
    row.rests.resize(2);
    row.rests[0].next = {s.placed};
    row.rests[0].block = 2;
    row.rests[0].release = s.frames - 1;
    row.rests[1].frame = s.frames;
    row.box = geo::kSocketBox;
    row.sounds[s.frames - 1] = "socket";  // the piece seats on the last moving frame
  }
  rows.push_back(rowOf(kPaperSockets));
  return rows;
}

}  // namespace props
