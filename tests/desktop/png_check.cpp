// Checks that a screenshot shows a picture: the expected size, many colours, no single colour
// covering nearly everything.   png_check FILE.png WIDTH HEIGHT
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

// Exit status 2 means wrong arguments, 1 an unreadable file or a failed check, 0 a pass.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: png_check FILE.png WIDTH HEIGHT\n");
    return 2;
  }
  cairo_surface_t* s = cairo_image_surface_create_from_png(argv[1]);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], cairo_status_to_string(cairo_surface_status(s)));
    return 1;
  }
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int ok = 0;
  // A wrong size does not end the run: the colours are still counted, so one run reports both
  // kinds of failure.
  if (w != std::atoi(argv[2]) || h != std::atoi(argv[3])) {
    std::fprintf(stderr, "%s: %dx%d, expected %sx%s\n", argv[1], w, h, argv[2], argv[3]);
    ok = 1;
  }
  std::unordered_map<uint32_t, long> counts;
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // Rows lie stride bytes apart, which may be more than w * 4, so the row is found in bytes first.
  // The mask drops the top byte: pixels differing in alpha alone count as one colour.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ++counts[reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffff];
  long top = 0;
  for (auto& [c, n] : counts) top = n > top ? n : top;
  // A picture without pixels gets share 1, which avoids a division by zero and fails the test
  // below.
  double share = (w > 0 && h > 0) ? static_cast<double>(top) / (w * h) : 1;
  std::printf("%s: %dx%d, %zu colours, the commonest covers %.1f%%\n", argv[1], w, h, counts.size(), share * 100);
  if (counts.size() < 16 || share > 0.9) {
    std::fprintf(stderr, "%s looks blank\n", argv[1]);
    ok = 1;
  }
  cairo_surface_destroy(s);
  return ok;
}
