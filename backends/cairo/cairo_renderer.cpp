// Cairo replay of draw lists: paths, paints, strokes, clips, transforms, alpha and text in the embedded font.
#include "backends/cairo/cairo_renderer.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/cairo/embedded_fonts.h"

namespace cairo_backend {

namespace {

// Replaces every malformed UTF-8 sequence by U+FFFD: Cairo puts the whole context into an error
// state (and stops drawing anything) when it is handed invalid text.
std::string validUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t n = s.size(), i = 0;
  while (i < n) {
    unsigned char c = p[i];
    // The lead byte gives the length: 0xC3 >> 5 is 0x6, so two bytes. A stray continuation byte
    // such as 0x82 matches no case and gets 0, which counts as malformed.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // A sequence cut off by the end of the string fails here, so the loop below never reads past
    // the last byte.
    bool ok = len > 0 && i + len <= n;
    // The lead byte's payload bits start the code point and each continuation byte adds six: C3 A9
    // gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (size_t k = 1; ok && k < len; ++k) {
      if ((p[i + k] & 0xc0) != 0x80) ok = false;
      cp = (cp << 6) | (p[i + k] & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C1 81 decodes to 0x41, below the 0x80 minimum for two bytes, so it is rejected as overlong.
    if (ok && (cp < kMin[len] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff)) ok = false;
    // A NUL is replaced as well, because the text is measured through c_str() and would end there.
    if (ok && cp == 0) ok = false;
    if (ok) {
      out.append(s, i, len);
      i += len;
    } else {
      out += "\xef\xbf\xbd";
      // Only one byte is skipped, so decoding can pick up again at the next valid lead byte. A
      // truncated E2 82 therefore becomes two replacement characters.
      ++i;
    }
  }
  return out;
}

bool finite(const double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// The caller owns the returned pattern and must destroy it. Alpha is multiplied into the colour or
// into each stop, so it applies to each paint separately and overlapping shapes in a faded bracket
// show through one another.
cairo_pattern_t* makePattern(const pf::Paint& p, double alpha) {
  cairo_pattern_t* pat = nullptr;
  switch (p.kind) {
    case pf::Paint::Kind::Solid:
      return cairo_pattern_create_rgba(p.color.r, p.color.g, p.color.b, p.color.a * alpha);
    case pf::Paint::Kind::Linear:
      pat = cairo_pattern_create_linear(p.x0, p.y0, p.x1, p.y1);
      break;
    case pf::Paint::Kind::Radial:
      pat = cairo_pattern_create_radial(p.x0, p.y0, std::max(0.0, p.r0), p.x1, p.y1, std::max(0.0, p.r1));
      break;
  }
  for (const auto& s : p.stops)
    cairo_pattern_add_color_stop_rgba(pat, std::clamp(s.offset, 0.0, 1.0), s.color.r, s.color.g, s.color.b,
                                      s.color.a * alpha);
  return pat;
}

// x is the left edge, centre or right edge of each line according to the alignment; y is the first
// baseline unless the vertical alignment is Top or Middle.
void drawText(cairo_t* cr, const pf::TextRun& run, double x, double y, double alpha) {
  const pf::TextStyle& st = run.style;
  // Written as a negated test so that a NaN size is refused along with zero and negative ones.
  if (!(st.size > 0) || !std::isfinite(st.size)) return;
  cairo_save(cr);
  cairo_set_font_face(cr, fontFace(st.bold));
  cairo_set_font_size(cr, st.size);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);  // the same layout at every scale
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  cairo_set_source_rgba(cr, st.color.r, st.color.g, st.color.b, st.color.a * alpha);

  std::vector<std::string> lines;
  std::string text = validUtf8(run.text);
  size_t start = 0;
  // There is at least one line, even for empty text, and a trailing newline adds an empty last
  // line that counts in the block's height.
  while (true) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Lines stack 1.2 em apart; the vertical alignment places the block as a whole.
  double lineStep = st.size * 1.2;
  double base = y;
  if (st.valign == pf::VAlign::Top) base = y + fe.ascent;
  // With ascent 18, descent 4 and two lines of size 20, the step is 24 and the first baseline is y
  // + 7 - 12 = y - 5; the second falls at y + 19, so the pair is centred on the single-line
  // baseline y + 7.
  if (st.valign == pf::VAlign::Middle) base = y + (fe.ascent - fe.descent) / 2 - (lines.size() - 1) * lineStep / 2;

  // Borrowed from the context, so it is not destroyed here. It must be fetched after the face,
  // size and options are set, since it reflects all of them.
  cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
  for (const auto& line : lines) {
    if (!line.empty()) {
      cairo_text_extents_t te;
      cairo_text_extents(cr, line.c_str(), &te);
      double lx = x;
      // The advance is used rather than the ink width, so side bearings and spaces count: an
      // advance of 50 centred on 480 starts at 455.
      if (st.align == pf::Align::Center) lx = x - te.x_advance / 2;
      if (st.align == pf::Align::Right) lx = x - te.x_advance;
      // A null array asks Cairo to allocate the glyphs, hence the matching free after they are
      // shown.
      cairo_glyph_t* glyphs = nullptr;
      int count = 0;
      // Glyphs placed directly: unlike show_text this leaves the current path alone.
      if (cairo_scaled_font_text_to_glyphs(sf, lx, base, line.c_str(), static_cast<int>(line.size()), &glyphs, &count,
                                           nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
        cairo_show_glyphs(cr, glyphs, count);
        cairo_glyph_free(glyphs);
      }
    }
    base += lineStep;
  }
  cairo_restore(cr);
}

}  // namespace

// Each weight is created on first use and kept for the life of the process; callers borrow the
// face and must not destroy it.
cairo_font_face_t* fontFace(bool bold) {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  static cairo_font_face_t* faces[2] = {nullptr, nullptr};
  cairo_font_face_t*& face = faces[bold ? 1 : 0];
  if (face) return face;
  FT_Face ft = nullptr;
  const unsigned char* data = bold ? fonts::bold : fonts::regular;
  unsigned long size = bold ? fonts::bold_size : fonts::regular_size;
  // FreeType reads the font from the given bytes without copying them, and the Cairo face goes on
  // using ft, so neither is released here.
  if (library && FT_New_Memory_Face(library, data, static_cast<FT_Long>(size), 0, &ft) == 0) {
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  } else {
    // Never expected (the bytes are ours); a plain face keeps the game readable rather than blank.
    face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  return face;
}

// This outer save is not counted in stack_; the destructor undoes it last, giving the caller back
// its own transform, clip and source.
Replayer::Replayer(cairo_t* cr, const pf::DrawList& list) : cr_(cr), list_(list) {
  cairo_save(cr_);
  cairo_new_path(cr_);
}

Replayer::~Replayer() {
  while (!stack_.empty()) {  // close brackets the list left open
    stack_.pop_back();
    cairo_restore(cr_);
  }
  // The path is not part of what cairo_restore brings back, so it is cleared separately.
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

// Transform, alpha, path and open brackets carry over from one run to the next, so runs must be
// played in list order.
void Replayer::play(const std::vector<pf::Run>& runs, bool paint) {
  for (const pf::Run& r : runs) play(r.begin, r.end, paint);
}

// With paint false, only fills, strokes and text are skipped; transforms, alpha, paths, clips and
// brackets still take effect, which brings the context to the right state for later commands.
void Replayer::play(uint32_t begin, uint32_t end, bool paint) {
  cairo_t* cr = cr_;
  const auto& paints = list_.paints();
  const auto& texts = list_.texts();
  const auto& cmds = list_.cmds();
  auto& stack = stack_;
  Replayer::Bracket& cur = cur_;
  for (uint32_t i = begin; i < end && i < cmds.size(); ++i) {
    const pf::Cmd& c = cmds[i];
    const double* a = c.a;
    // Brackets are handled before the collapsed test so that they stay paired inside a collapsed
    // bracket. A nested Save copies the collapsed flag, and only the Restore of the bracket that
    // collapsed lifts it.
    if (c.op == pf::Op::Save) {
      stack.push_back(cur);
      cairo_save(cr);
      continue;
    }
    if (c.op == pf::Op::Restore) {
      if (stack.empty()) continue;  // an unmatched restore would break the context for good
      cur = stack.back();
      stack.pop_back();
      cairo_restore(cr);
      continue;
    }
    if (cur.collapsed) continue;
    switch (c.op) {
      case pf::Op::Transform: {
        cairo_matrix_t m;
        cairo_matrix_init(&m, a[0], a[1], a[2], a[3], a[4], a[5]);
        cairo_matrix_t ctm;
        cairo_get_matrix(cr, &ctm);
        // The new matrix is applied before the current one, so it works in local coordinates: a
        // translation by 10 under a scale of 2 moves by 20 device units.
        cairo_matrix_multiply(&m, &m, &ctm);
        // The determinant is that of the combined matrix, so small scales add up: 1e-4 applied
        // twice to an unscaled context gives 1e-16 and collapses.
        double det = m.xx * m.yy - m.xy * m.yx;
        // A singular matrix (scale 0) draws nothing until the bracket closes; Cairo itself would
        // otherwise refuse it and stop drawing the rest of the frame.
        if (!finite(a, 6) || !std::isfinite(det) || std::fabs(det) < 1e-12) {
          cur.collapsed = true;
        } else {
          cairo_set_matrix(cr, &m);
        }
        break;
      }
      case pf::Op::Alpha:
        // Alpha multiplies within nested brackets, 0.5 inside 0.5 giving 0.25, and Restore brings
        // back the earlier value. A non-finite value leaves it unchanged.
        cur.alpha *= std::isfinite(a[0]) ? std::clamp(a[0], 0.0, 1.0) : 1.0;
        break;
      case pf::Op::BeginPath:
        cairo_new_path(cr);
        break;
      case pf::Op::MoveTo:
        if (finite(a, 2)) cairo_move_to(cr, a[0], a[1]);
        break;
      case pf::Op::LineTo:
        if (finite(a, 2)) cairo_line_to(cr, a[0], a[1]);
        break;
      case pf::Op::CurveTo:
        if (finite(a, 6)) cairo_curve_to(cr, a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
      case pf::Op::Arc:
        if (!finite(a, 5) || a[2] < 0) break;
        if (a[5] != 0)
          cairo_arc_negative(cr, a[0], a[1], a[2], a[3], a[4]);
        else
          cairo_arc(cr, a[0], a[1], a[2], a[3], a[4]);
        break;
      case pf::Op::ClosePath:
        cairo_close_path(cr);
        break;
      case pf::Op::Rect:
        if (finite(a, 4)) cairo_rectangle(cr, a[0], a[1], a[2], a[3]);
        break;
      case pf::Op::Fill: {
        if (!paint) break;
        if (c.ref < 0 || c.ref >= static_cast<int32_t>(paints.size()) || cur.alpha <= 0) break;
        cairo_pattern_t* pat = makePattern(paints[c.ref], cur.alpha);
        // The source takes its own reference, so the pattern can be destroyed at once. Gradient
        // coordinates are fixed to the transform in force at this call.
        cairo_set_source(cr, pat);
        cairo_pattern_destroy(pat);
        cairo_set_fill_rule(cr, a[0] != 0 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // The path is kept so that a following Stroke or Clip can use the same outline.
        cairo_fill_preserve(cr);
        break;
      }
      case pf::Op::Stroke: {
        if (!paint) break;
        if (c.ref < 0 || c.ref >= static_cast<int32_t>(paints.size()) || cur.alpha <= 0) break;
        if (!(a[0] > 0) || !std::isfinite(a[0])) break;
        cairo_pattern_t* pat = makePattern(paints[c.ref], cur.alpha);
        cairo_set_source(cr, pat);
        cairo_pattern_destroy(pat);
        cairo_set_line_width(cr, a[0]);
        auto cap = static_cast<pf::LineCap>(static_cast<int>(a[1]));
        auto join = static_cast<pf::LineJoin>(static_cast<int>(a[2]));
        cairo_set_line_cap(cr, cap == pf::LineCap::Butt     ? CAIRO_LINE_CAP_BUTT
                               : cap == pf::LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, join == pf::LineJoin::Miter   ? CAIRO_LINE_JOIN_MITER
                                : join == pf::LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                              : CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        break;
      }
      case pf::Op::Clip:
        // A clip can only narrow the current one; it widens again when the enclosing bracket is
        // restored.
        cairo_clip_preserve(cr);
        break;
      case pf::Op::Text:
        if (!paint) break;
        if (c.ref < 0 || c.ref >= static_cast<int32_t>(texts.size()) || cur.alpha <= 0 || !finite(a, 2)) break;
        drawText(cr, texts[c.ref], a[0], a[1], cur.alpha);
        break;
      case pf::Op::Save:
      case pf::Op::Restore:
        break;
    }
  }
}

// Null runs play the whole list, while an empty vector plays nothing.
void replay(cairo_t* cr, const pf::DrawList& list, const std::vector<pf::Run>* runs) {
  Replayer r(cr, list);
  if (runs)
    r.play(*runs);
  else
    r.play(0, static_cast<uint32_t>(list.cmds().size()));
}

// Returns false on failure, with the reason in error unless that is null.
bool writePng(const pf::DrawList& list, int width, int height, double scale, const std::string& path,
              std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!(scale > 0) || !std::isfinite(scale)) return fail("bad scale");
  long w = std::lround(width * scale), h = std::lround(height * scale);
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return fail("bad picture size");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // The scale comes from the rounded size so the drawing fills the picture exactly: width 101 at
  // 0.5 rounds to 51 pixels and is scaled by 51/101.
  cairo_scale(cr, static_cast<double>(w) / width, static_cast<double>(h) / height);
  replay(cr, list);
  // Cairo keeps its first error, so one check after the replay covers every drawing call; it has
  // to be read before the context is destroyed.
  cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_status_t written = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (drawn != CAIRO_STATUS_SUCCESS) return fail(std::string("drawing failed: ") + cairo_status_to_string(drawn));
  if (written != CAIRO_STATUS_SUCCESS) return fail("cannot write " + path + ": " + cairo_status_to_string(written));
  return true;
}

}  // namespace cairo_backend
