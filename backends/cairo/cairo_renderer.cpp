// Cairo replay of draw lists: paths, paints, strokes, clips, transforms, alpha and text in the embedded font.
#include "backends/cairo/cairo_renderer.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/cairo/embedded_fonts.h"

namespace cairo_backend {

namespace {

// Replaces every malformed UTF-8 sequence by U+FFFD: Cairo puts the whole context into an error
// state (and stops drawing anything) when it is handed invalid text.
std::string validUtf8(const std::string& s) {
  std::string out;
  // Only a starting size: each malformed byte becomes the three bytes of U+FFFD, so the result can
  // grow longer than the input.
  out.reserve(s.size());
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t n = s.size(), i = 0;
  while (i < n) {
    unsigned char c = p[i];
    // The lead byte's top bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte or a lead of 0xF8 and above gives 0 and counts as malformed.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // A sequence cut off by the end of the text fails here, before the loop below could read past
    // the last byte.
    bool ok = len > 0 && i + len <= n;
    // Keeps the payload bits of the lead byte; the loop adds six bits per continuation byte. For
    // C3 A9: 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (size_t k = 1; ok && k < len; ++k) {
      if ((p[i + k] & 0xc0) != 0x80) ok = false;
      cp = (cp << 6) | (p[i + k] & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[len] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff)) ok = false;
    // A zero byte is replaced too, since the text is later passed on through c_str(), where it
    // would end the line early.
    if (ok && cp == 0) ok = false;
    if (ok) {
      out.append(s, i, len);
      i += len;
    } else {
      out += "\xef\xbf\xbd";
      // Steps over one byte only, so a good character right after a broken lead byte survives: E2
      // 28 A1 becomes U+FFFD, "(", U+FFFD.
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

// Turns a paint into a new Cairo pattern that the caller must destroy. The bracket's alpha is
// multiplied into the solid colour or into each gradient stop, so no separate group is needed for
// fading.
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

// One set of options, kept for the life of the process and used both by drawText and by textInk;
// if the two differed, measured boxes would no longer fit the drawn glyphs.
cairo_font_options_t* textOptions() {
  static cairo_font_options_t* fo = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);  // the same layout at every scale
    return o;
  }();
  return fo;
}

// Lays out a run's lines as drawn: lines 1.2 em apart, each aligned on x, the block placed on y by
// its vertical alignment. Calls line(text, x, baseline) for each line that is not empty; `advance`
// gives a line's width and `font` the face's extents, both at the run's size.
template <class Advance, class Line>
void layOut(const pf::TextRun& run, double x, double y, const cairo_font_extents_t& fe, Advance advance, Line line) {
  const pf::TextStyle& st = run.style;
  std::string text = validUtf8(run.text);
  // Empty lines count here as well, so they take up height in the block although nothing is drawn
  // for them.
  size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  double lineStep = st.size * 1.2;
  double base = y;
  if (st.valign == pf::VAlign::Top) base = y + fe.ascent;
  // Centres the block. With ascent 20, descent 5, size 20 and three lines, the step is 24 and the
  // first baseline is y + 7.5 - 24 = y - 16.5; the middle line then sits at y + 7.5. Any other
  // alignment than Top or Middle takes y as the first baseline.
  if (st.valign == pf::VAlign::Middle) base = y + (fe.ascent - fe.descent) / 2 - (lines - 1) * lineStep / 2;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string one = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!one.empty()) {
      double w = advance(one);
      double lx = x;
      if (st.align == pf::Align::Center) lx = x - w / 2;
      if (st.align == pf::Align::Right) lx = x - w;
      line(one, lx, base);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
    base += lineStep;
  }
}

void drawText(cairo_t* cr, const pf::TextRun& run, double x, double y, double alpha) {
  const pf::TextStyle& st = run.style;
  // Written as a negated comparison so that a NaN size is turned away along with zero and negative
  // ones.
  if (!(st.size > 0) || !std::isfinite(st.size)) return;
  cairo_save(cr);
  cairo_set_font_face(cr, fontFace(st.bold));
  cairo_set_font_size(cr, st.size);
  cairo_set_font_options(cr, textOptions());
  cairo_set_source_rgba(cr, st.color.r, st.color.g, st.color.b, st.color.a * alpha);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Must follow the face, size and options set above, which it is built from. The context owns it,
  // so it is not destroyed here.
  cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
  auto advance = [&](const std::string& line) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, line.c_str(), &te);
    return te.x_advance;
  };
  layOut(run, x, y, fe, advance, [&](const std::string& line, double lx, double base) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // Glyphs placed directly: unlike show_text this leaves the current path alone.
    if (cairo_scaled_font_text_to_glyphs(sf, lx, base, line.c_str(), static_cast<int>(line.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      cairo_show_glyphs(cr, glyphs, count);
      // Cairo allocated this array because `glyphs` went in as null, so it has to be freed with
      // Cairo's own function.
      cairo_glyph_free(glyphs);
    }
  });
  cairo_restore(cr);
}

}  // namespace

// Builds each weight's face on first use and hands out the same pointer afterwards. `face` below
// is a reference into the cache, so assigning to it is what stores the result.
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
  // FreeType reads from this memory without copying it, so the font bytes must stay in place as
  // long as the face does.
  if (library && FT_New_Memory_Face(library, data, static_cast<FT_Long>(size), 0, &ft) == 0) {
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  } else {
    // Never expected (the bytes are ours); a plain face keeps the game readable rather than blank.
    face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  return face;
}

// Measures the run once with its anchor at (0, 0), then shifts the stored box by x and y, so a
// moving text needs no new measurement. A run without ink gives an empty rectangle.
pf::Rect textInk(const pf::TextRun& run, double x, double y) {
  const pf::TextStyle& st = run.style;
  if (!(st.size > 0) || !std::isfinite(st.size) || !std::isfinite(x) || !std::isfinite(y)) return {};
  // The same run is measured frame after frame: its box about its anchor is kept (a few thousand
  // runs at most; past that the store starts afresh).
  struct Key {
    // Holds what the layout depends on; colour is left out because it does not change the box. A
    // new style field that affects layout must be added here, or runs that differ only in it would
    // share one box.
    std::string text;
    double size;
    bool bold;
    pf::Align align;
    pf::VAlign valign;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      // Bold takes bit 0, align starts at bit 1 and valign at bit 3. A collision costs only time,
      // since the key comparison decides.
      return std::hash<std::string>()(k.text) ^ std::hash<double>()(k.size) * 31 ^
             (static_cast<size_t>(k.bold) | static_cast<size_t>(k.align) << 1 | static_cast<size_t>(k.valign) << 3);
    }
  };
  static std::unordered_map<Key, pf::Rect, Hash> known;
  Key key{run.text, st.size, st.bold, st.align, st.valign};
  auto it = known.find(key);
  if (it == known.end()) {
    if (known.size() >= 4096) known.clear();
    cairo_matrix_t size, identity;
    // The font size goes in as the font matrix and the transform stays identity, so the box comes
    // out in the run's own units, whatever scale it is later drawn at.
    cairo_matrix_init_scale(&size, st.size, st.size);
    cairo_matrix_init_identity(&identity);
    cairo_scaled_font_t* sf = cairo_scaled_font_create(fontFace(st.bold), &size, &identity, textOptions());
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(sf, &fe);
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    auto advance = [&](const std::string& line) {
      cairo_text_extents_t te;
      cairo_scaled_font_text_extents(sf, line.c_str(), &te);
      return te.x_advance;
    };
    layOut(run, 0, 0, fe, advance, [&](const std::string& line, double lx, double base) {
      cairo_text_extents_t te;
      cairo_scaled_font_text_extents(sf, line.c_str(), &te);
      // A line of spaces has an advance but no ink, and must not stretch the box.
      if (!(te.width > 0) || !(te.height > 0)) return;
      double x0 = lx + te.x_bearing, y0 = base + te.y_bearing;
      // The first inked line sets the box outright; starting from the zeros above would always
      // pull the anchor point into it. With baseline 0, y_bearing -14 and height 18, the line
      // spans -14 to 4.
      if (!any) l = x0, t = y0, r = x0 + te.width, b = y0 + te.height, any = true;
      l = std::min(l, x0), t = std::min(t, y0), r = std::max(r, x0 + te.width), b = std::max(b, y0 + te.height);
    });
    cairo_scaled_font_destroy(sf);
    // An empty result is stored too, so blank runs are not measured again. `it` is set anew here,
    // which also replaces the iterator found before a possible clear().
    it = known.emplace(std::move(key), any ? pf::Rect{l, t, r - l, b - t} : pf::Rect{}).first;
  }
  const pf::Rect& k = it->second;
  return k.w > 0 && k.h > 0 ? pf::Rect{x + k.x, y + k.y, k.w, k.h} : pf::Rect{};
}

Replayer::Replayer(cairo_t* cr, const pf::DrawList& list) : cr_(cr), list_(list) {
  // Paired with the last restore in the destructor. Cairo's save does not cover the current path,
  // so that is cleared separately at both ends.
  cairo_save(cr_);
  cairo_new_path(cr_);
}

Replayer::~Replayer() {
  while (!stack_.empty()) {  // close brackets the list left open
    stack_.pop_back();
    cairo_restore(cr_);
  }
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

// Commands between two runs are not executed at all, their state changes included; the state left
// by one run is what the next starts with.
void Replayer::play(const std::vector<pf::Run>& runs, bool paint) {
  for (const pf::Run& r : runs) play(r.begin, r.end, paint);
}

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
    if (c.op == pf::Op::Save) {
      // Each stack entry matches one cairo_save, so both must be pushed and popped together; the
      // destructor relies on this count.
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
    // Comes after Save and Restore so that brackets nested in a collapsed one still pair up, and
    // the Restore of the outer one brings back its earlier, visible state.
    if (cur.collapsed) continue;
    switch (c.op) {
      case pf::Op::Transform: {
        cairo_matrix_t m;
        cairo_matrix_init(&m, a[0], a[1], a[2], a[3], a[4], a[5]);
        cairo_matrix_t ctm;
        cairo_get_matrix(cr, &ctm);
        // In this order the command's matrix applies first and the transform already in force
        // second, so nested transforms build on their parents.
        cairo_matrix_multiply(&m, &m, &ctm);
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
        // Alphas multiply through nested brackets: 0.5 inside 0.5 draws at 0.25. A value that is
        // not finite leaves the alpha unchanged.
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
        cairo_set_source(cr, pat);
        // The context holds its own reference after cairo_set_source, so ours can be dropped at
        // once.
        cairo_pattern_destroy(pat);
        cairo_set_fill_rule(cr, a[0] != 0 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // The path is kept, so a Stroke or Clip after this Fill can use the same outline without
        // building it again.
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
        // Cap and join travel as doubles in the command's arguments; values other than those
        // tested below end up as round.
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
        // Runs even when `paint` is false, because later stretches depend on it. A clip can only
        // shrink the area, until the bracket's Restore.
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

void replay(cairo_t* cr, const pf::DrawList& list, const std::vector<pf::Run>* runs) {
  Replayer r(cr, list);
  if (runs)
    r.play(*runs);
  else
    r.play(0, static_cast<uint32_t>(list.cmds().size()));
}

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
  // Scales by the rounded pixel size rather than by `scale`, so the design fills the picture
  // exactly: width 101 at 1.5 gives 152 pixels and a factor of 152/101.
  cairo_scale(cr, static_cast<double>(w) / width, static_cast<double>(h) / height);
  replay(cr, list);
  // Read before the context is destroyed; Cairo keeps the first error, so one check covers the
  // whole replay. Both results are reported only after everything has been freed.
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
