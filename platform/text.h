// Text fields: a string drawn in a box with a default text format, in the embedded display font.
#pragma once

#include <string>

#include "platform/node.h"

namespace pf {

struct TextFormat {
  double size = 22;
  Color color = rgb(0xffffff);
  Align align = Align::Left;
  bool bold = true;
};

class TextField : public Node {
 public:
  TextField() { mouseEnabled = false; }
  TextField(std::string name, Rect box, TextFormat fmt = {}) : Node(std::move(name)), defaultTextFormat(fmt) {
    extent = box;
    mouseEnabled = false;
  }
  std::string text;
  TextFormat defaultTextFormat;
  bool embedFonts = true;  // render with the game's embedded font (the only font there is)
  // Optional backdrop drawn under the text (badges, labels); transparent when alpha is 0.
  Color background = rgb(0, 0);

  void draw(DrawList& dl) const override;
};

}  // namespace pf
