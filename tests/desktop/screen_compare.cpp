/*
 * Decides whether stored pictures still match fresh renders, and makes the reduced pictures and
 * contact sheets. PNGs become plain pixel arrays in readPng and leave through writePng; in
 * between, reduce and compare both look colours up through Nearest, so a picture made by the one
 * is measured with the same distance by the other. compareTrees pairs two directories by relative
 * path, runs readPng and compare on the pairs in up to four threads, and gathers the complaints by
 * name.
 */
#include "tests/desktop/screen_compare.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <unordered_map>

namespace screens {

namespace {

// Channel 0 is the lowest byte, blue, and 3 the highest, alpha: channel(0xff3366cc, 1) is 0x66.
int channel(uint32_t c, int i) {
  return static_cast<int>((c >> (8 * i)) & 0xff);
}

// Stays squared, so it is exact and fits an int: at most 4 * 255 * 255 = 260100. Squares put
// colours in the same order as true distances do.
int dist2(uint32_t a, uint32_t b) {
  int s = 0;
  for (int i = 0; i < 4; ++i) {
    int d = channel(a, i) - channel(b, i);
    s += d * d;
  }
  return s;
}

int maxChannelDiff(uint32_t a, uint32_t b) {
  int m = 0;
  for (int i = 0; i < 4; ++i) m = std::max(m, std::abs(channel(a, i) - channel(b, i)));
  return m;
}

// The nearest colour of a palette to each colour asked for, remembered (a render has tens of
// thousands of colours, a picture hundreds of thousands of pixels).
class Nearest {
 public:
  explicit Nearest(const std::vector<uint32_t>& palette) : palette_(palette) {}
  // The nearest colour and its squared distance.
  std::pair<uint32_t, int> of(uint32_t c) {
    auto it = memo_.find(c);
    if (it != memo_.end()) return it->second;
    // A distance of -1 means no colour has been looked at yet, and it is what an empty palette
    // returns.
    std::pair<uint32_t, int> best{0, -1};
    for (uint32_t p : palette_) {
      int d = dist2(c, p);
      // Strictly less, so the first of two equal distances wins. Both callers pass an ascending
      // palette, which makes that the lower value: 0xff000001 between 0xff000000 and 0xff000002
      // goes to 0xff000000.
      if (best.second < 0 || d < best.second) best = {p, d};
    }
    memo_.emplace(c, best);
    return best;
  }

 private:
  // A reference, not a copy: the palette must outlive this object and stay unchanged, or
  // remembered answers go stale.
  const std::vector<uint32_t>& palette_;
  // Lookups write here, so an instance belongs to one thread; compare makes its own on every call.
  std::unordered_map<uint32_t, std::pair<uint32_t, int>> memo_;
};

// Opaque colours print as six digits, others as eight with alpha first: 0xff3366cc gives #3366cc,
// 0x803366cc gives #803366cc.
std::string hex(uint32_t c) {
  char b[16];
  std::snprintf(b, sizeof b, "#%06x", c & 0xffffff);
  if ((c >> 24) != 0xff) std::snprintf(b, sizeof b, "#%08x", c);
  return b;
}

namespace fs = std::filesystem;

// Names are relative to dir with forward slashes, so the sets of two trees can be matched as
// strings. A missing directory gives an empty set, not an error.
std::set<std::string> pngsUnder(const std::string& dir) {
  std::set<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return names;
  for (auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".png")
      names.insert(fs::relative(e.path(), dir).generic_string());
  return names;
}

}  // namespace

bool readPng(const std::string& path, Picture* out, std::string* error) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a failed load through the status of the surface it returns, not by a null
  // pointer. On this and the next failure *out keeps its old content.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = std::string("cannot read: ") + cairo_status_to_string(cairo_surface_status(s));
    cairo_surface_destroy(s);
    return false;
  }
  cairo_format_t format = cairo_image_surface_get_format(s);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
    if (error) *error = "not an RGB picture";
    cairo_surface_destroy(s);
    return false;
  }
  out->width = cairo_image_surface_get_width(s);
  out->height = cairo_image_surface_get_height(s);
  out->px.resize(static_cast<size_t>(out->width) * out->height);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // An RGB picture's top byte is unused: it reads as opaque.
  uint32_t opaque = format == CAIRO_FORMAT_RGB24 ? 0xff000000u : 0;
  for (int y = 0; y < out->height; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < out->width; ++x) out->px[static_cast<size_t>(y) * out->width + x] = row[x] | opaque;
  }
  cairo_surface_destroy(s);
  return true;
}

bool writePng(const Picture& p, const std::string& path, std::string* error) {
  // RGB24 stores no alpha, so such a pixel would lose it silently. The check runs before any
  // surface or file is made.
  for (uint32_t c : p.px)
    if ((c >> 24) != 0xff) {
      if (error) *error = "has transparent pixels";
      return false;
    }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
  // Cairo needs a flush before its pixels are touched directly, and mark_dirty afterwards to learn
  // that they changed.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < p.height; ++y)
    std::copy_n(p.px.begin() + static_cast<long>(y) * p.width, p.width,
                reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride));
  cairo_surface_mark_dirty(s);
  cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) {
    if (error) *error = std::string("cannot write: ") + cairo_status_to_string(st);
    return false;
  }
  return true;
}

Picture tile(const std::vector<Picture>& pictures, int columns, int shrink, int gap, uint32_t ground) {
  Picture out;
  if (pictures.empty() || columns < 1 || shrink < 1 || gap < 0) return out;
  int w = pictures[0].width, h = pictures[0].height;
  for (const Picture& p : pictures)
    if (p.width != w || p.height != h) return out;
  // Whole division: pixels left over at the right and bottom are dropped, so a width of 101 shrunk
  // by 2 gives cells 50 wide.
  int cw = w / shrink, ch = h / shrink;
  int cols = std::min<int>(columns, static_cast<int>(pictures.size()));
  // Rounded up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows, and the unused cells keep the
  // ground colour.
  int rows = static_cast<int>((pictures.size() + cols - 1) / cols);
  out.width = cols * cw + (cols + 1) * gap;
  out.height = rows * ch + (rows + 1) * gap;
  out.px.assign(static_cast<size_t>(out.width) * out.height, ground);
  int n = shrink * shrink;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    // With 3 columns, cells 50 wide and a gap of 2, picture 4 is in column 1 and starts at 2 + 1 *
    // 52 = 54.
    int ox = gap + static_cast<int>(i % cols) * (cw + gap), oy = gap + static_cast<int>(i / cols) * (ch + gap);
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) {
        int sum[4] = {0, 0, 0, 0};
        for (int dy = 0; dy < shrink; ++dy)
          for (int dx = 0; dx < shrink; ++dx) {
            uint32_t c = p.at(x * shrink + dx, y * shrink + dy);
            for (int k = 0; k < 4; ++k) sum[k] += channel(c, k);
          }
        uint32_t c = 0;
        // Adding n / 2 rounds to the nearest value: with shrink 2, a sum of 6 gives (6 + 2) / 4 =
        // 2, where plain division gives 1.
        for (int k = 0; k < 4; ++k) c |= static_cast<uint32_t>((sum[k] + n / 2) / n) << (8 * k);
        out.px[static_cast<size_t>(oy + y) * out.width + ox + x] = c;
      }
  }
  return out;
}

std::vector<uint32_t> coloursOf(const Picture& p) {
  std::vector<uint32_t> c = p.px;
  std::sort(c.begin(), c.end());
  // unique drops neighbouring repeats only, hence the sort before it.
  c.erase(std::unique(c.begin(), c.end()), c.end());
  return c;
}

Picture reduce(const Picture& fresh, const std::vector<uint32_t>& palette) {
  Picture out = fresh;
  // Nearest would answer 0 for every pixel here, so the picture is returned unchanged instead.
  if (palette.empty()) return out;
  std::vector<uint32_t> sorted = palette;
  // Nearest settles ties by position, so the caller's palette order must not reach it.
  std::sort(sorted.begin(), sorted.end());
  Nearest nearest(sorted);
  for (uint32_t& c : out.px) c = nearest.of(c).first;
  return out;
}

Verdict compare(const Picture& fresh, const Picture& committed) {
  Verdict v;
  // Must come first: the loop below reads both pictures at the same coordinates.
  if (fresh.width != committed.width || fresh.height != committed.height) {
    v.why = "is " + std::to_string(committed.width) + "x" + std::to_string(committed.height) + ", the game draws " +
            std::to_string(fresh.width) + "x" + std::to_string(fresh.height);
    return v;
  }
  std::vector<uint32_t> palette = coloursOf(committed);
  // A full-colour copy of the fresh render would match at every pixel below, so the number of
  // colours is checked on its own.
  if (palette.size() > kMaxColours) {
    v.why = "has " + std::to_string(palette.size()) + " colours, not " + std::to_string(kMaxColours) +
            " (it was not made by tools/screens.sh)";
    return v;
  }
  Nearest nearest(palette);
  // The box starts inside out, so the first off pixel sets all four sides.
  int x0 = fresh.width, y0 = fresh.height, x1 = -1, y1 = -1;
  int firstX = 0, firstY = 0;
  uint32_t firstFresh = 0, firstCommitted = 0;
  for (int y = 0; y < fresh.height; ++y)
    for (int x = 0; x < fresh.width; ++x) {
      uint32_t f = fresh.at(x, y), c = committed.at(x, y);
      if (f == c) continue;
      // Taken before the slack test, so differences that are tolerated count too.
      v.worstError = std::max(v.worstError, maxChannelDiff(f, c));
      double best = std::sqrt(static_cast<double>(nearest.of(f).second));
      // The slack is a distance and cannot be added to squares, hence the roots. With the nearest
      // palette colour 10 away, a pixel 13 away passes (13 <= 14) and one 15 away is counted.
      if (std::sqrt(static_cast<double>(dist2(f, c))) <= best + kSlack) continue;
      if (v.offPixels++ == 0) firstX = x, firstY = y, firstFresh = f, firstCommitted = c;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  v.current = v.offPixels == 0;
  if (!v.current) {
    char b[240];
    std::snprintf(b, sizeof b,
                  "%ld pixels differ beyond the colour reduction, in (%d,%d)-(%d,%d); at (%d,%d) the game draws %s, "
                  "the picture has %s",
                  v.offPixels, x0, y0, x1, y1, firstX, firstY, hex(firstFresh).c_str(), hex(firstCommitted).c_str());
    v.why = b;
  }
  return v;
}

TreeReport compareTrees(const std::string& freshDir, const std::string& committedDir,
                        const std::vector<std::string>& ignored) {
  std::set<std::string> skip(ignored.begin(), ignored.end());
  std::set<std::string> fresh = pngsUnder(freshDir), committed = pngsUnder(committedDir);
  std::vector<std::string> pairs;
  std::map<std::string, std::string> lines;  // by name, so the report reads in order
  for (auto& n : committed) {
    if (skip.count(n)) continue;
    if (!fresh.count(n))
      lines[n] = n + ": no script or sheet makes it any more";
    else
      pairs.push_back(n);
  }
  for (auto& n : fresh)
    if (!committed.count(n) && !skip.count(n)) lines[n] = n + ": new, not in the committed pictures";

  // The pictures are independent: a few threads share them.
  std::vector<Verdict> verdicts(pairs.size());
  // Threads claim indexes from this counter and write only the verdict of the index they claimed.
  // The vector has its full size beforehand, so no lock is needed.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < pairs.size();) {
      Picture f, c;
      std::string error;
      if (!readPng(committedDir + "/" + pairs[i], &c, &error)) {
        // current stays false, so an unreadable picture ends up in the stale list with this
        // reason.
        verdicts[i].why = error;
      } else if (!readPng(freshDir + "/" + pairs[i], &f, &error)) {
        verdicts[i].why = "the fresh render " + error;
      } else {
        verdicts[i] = compare(f, c);
      }
    }
  };
  // hardware_concurrency may return 0 when it cannot tell, hence the lower bound. The calling
  // thread works too, so n = 4 starts three more.
  unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < n; ++t) threads.emplace_back(work);
  work();
  // The verdicts may be read only after every thread has finished.
  for (auto& t : threads) t.join();

  TreeReport r;
  // Counts pairs alone: a picture found on one side only shows up in stale, not here.
  r.pictures = static_cast<int>(pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (verdicts[i].current)
      r.worstError = std::max(r.worstError, verdicts[i].worstError);
    else
      lines[pairs[i]] = pairs[i] + ": " + verdicts[i].why;
  }
  for (auto& [name, line] : lines) r.stale.push_back(line);
  return r;
}

}  // namespace screens
