// The art's text measure: its widths agree with what the renderer draws, and wrapping keeps lines
// inside their width without losing a word. The splash writes only what the page's first face holds.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "art/kit.h"
#include "backends/cairo/cairo_renderer.h"
#include "shell/layout.h"
#include "test_art_fixture.h"

namespace {

// Takes the reference width from Cairo itself. The surface is only 4 x 4 because nothing is
// painted on it: the text is measured, not shown.
double renderedWidth(const std::string& s, double size, bool bold) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_face(cr, cairo_backend::fontFace(bold));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* fo = cairo_font_options_create();
  // Hinted metrics round each glyph's advance to whole pixels. At size 18 that rounding, summed
  // over a line, could exceed the one percent the test allows.
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
  cairo_text_extents_t te;
  cairo_text_extents(cr, s.c_str(), &te);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  // The advance is how far the pen moves, so spaces and the bearings beside the letters count. The
  // width of the ink alone would come out different.
  return te.x_advance;
}

TEST(ArtText, WidthsMatchTheEmbeddedFont) {
  const char* samples[] = {"Escape the Study", "Watch a short video to open the walkthrough.",
                           "00:59 100:00",     "Privacy policy",
                           "WMiil.,;:!?",      "Ad-supported (1862)"};
  for (const char* s : samples)
    for (bool bold : {false, true})
      for (double size : {18.0, 26.0, 54.0})
        EXPECT_NEAR(art::textWidth(s, size, bold), renderedWidth(s, size, bold), 0.01 * renderedWidth(s, size, bold))
            << '"' << s << "\" " << size << (bold ? " bold" : "");
}

TEST(ArtText, FittingShrinksToTheWidthButNeverBelowTheSmallestSize) {
  // A text that already fits keeps exactly the size asked for; it is not enlarged to fill the 500.
  EXPECT_EQ(art::fitTextSize("Play", 36, true, 500), 36);
  double s = art::fitTextSize("More games", 30, true, 150);
  EXPECT_LT(s, 30);
  EXPECT_LE(art::textWidth("More games", s, true), 150.01);
  // No permitted size fits 40 units here, so the smallest size comes back and the text is still
  // too wide. A caller can't take the result as proof of a fit.
  EXPECT_EQ(art::fitTextSize("A sentence far too long for the space it is given", 30, false, 40), art::kMinTextSize);
}

TEST(ArtText, WrappingKeepsEveryWordAndEveryLineInsideItsWidth) {
  struct Case {
    std::string text;
    double width;
    size_t lines;
  };
  const Case cases[] = {
      {"Watch a short video to open the walkthrough.", 420, 2},
      {"Need a hint?", 420, 1},
      {"one two three four five six", 1, 6},  // narrower than any word: one word a line
      {"", 300, 0},
      {"first line\nsecond line", 600, 2},
  };
  for (const Case& c : cases) {
    auto lines = art::wrapText(c.text, 23, false, c.width);
    EXPECT_EQ(lines.size(), c.lines) << c.text;
    std::string joined;
    for (const auto& l : lines) {
      // Only a line with a space in it could have been broken further. A single word wider than
      // the limit has to stand alone, as all six do at width 1, so it is not held to the width.
      if (l.find(' ') != std::string::npos) {
        EXPECT_LE(art::textWidth(l, 23, false), c.width) << l;
      }
      joined += (joined.empty() ? "" : " ") + l;
    }
    // Wrapping uses up the line break, and the lines are joined again with single spaces. The
    // break therefore counts as a space here: "first line\nsecond line" is compared as "first line
    // second line".
    std::string words = c.text;
    for (char& ch : words) {
      if (ch == '\n') ch = ' ';
    }
    EXPECT_EQ(joined, words);
  }
}

// The page fetches one face before the first frame, cut to backends/web/first-face.txt; the rest
// come after it. A letter the splash writes outside that cut would show in the browser's own font
// until they arrive.
TEST(ArtText, TheSplashWritesOnlyWhatTheFirstFaceHolds) {
  std::ifstream in(RE_SOURCE_DIR "/backends/web/first-face.txt");
  ASSERT_TRUE(in) << "no backends/web/first-face.txt";
  std::set<uint32_t> held;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("U+", 0) != 0) continue;
    std::stringstream ranges(line);
    std::string range;
    while (std::getline(ranges, range, ',')) {
      uint32_t from = 0, to = 0;
      size_t dash = range.find('-');
      // Only the start of a range carries the "U+". For "U+0020-007E" the dash is at 6, so four
      // digits from position 2 give 0x20, and what follows the dash gives 0x7E. Without a dash
      // both ends are the same code.
      from = static_cast<uint32_t>(
          std::stoul(range.substr(2, dash == std::string::npos ? std::string::npos : dash - 2), nullptr, 16));
      to = dash == std::string::npos ? from : static_cast<uint32_t>(std::stoul(range.substr(dash + 1), nullptr, 16));
      for (uint32_t c = from; c <= to; ++c) held.insert(c);
    }
  }
  ASSERT_FALSE(held.empty());
  // A set, because the same text can stay on screen for many frames and should be reported once.
  std::set<std::string> missing;
  for (int f = 1; f <= 274; ++f) {
    auto clip = arttest::makeTestClip("SplashClip", 274, layout::kFull, f);
    pf::DrawList dl = arttest::paint("SplashClip", *clip.clip);
    for (const auto& run : dl.texts()) {
      // A run that is not bold is reported whatever its letters, since the held codes are taken to
      // cover the bold face alone.
      if (!run.style.bold) missing.insert("regular \"" + run.text + "\"");
      const std::string& t = run.text;
      for (size_t i = 0; i < t.size();) {
        auto b = static_cast<unsigned char>(t[i]);
        // Decodes UTF-8 by hand: the lead byte gives the length, and the mask keeps its payload
        // bits. For E2 80 94, n is 3, the lead leaves 2, and the two following bytes make it 0x80
        // and then 0x2014. The bound on i + k stops a sequence cut off at the end from reading
        // past the text.
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < t.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3F);
        if (!held.count(c)) missing.insert("'" + t.substr(i, n) + "' in \"" + t + "\"");
        i += n;
      }
    }
  }
  for (const auto& m : missing) ADD_FAILURE() << "the first face lacks " << m;
}

}  // namespace
