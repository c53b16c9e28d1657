// Flattening of draw lists for the canvas replay (layout in draw_encoding.h).
#include "backends/web/draw_encoding.h"

namespace web {

namespace {

// Flattens drawing commands into one array of numbers, with the text bytes gathered in a separate
// string. encodeCommands() does the work for a range of commands, and the two public functions
// choose the ranges: the whole list, or a frame header followed by the parts a repaint step asks
// for. Everything is appended, and a reader finds its way only by the argument count of each op,
// so both sides must agree on those counts.
void color(const pf::Color& c, std::vector<double>& n) {
  n.insert(n.end(), {c.r, c.g, c.b, c.a});
}

void paint(const pf::Paint& p, std::vector<double>& n) {
  n.push_back(static_cast<double>(p.kind));
  if (p.kind == pf::Paint::Kind::Solid) {
    color(p.color, n);
    return;
  }
  // Linear gradients write their radii as well, so both gradient kinds share one layout. With two
  // stops the paint takes 1 + 7 + 2 * 5 = 18 numbers.
  n.insert(n.end(), {p.x0, p.y0, p.r0, p.x1, p.y1, p.r1, static_cast<double>(p.stops.size())});
  for (auto& s : p.stops) {
    n.push_back(s.offset);
    color(s.color, n);
  }
}

// Counts the plain arguments copied from a command. Fill, Stroke and Text never get here, as
// encodeCommands() writes them itself; an op with arguments that is not listed would lose them.
int argCount(pf::Op op) {
  switch (op) {
    case pf::Op::Transform:
    case pf::Op::CurveTo:
    case pf::Op::Arc:
      return 6;
    case pf::Op::Rect:
      return 4;
    case pf::Op::MoveTo:
    case pf::Op::LineTo:
      return 2;
    case pf::Op::Alpha:
      return 1;
    default:
      return 0;
  }
}

// Commands [begin, end); without `painting` the ones that paint are left out.
void encodeCommands(const pf::DrawList& list, uint32_t begin, uint32_t end, bool painting, EncodedFrame& out) {
  auto& n = out.numbers;
  const auto& cmds = list.cmds();
  for (uint32_t i = begin; i < end && i < cmds.size(); ++i) {
    const pf::Cmd& c = cmds[i];
    bool paints = c.op == pf::Op::Fill || c.op == pf::Op::Stroke || c.op == pf::Op::Text;
    // The whole command is skipped, op number included, while state and path commands still go
    // out.
    if (paints && !painting) continue;
    n.push_back(static_cast<double>(c.op));
    switch (c.op) {
      case pf::Op::Fill:
        n.push_back(c.a[0]);
        paint(list.paints().at(c.ref), n);
        break;
      case pf::Op::Stroke:
        n.insert(n.end(), {c.a[0], c.a[1], c.a[2]});
        paint(list.paints().at(c.ref), n);
        break;
      case pf::Op::Text: {
        const pf::TextRun& t = list.texts().at(c.ref);
        // The offset is the size of the string block before this text is added, so the append must
        // stay after these pushes. With 5 bytes already there, a 3-byte text gets offset 5 and
        // length 3.
        n.insert(n.end(), {c.a[0], c.a[1], t.style.size});
        color(t.style.color, n);
        n.insert(n.end(),
                 {static_cast<double>(t.style.align), static_cast<double>(t.style.valign), t.style.bold ? 1.0 : 0.0,
                  static_cast<double>(out.strings.size()), static_cast<double>(t.text.size())});
        out.strings += t.text;
        break;
      }
      default:
        n.insert(n.end(), c.a, c.a + argCount(c.op));
        break;
    }
  }
}

}  // namespace

void encodeDrawList(const pf::DrawList& list, EncodedFrame& out) {
  // Four numbers per command is only an estimate to save reallocations; the vector still grows
  // beyond it.
  out.numbers.reserve(out.numbers.size() + list.cmds().size() * 4);
  encodeCommands(list, 0, static_cast<uint32_t>(list.cmds().size()), true, out);
}

void encodeFrame(const pf::RepaintPlanner::Step& step, const pf::DrawList& list, EncodedFrame& out) {
  auto& n = out.numbers;
  bool all = step.kind == pf::RepaintPlanner::Kind::All;
  n.push_back(all ? 1 : 2);
  n.push_back(static_cast<double>(step.rects.size()));
  for (const pf::PixelRect& r : step.rects) n.insert(n.end(), {double(r.x0), double(r.y0), double(r.x1), double(r.y1)});
  if (all) {
    n.reserve(n.size() + list.cmds().size() * 4);
    encodeCommands(list, 0, step.baseEnd, true, out);
    // The snapshot must fall exactly between the commands before baseEnd and the rest, so that the
    // kept picture holds the base alone.
    n.push_back(kSnapshotOp);
    encodeCommands(list, step.baseEnd, static_cast<uint32_t>(list.cmds().size()), true, out);
    return;
  }
  // Setup runs go first, without their painting commands, because the paint runs depend on the
  // state they leave.
  for (const pf::Run& r : step.plan.setup) encodeCommands(list, r.begin, r.end, false, out);
  for (const pf::Run& r : step.plan.paint) encodeCommands(list, r.begin, r.end, true, out);
}

}  // namespace web
