// The check of docs/screens against fresh renders: a picture reduced to its palette stays current
// under rounding, and a moved button, a changed colour, another size or a picture that was never
// reduced make it stale; over folders, every stale, missing and new picture is named.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/desktop/screen_compare.h"

namespace {

using screens::Picture;

// A small room: a wall in a gradient, a lamp's glow, a control with a lit top and an arrow.
struct Scene {
  int width = 200, height = 120;
  double buttonX = 60, buttonY = 30;
  uint32_t body = 0x1f8a85;
  int wobble = 0;  // each channel moved by up to this much, as another rounding would
};

void setRgb(cairo_t* cr, uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
}

Picture draw(const Scene& s) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.width, s.height);
  cairo_t* cr = cairo_create(surface);
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, s.height);
  cairo_pattern_add_color_stop_rgb(wall, 0, 0x5e / 255.0, 0x2a / 255.0, 0x24 / 255.0);
  cairo_pattern_add_color_stop_rgb(wall, 1, 0x3a / 255.0, 0x17 / 255.0, 0x14 / 255.0);
  cairo_set_source(cr, wall);
  cairo_paint(cr);
  cairo_pattern_destroy(wall);
  cairo_pattern_t* glow = cairo_pattern_create_radial(160, 20, 0, 160, 20, 40);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.54, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.54, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // The control: a rounded body, its lit top, a white arrow.
  double x = s.buttonX, y = s.buttonY, w = 64, h = 48, r = 10;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  setRgb(cr, s.body);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  setRgb(cr, 0x4fc1b6);
  cairo_rectangle(cr, x, y, w, h * 0.4);
  cairo_fill(cr);
  cairo_reset_clip(cr);
  cairo_move_to(cr, x + 40, y + 12);
  cairo_line_to(cr, x + 22, y + 24);
  cairo_line_to(cr, x + 40, y + 36);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  Picture p;
  p.width = s.width, p.height = s.height;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int py = 0; py < s.height; ++py)
    for (int px = 0; px < s.width; ++px) {
      uint32_t c = reinterpret_cast<const uint32_t*>(data + py * stride)[px] | 0xff000000u;
      if (s.wobble) {
        int d = ((px + 2 * py) % 3 - 1) * s.wobble;
        uint32_t out = 0xff000000u;
        for (int i = 0; i < 3; ++i)
          out |= static_cast<uint32_t>(std::clamp(static_cast<int>((c >> (8 * i)) & 0xff) + d, 0, 255)) << (8 * i);
        c = out;
      }
      p.px.push_back(c);
    }
  cairo_surface_destroy(surface);
  return p;
}

// A palette as a reducer might pick it: the picture's 256 commonest colours.
std::vector<uint32_t> commonest(const Picture& p) {
  std::map<uint32_t, long> counts;
  for (uint32_t c : p.px) ++counts[c];
  std::vector<std::pair<long, uint32_t>> byCount;
  for (auto& [c, n] : counts) byCount.push_back({-n, c});
  std::sort(byCount.begin(), byCount.end());
  std::vector<uint32_t> palette;
  for (size_t i = 0; i < byCount.size() && i < screens::kMaxColours; ++i) palette.push_back(byCount[i].second);
  return palette;
}

Picture committedOf(const Scene& s) {
  Picture fresh = draw(s);
  return screens::reduce(fresh, commonest(fresh));
}

TEST(ScreenCompare, ARenderAgainstItsReductionIsCurrentAndAnyChangeMakesItStale) {
  const Scene committed;
  const Picture picture = committedOf(committed);
  ASSERT_GT(screens::coloursOf(draw(committed)).size(), screens::kMaxColours) << "the reduction must drop colours";
  ASSERT_LE(screens::coloursOf(picture).size(), screens::kMaxColours);

  struct Case {
    const char* what;
    Scene now;
    bool current;
    const char* why;  // a part of the reason given
  };
  auto with = [&](auto change) {
    Scene s = committed;
    change(s);
    return s;
  };
  const Case cases[] = {
      {"the same render", committed, true, ""},
      {"rounding one level off", with([](Scene& s) { s.wobble = 1; }), true, ""},
      {"the control 3 px to the right", with([](Scene& s) { s.buttonX += 3; }), false, "beyond the colour reduction"},
      {"the control 1 px down", with([](Scene& s) { s.buttonY += 1; }), false, "beyond the colour reduction"},
      {"the control greyed", with([](Scene& s) { s.body = 0x4d6a68; }), false, "beyond the colour reduction"},
      {"the control a little greener", with([](Scene& s) { s.body = 0x1f9a85; }), false, "beyond the colour reduction"},
      {"a wider screen", with([](Scene& s) { s.width += 8; }), false, "is 200x120, the game draws 208x120"},
  };
  for (const Case& c : cases) {
    screens::Verdict v = screens::compare(draw(c.now), picture);
    EXPECT_EQ(v.current, c.current) << c.what << ": " << v.why;
    EXPECT_NE(v.why.find(c.why), std::string::npos) << c.what << ": " << v.why;
    if (c.current) {
      EXPECT_EQ(v.offPixels, 0) << c.what;
    }
  }
  // A picture put in as it was rendered, never reduced, is no committed picture.
  screens::Verdict raw = screens::compare(draw(committed), draw(committed));
  EXPECT_FALSE(raw.current);
  EXPECT_NE(raw.why.find("not 256"), std::string::npos) << raw.why;
}

TEST(ScreenCompare, FoldersNameEveryStaleMissingAndNewPicture) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("screen-compare-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "fresh/scenes");
  fs::create_directories(root / "docs/scenes");
  auto put = [&](const std::string& name, const Picture& p) {
    std::string error;
    ASSERT_TRUE(screens::writePng(p, (root / name).string(), &error)) << name << ": " << error;
  };
  Scene moved;
  moved.buttonX += 5;
  put("fresh/menu.png", draw(Scene{}));
  put("docs/menu.png", committedOf(Scene{}));
  put("fresh/scenes/f1.png", draw(moved));
  put("docs/scenes/f1.png", committedOf(Scene{}));
  put("docs/scenes/gone.png", committedOf(Scene{}));
  put("fresh/scenes/f2.png", draw(Scene{}));
  put("docs/web.png", draw(Scene{}));  // another tool's picture, never compared

  screens::TreeReport r = screens::compareTrees((root / "fresh").string(), (root / "docs").string(), {"web.png"});
  EXPECT_EQ(r.pictures, 2);  // menu.png and scenes/f1.png have both sides
  ASSERT_EQ(r.stale.size(), 3u);
  EXPECT_EQ(r.stale[0].rfind("scenes/f1.png: ", 0), 0u) << r.stale[0];
  EXPECT_EQ(r.stale[1], "scenes/f2.png: new, not in the committed pictures");
  EXPECT_EQ(r.stale[2], "scenes/gone.png: no script or sheet makes it any more");
  fs::remove_all(root);
}

}  // namespace

namespace {

// Three flat 4x2 pictures with one odd pixel each, two to a row, halved, with a 1 px gap.
TEST(ScreenCompare, TilesShrinkEachPictureByTheMeanOfItsSquaresAndLayThemOutInRows) {
  auto flat = [](uint32_t c) {
    Picture p;
    p.width = 4;
    p.height = 2;
    p.px.assign(8, c);
    return p;
  };
  std::vector<Picture> in = {flat(0xff000000u), flat(0xff404040u), flat(0xffffffffu)};
  in[0].px[0] = 0xffff0000u;  // top-left square of the first: (255 + 0 + 0 + 0) / 4 red
  in[2].px[7] = 0xff000000u;  // bottom-right square of the third: white with one black pixel in four
  const uint32_t ground = 0xff102030u;
  Picture t = screens::tile(in, 2, 2, 1, ground);
  ASSERT_EQ(t.width, 2 * 2 + 3);
  ASSERT_EQ(t.height, 2 * 1 + 3);
  struct Case {
    int x, y;
    uint32_t want;
    const char* what;
  };
  const Case cases[] = {
      {0, 0, ground, "the edge"},
      {1, 1, 0xff400000u, "the first picture's mixed square, rounded"},
      {2, 1, 0xff000000u, "the first picture's plain square"},
      {3, 1, ground, "the gap between two in a row"},
      {4, 1, 0xff404040u, "the second picture, right of the first"},
      {1, 2, ground, "the gap between rows"},
      {1, 3, 0xffffffffu, "the third picture, on the second row"},
      {2, 3, 0xffbfbfbfu, "the third picture's mixed square"},
      {4, 3, ground, "no fourth picture"},
  };
  for (const Case& c : cases) EXPECT_EQ(t.at(c.x, c.y), c.want) << c.what;
  // Pictures of different sizes make no sheet.
  std::vector<Picture> mixed = {flat(0xff000000u), Picture{2, 2, std::vector<uint32_t>(4, 0xff000000u)}};
  EXPECT_TRUE(screens::tile(mixed, 2, 2, 1, ground).px.empty());
}

}  // namespace
