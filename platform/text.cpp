// Text fields draw their string vertically centred in their box, aligned as their format says.
#include "platform/text.h"

namespace pf {

void TextField::draw(DrawList& dl) const {
  if (text.empty()) return;  // an empty field shows nothing, not even its backdrop
  if (background.a > 0) {
    dl.beginPath();
    dl.roundRect(extent.x, extent.y, extent.w, extent.h, extent.h * 0.3);
    dl.fill(background);
  }
  TextStyle st;
  st.size = defaultTextFormat.size;
  st.color = defaultTextFormat.color;
  st.align = defaultTextFormat.align;
  st.bold = defaultTextFormat.bold;
  st.valign = VAlign::Middle;
  double tx = extent.x;
  if (st.align == Align::Center) tx = extent.x + extent.w / 2;
  if (st.align == Align::Right) tx = extent.x + extent.w;
  dl.text(text, tx, extent.y + extent.h / 2, st);
}

}  // namespace pf
