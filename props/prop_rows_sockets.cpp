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

}  // namespace

std::vector<PropRow> socketRows() {
  std::vector<PropRow> rows;
  for (auto& s : kSockets)
    rows.push_back(
        {.kind = std::string("SocketProp.") + s.piece,
         .painter = "SocketProp",
         .frames = s.frames,
         .rests = {{.frame = 1, .next = {s.placed}, .block = 2, .release = s.frames - 1}, {.frame = s.frames}},
         .box = geo::kSocketBox,
         .sounds = {{s.frames - 1, "socket"}}});  // the piece seats on the last moving frame
  // The paper page's door: three lord sockets; the whole door is the drop target, so no `hit`.
  PropRow paper{.kind = "PaperSocketsProp", .frames = 1, .rests = {{.frame = 1}}};
  for (int i = 1; i <= 3; ++i) {
    pf::Rect b = geo::slot(i, 3);
    paper.parts.push_back(
        {.name = "d" + std::to_string(i), .kind = "SocketProp.lord" + std::to_string(i), .x = b.x, .y = b.y});
  }
  rows.push_back(paper);
  return rows;
}

}  // namespace props
