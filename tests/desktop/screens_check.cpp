// The pictures of docs/screens: reduced to 256 colours, and checked against fresh renders.
//
//   screens-check reduce IN.png PALETTE.png OUT.png
//       every pixel of IN on its nearest colour of those in PALETTE (ImageMagick's 256-colour
//       reduction of IN), written to OUT (tools/screens.sh)
//   screens-check tile OUT.png COLUMNS SHRINK IN.png...
//       the pictures IN side by side, COLUMNS to a row, each shrunk by the whole factor SHRINK, a
//       thin dark line between them (the room strip and the scenes' contact sheet, tools/screens.sh)
//   screens-check compare FRESH_DIR COMMITTED_DIR [--ignore NAME]... [--what WHAT]
//       every PNG under COMMITTED_DIR against its fresh render under FRESH_DIR; exit 1 naming each
//       stale picture (WHAT, default COMMITTED_DIR, names the pictures in the messages)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/desktop/screen_compare.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: screens-check reduce IN.png PALETTE.png OUT.png\n"
               "       screens-check tile OUT.png COLUMNS SHRINK IN.png...\n"
               "       screens-check compare FRESH_DIR COMMITTED_DIR [--ignore NAME]... [--what WHAT]\n");
  return 2;
}

int reduceOne(const std::string& in, const std::string& palette, const std::string& out) {
  screens::Picture fresh, pal;
  std::string error;
  if (!screens::readPng(in, &fresh, &error)) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), error.c_str());
    return 1;
  }
  if (!screens::readPng(palette, &pal, &error)) {
    std::fprintf(stderr, "%s: %s\n", palette.c_str(), error.c_str());
    return 1;
  }
  std::vector<uint32_t> colours = screens::coloursOf(pal);
  if (colours.size() > screens::kMaxColours) {
    std::fprintf(stderr, "%s: %zu colours, more than %zu\n", palette.c_str(), colours.size(), screens::kMaxColours);
    return 1;
  }
  if (!screens::writePng(screens::reduce(fresh, colours), out, &error)) {
    std::fprintf(stderr, "%s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  return 0;
}

int tileAll(const std::vector<std::string>& a) {
  // a: tile OUT COLUMNS SHRINK IN...
  int columns = std::atoi(a[2].c_str()), shrink = std::atoi(a[3].c_str());
  if (columns < 1 || shrink < 1) return usage();
  std::vector<screens::Picture> pictures(a.size() - 4);
  std::string error;
  for (size_t i = 4; i < a.size(); ++i)
    if (!screens::readPng(a[i], &pictures[i - 4], &error)) {
      std::fprintf(stderr, "%s: %s\n", a[i].c_str(), error.c_str());
      return 1;
    }
  screens::Picture out = screens::tile(pictures, columns, shrink, 2, 0xff140c08u);
  if (out.px.empty()) {
    std::fprintf(stderr, "%s: the pictures are not all of one size\n", a[1].c_str());
    return 1;
  }
  if (!screens::writePng(out, a[1], &error)) {
    std::fprintf(stderr, "%s: %s\n", a[1].c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 4 && a[0] == "reduce") return reduceOne(a[1], a[2], a[3]);
  if (a.size() >= 5 && a[0] == "tile") return tileAll(a);
  if (a.size() < 3 || a[0] != "compare") return usage();
  std::vector<std::string> ignored;
  std::string what = a[2];
  for (size_t i = 3; i < a.size(); i += 2) {
    if (i + 1 >= a.size()) return usage();
    if (a[i] == "--ignore")
      ignored.push_back(a[i + 1]);
    else if (a[i] == "--what")
      what = a[i + 1];
    else
      return usage();
  }
  screens::TreeReport r = screens::compareTrees(a[1], a[2], ignored);
  if (r.pictures == 0 && r.stale.empty()) {
    std::fprintf(stderr, "no pictures under %s\n", a[2].c_str());
    return 1;
  }
  if (!r.stale.empty()) {
    std::fprintf(stderr, "%zu pictures in %s are not what the game draws now:\n", r.stale.size(), what.c_str());
    for (auto& line : r.stale) std::fprintf(stderr, "  %s/%s\n", what.c_str(), line.c_str());
    std::fprintf(stderr, "Run bash tools/screens.sh to take them again, and commit %s.\n", what.c_str());
    return 1;
  }
  std::printf("%d pictures in %s are current (largest colour error %d, each pixel on its nearest palette colour)\n",
              r.pictures, what.c_str(), r.worstError);
  return 0;
}
