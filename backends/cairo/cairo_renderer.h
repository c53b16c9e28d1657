// Replays the engine's draw lists with Cairo: the picture of the desktop window and of screenshots.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/damage.h"
#include "platform/draw.h"

namespace cairo_backend {

// Draws every command of the list (or only those of `runs`) onto `cr` in its current transform
// (callers scale design coordinates to pixels first). Leaves the context's state as it found it.
void replay(cairo_t* cr, const pf::DrawList& list, const std::vector<pf::Run>* runs = nullptr);

// A replay that can stop and go on: play() stretches of the list in order, the context's state
// carried from one to the next. With `paint` false a stretch only sets the state (brackets,
// transforms, alpha, paths, clips) and draws nothing: what a later stretch needs of it.
class Replayer {
 public:
  Replayer(cairo_t* cr, const pf::DrawList& list);
  ~Replayer();  // closes the brackets left open and leaves the context as it found it
  Replayer(const Replayer&) = delete;
  Replayer& operator=(const Replayer&) = delete;
  void play(uint32_t begin, uint32_t end, bool paint = true);
  void play(const std::vector<pf::Run>& runs, bool paint = true);

  // What Save/Restore bracket besides Cairo's own state: the alpha, and whether a collapsed
  // transform (a scale of zero) makes everything inside invisible.
  struct Bracket {
    double alpha = 1;
    bool collapsed = false;
  };

 private:
  cairo_t* cr_;
  const pf::DrawList& list_;
  std::vector<Bracket> stack_;
  Bracket cur_;
};

// Renders the list at the design size times `scale` onto an opaque black background and writes a
// PNG. False with a reason in `error` when the size is unusable or the file cannot be written.
bool writePng(const pf::DrawList& list, int width, int height, double scale, const std::string& path,
              std::string* error);

// The box a text command inks as drawText lays it out (an Engine's textInk: the spans' boxes then
// hold the text's glyphs rather than an estimate of them).
pf::Rect textInk(const pf::TextRun& run, double x, double y);

// The font face of the embedded typeface (owned by the process; never destroy it).
cairo_font_face_t* fontFace(bool bold);

}  // namespace cairo_backend
