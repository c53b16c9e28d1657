// Replays the engine's draw lists with Cairo: the picture of the desktop window and of screenshots.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/draw.h"

namespace cairo_backend {

// Draws every command of the list onto `cr` in its current transform (callers scale design
// coordinates to pixels first). Leaves the context's state as it found it.
void replay(cairo_t* cr, const pf::DrawList& list);

// Renders the list at the design size times `scale` onto an opaque black background and writes a
// PNG. False with a reason in `error` when the size is unusable or the file cannot be written.
bool writePng(const pf::DrawList& list, int width, int height, double scale, const std::string& path,
              std::string* error);

// The font face of the embedded typeface (owned by the process; never destroy it).
cairo_font_face_t* fontFace(bool bold);

}  // namespace cairo_backend
