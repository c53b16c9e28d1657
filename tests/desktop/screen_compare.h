// The pictures of docs/screens against fresh renders of the same scripts and sheets.
//
// The committed pictures hold at most 256 colours: ImageMagick picks the palette, and `reduce` gives
// every pixel the nearest colour of that palette. So a current picture shows, at every pixel, the
// palette colour nearest to what the game draws there today, and its error is never larger than
// the distance to that colour. `compare` allows exactly that (plus a small slack for rounding) and
// no more: a moved button or a changed colour puts pixels on a colour that is not their nearest one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace screens {

// A picture as 0xAARRGGBB pixels (as Cairo holds them), row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

bool readPng(const std::string& path, Picture* out, std::string* error);
// Writes an opaque picture as an RGB PNG.
bool writePng(const Picture& p, const std::string& path, std::string* error);

// The distinct colours of a picture, in ascending order.
std::vector<uint32_t> coloursOf(const Picture& p);

// Every pixel replaced by its nearest colour of `palette` (Euclidean over the four channels; of two
// equally near colours, the lower value).
Picture reduce(const Picture& fresh, const std::vector<uint32_t>& palette);

// Pictures of one size side by side, `columns` to a row, each shrunk by the whole factor `shrink`
// (every output pixel the mean of a shrink x shrink square), with `gap` pixels of `ground` between
// them and round the edge: a strip or a contact sheet of renders (an empty picture for no pictures
// or pictures of different sizes).
Picture tile(const std::vector<Picture>& pictures, int columns, int shrink, int gap, uint32_t ground);

// How far a pixel may stand from the fresh colour beyond its nearest palette colour.
constexpr double kSlack = 4.0;
// The most colours a committed picture may hold.
constexpr size_t kMaxColours = 256;

struct Verdict {
  bool current = false;
  std::string why;     // empty when current
  long offPixels = 0;  // pixels on a colour farther than their nearest one (plus slack)
  int worstError = 0;  // the largest channel difference between fresh and committed
};

// Whether `committed` is `fresh` reduced to its own colours.
Verdict compare(const Picture& fresh, const Picture& committed);

struct TreeReport {
  int pictures = 0;                // committed pictures compared
  int worstError = 0;              // the largest channel difference among the current ones
  std::vector<std::string> stale;  // one line per picture that is not current: "NAME: why"
};

// Every PNG under `committedDir` (but the `ignored` paths, relative to it) against the PNG of the
// same relative path under `freshDir`; a picture that has no fresh twin, or a fresh one that is not
// committed, is stale too.
TreeReport compareTrees(const std::string& freshDir, const std::string& committedDir,
                        const std::vector<std::string>& ignored);

}  // namespace screens
