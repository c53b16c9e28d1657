// Text in the embedded font: widths from the font's own advance table, fitting, wrapping, shadows.
#include <algorithm>
#include <cstdint>

#include "art/kit.h"

namespace art {
namespace {

// Advance widths of DejaVu Sans (regular and bold), characters 32..126, in font units of 2048/em.
constexpr int kUnits = 2048;
// Indexed by character code minus 32, so the order must stay as it is: 'n' (110) sits at index 78,
// which holds 1298.
constexpr uint16_t kRegular[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,  1303, 1303, 1303,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430, 1577, 1294,
    1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403,
    1251, 1403, 799,  690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186,
    569,  1995, 1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr uint16_t kBold[95] = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,  1425, 1425, 1425,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188, 2048, 1585, 1561, 1503, 1700, 1399,
    1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741, 1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579,
    1483, 1485, 936,  748,  936,  1716, 1024, 1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362,
    702,  2134, 1458, 1407, 1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};

}  // namespace

// Sums the advances in font units and scales once at the end, without kerning. "no" in regular at
// size 20 gives (1298 + 1253) * 20 / 2048, about 24.9.
double textWidth(const std::string& s, double size, bool bold) {
  const uint16_t* table = bold ? kBold : kRegular;
  long units = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte of a multi-byte character
    // Anything outside 32..126, including the lead byte of a multi-byte character, counts as the
    // width of 'n', so such text is only estimated.
    units += (c >= 32 && c < 127) ? table[c - 32] : table['n' - 32];
  }
  return units * size / kUnits;
}

// Width grows linearly with size, so one division is enough: 300 wide at size 30 with a limit of
// 200 gives 20. At the kMinTextSize floor the text may still be wider than maxWidth.
double fitTextSize(const std::string& s, double size, bool bold, double maxWidth) {
  double w = textWidth(s, size, bold);
  if (w <= maxWidth || w <= 0) return size;
  return std::max(kMinTextSize, size * maxWidth / w);
}

// Greedy wrap: a word wider than maxWidth is never split and takes a line of its own. Empty input
// gives no lines.
std::vector<std::string> wrapText(const std::string& s, double size, bool bold, double maxWidth) {
  std::vector<std::string> lines;
  std::string line, word;
  auto flushWord = [&] {
    // Makes runs of spaces collapse into one.
    if (word.empty()) return;
    std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && textWidth(candidate, size, bold) > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
  };
  for (char c : s) {
    if (c == ' ') {
      flushWord();
    } else if (c == '\n') {
      flushWord();
      // Pushed even when empty, so two newlines in a row keep a blank line.
      lines.push_back(line);
      line.clear();
    } else {
      word += c;
    }
  }
  flushWord();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void shadowText(DrawList& dl, const std::string& s, double x, double y, const pf::TextStyle& st, double offset,
                double alpha) {
  pf::TextStyle sh = st;
  sh.color = shadowTint(alpha);
  // The shadow goes first so that the text covers it.
  dl.text(s, x + offset * 0.6, y + offset, sh);
  dl.text(s, x, y, st);
}

int paragraph(DrawList& dl, const std::string& s, double cx, double cy, double maxWidth, const pf::TextStyle& st,
              double lineHeight) {
  auto lines = wrapText(s, st.size, st.bold, maxWidth);
  // Centres the block on cy: three lines at height 30 round cy 100 land at 70, 100 and 130.
  double y = cy - (static_cast<double>(lines.size()) - 1) * lineHeight / 2;
  pf::TextStyle c = st;
  // y is the middle of each line, so the caller's vertical alignment is overridden.
  c.valign = pf::VAlign::Middle;
  for (auto& l : lines) {
    dl.text(l, cx, y, c);
    y += lineHeight;
  }
  return static_cast<int>(lines.size());
}

// Repeatable noise from 0 to 1 inclusive: the same seed and i give the same value. The unsigned
// products are meant to wrap.
double hash01(int seed, int i) {
  unsigned h = static_cast<unsigned>(seed) * 2654435761u ^ static_cast<unsigned>(i) * 40503u;
  h = (h ^ (h >> 15)) * 2246822519u;
  h ^= h >> 13;
  return (h & 0xffff) / 65535.0;
}
double clamp01(double t) {
  return t < 0 ? 0 : (t > 1 ? 1 : t);
}
double phase(int f, int a, int b) {
  // An empty or reversed span becomes a step at b, which also avoids dividing by zero.
  return b <= a ? (f >= b ? 1 : 0) : clamp01(double(f - a) / double(b - a));
}
double easeOut(double t) {
  t = clamp01(t);
  double u = 1 - t;
  return 1 - u * u * u;
}
double easeInOut(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}
// Starts at 0 and ends at 1 but overshoots to about 1.1 near t = 0.58, so callers must accept
// values above 1.
double easeBack(double t) {
  t = clamp01(t);
  const double k = 1.70158;
  double u = t - 1;
  return 1 + u * u * ((k + 1) * u + k);
}
pf::Color withAlpha(pf::Color c, double a) {
  // Scales the colour's existing alpha: 0.5 with a = 0.5 gives 0.25.
  c.a = static_cast<float>(c.a * clamp01(a));
  return c;
}
__attribute__((noinline)) pf::Color shadowTint(double a) {
  return withAlpha(kShadow, a);
}
__attribute__((noinline)) pf::Color inkTint(double a) {
  return withAlpha(kInk, a);
}
__attribute__((noinline)) pf::Color goldTint(double a) {
  return withAlpha(kGold, a);
}
__attribute__((noinline)) pf::Color creamTint(double a) {
  return withAlpha(kCream, a);
}

}  // namespace art
