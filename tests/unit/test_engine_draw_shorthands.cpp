// The drawing calls that take a plain colour or a braced list record exactly what their Paint and
// vector forms record: the art uses both, and the renderers see no difference.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/draw.h"

namespace {

using pf::Color;
using pf::DrawList;
using pf::GradientStop;
using pf::Paint;

TEST(DrawShorthands, ColourAndBracedFormsRecordWhatThePaintAndVectorFormsRecord) {
  // The two colours differ from each other, and the channels of the first are not all alike, so
  // swapped gradient stops or mixed-up channels in one form would show in the comparison.
  const Color c{0.25f, 0.5f, 0.75f, 0.5f};
  const Color d{1, 0, 0, 1};
  // Both members make the same call with the same arguments and differ only in how the colour or
  // list is passed. The lambdas hold the colours by reference, so the cases must not outlive this
  // test body.
  struct Case {
    const char* what;
    std::function<void(DrawList&)> shorthand, full;
  };
  const Case cases[] = {
      {"fill", [&](DrawList& dl) { dl.fill(c); }, [&](DrawList& dl) { dl.fill(Paint(c)); }},
      {"fill even-odd", [&](DrawList& dl) { dl.fill(c, true); }, [&](DrawList& dl) { dl.fill(Paint(c), true); }},
      {"stroke, cap and join", [&](DrawList& dl) { dl.stroke(c, 3, pf::LineCap::Square, pf::LineJoin::Bevel); },
       [&](DrawList& dl) { dl.stroke(Paint(c), 3, pf::LineCap::Square, pf::LineJoin::Bevel); }},
      {"stroke, defaults", [&](DrawList& dl) { dl.stroke(c, 1.5); }, [&](DrawList& dl) { dl.stroke(Paint(c), 1.5); }},
      {"fillRect", [&](DrawList& dl) { dl.fillRect(1, 2, 3, 4, c); },
       [&](DrawList& dl) { dl.fillRect(1, 2, 3, 4, Paint(c)); }},
      {"fillEllipse", [&](DrawList& dl) { dl.fillEllipse(5, 6, 7, 8, c); },
       [&](DrawList& dl) { dl.fillEllipse(5, 6, 7, 8, Paint(c)); }},
      {"polygon",
       [&](DrawList& dl) {
         dl.polygon({{0, 0}, {4, 0}, {2, 3}});
       },
       [&](DrawList& dl) {
         dl.polygon(std::vector<pf::Point>{{0, 0}, {4, 0}, {2, 3}});
       }},
      {"linear",
       [&](DrawList& dl) {
         // The stops are given as bare braces here and as a named vector in the full form. This
         // checks that the braced call picks an overload that keeps each offset with its colour.
         dl.fill(Paint::linear(0, 1, 2, 3, {{0, c}, {1, d}}));
       },
       [&](DrawList& dl) {
         dl.fill(Paint::linear(0, 1, 2, 3, std::vector<GradientStop>{{0, c}, {1, d}}));
       }},
      {"radial",
       [&](DrawList& dl) {
         // The last stop sits at 0.5 and not at 1, so a braced form that spread its stops evenly
         // instead of keeping their offsets would be caught.
         dl.fill(Paint::radial(4, 5, 6, {{0, d}, {0.5, c}}));
       },
       [&](DrawList& dl) {
         dl.fill(Paint::radial(4, 5, 6, std::vector<GradientStop>{{0, d}, {0.5, c}}));
       }},
      {"radial2",
       [&](DrawList& dl) {
         dl.fill(Paint::radial2(1, 2, 3, 4, 5, 6, {{0, c}, {1, d}}));
       },
       [&](DrawList& dl) {
         dl.fill(Paint::radial2(1, 2, 3, 4, 5, 6, std::vector<GradientStop>{{0, c}, {1, d}}));
       }},
  };
  for (const auto& k : cases) {
    // Fresh lists for every case keep a mismatch in one call from spilling into the next.
    DrawList a, b;
    k.shorthand(a);
    k.full(b);
    // Two lists that recorded nothing could also count as the same drawing, so the shorthand must
    // first be shown to record something.
    EXPECT_FALSE(a.empty()) << k.what;
    EXPECT_TRUE(pf::sameDrawing(a, b)) << k.what;
  }
}

}  // namespace
