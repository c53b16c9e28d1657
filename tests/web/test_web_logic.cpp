// The web backend's decisions that need no browser: processor family, which addresses open, the
// stored form of a store, when a page may open, and the frame encoding the canvas replays.
#include <gtest/gtest.h>

#include <algorithm>

#include "backends/web/draw_encoding.h"
#include "backends/web/web_logic.h"

namespace {

using web::ClientFacts;
using Gesture = web::PageOpener::Gesture;

const char* kAndroid = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/126 Mobile Safari/537.36";
const char* kIPhone = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148";
const char* kIPadDesktopMode = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Safari/605.1.15";
const char* kLinux = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 Chrome/126 Safari/537.36";
const char* kWin64 = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/126 Safari/537.36";

TEST(WebProcessorFamily, PhonesAndTabletsAreArmDesktopsTellTheirOwn) {
  struct Row {
    ClientFacts facts;
    const char* family;
  } rows[] = {
      {{true, 5, kAndroid, "Linux armv8l"}, "ARM"},
      {{true, 5, kIPhone, "iPhone"}, "ARM"},
      // iPadOS asks for desktop pages and says it is a Mac: the touch screen decides.
      {{true, 5, kIPadDesktopMode, "MacIntel"}, "ARM"},
      // A phone agent decides even where the pointer query is missing.
      {{false, 0, kAndroid, "Linux aarch64"}, "ARM"},
      {{false, 0, kLinux, "Linux x86_64"}, "x86_64"},
      {{false, 0, kWin64, "Win32"}, "x86_64"},
      {{false, 0, "Mozilla/5.0 (Windows NT 10.0)", "Win32"}, "x86"},
      {{false, 0, kIPadDesktopMode, "MacIntel"}, "x86_64"},
      {{false, 0, "Mozilla/5.0 (X11; Linux i686)", "Linux i686"}, "x86"},
      // A touch laptop has a fine pointer as well: still a desktop.
      {{false, 10, kLinux, "Linux x86_64"}, "x86_64"},
      {{false, 0, "", ""}, "unknown"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(web::processorFamily(r.facts), r.family) << r.facts.userAgent << " / " << r.facts.platform;
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  struct Row {
    const char* url;
    bool ok;
  } rows[] = {
      {"https://example.org/walkthrough", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"javascript:alert(1)", false},
      {"data:text/html,<script>1</script>", false},
      {"file:///etc/passwd", false},
      {"//example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.org", false},
      {"https://example.org/\nx", false},
      {"", false},
  };
  for (const Row& r : rows) EXPECT_EQ(web::isWebAddress(r.url), r.ok) << r.url;
}

TEST(WebStoredForm, RoundTripsAndReadsAnythingElseAsEmptyWithAReason) {
  // The saved game's value is lines of text: its line breaks come back as they were written.
  std::map<std::string, std::string> values{
      {"adFree", "false"}, {"note", "\"quoted\" \xc3\xa9 [[{"}, {"game", "roomescape save 1\nscene f16\nbar 41 8\n"}};
  std::string diag;
  EXPECT_EQ(web::decodeStore(web::encodeStore(values), &diag), values);
  EXPECT_EQ(diag, "");
  // Escapes as another writer may have used them, a character outside the first plane among them.
  EXPECT_EQ(web::decodeStore(std::string("{\"n\": \"\\u00e9\\ud83d\\ude00\\/\\\"\\t\\u0041\"}"), &diag)["n"],
            "\xc3\xa9\xf0\x9f\x98\x80/\"\tA");
  EXPECT_EQ(diag, "");

  EXPECT_TRUE(web::decodeStore(std::nullopt, &diag).empty());
  EXPECT_EQ(diag, "") << "a store never written is not a fault";

  std::string deep = "{\"adFree\": " + std::string(100000, '[') + "true" + std::string(100000, ']') + "}";
  for (const std::string& bad : std::vector<std::string>{"",
                                                         "{",
                                                         "[1,2]",
                                                         "\"text\"",
                                                         "{\"adFree\": null}",
                                                         "{\"adFree\": 1}",
                                                         "\xff\xfe",
                                                         deep,
                                                         "{\"a\": \"x\"} trailing",
                                                         "{\"a\": \"x\",}",
                                                         "{\"a\" \"x\"}",
                                                         "{\"a\": \"\\q\"}",
                                                         "{\"a\": \"\\ud83d\"}",
                                                         "{\"a\": \"\\udc00\"}",
                                                         "{\"a\": \"\\u12g4\"}",
                                                         "{\"a\": \"line\nbreak\"}",
                                                         "{\"a\": \"\xc3\"}",
                                                         "{\"a\": \"\xc0\xaf\"}",
                                                         "{\"a\": \"\xed\xa0\x80\"}",
                                                         "{\"a\": tru}",
                                                         "{\"a\": \"open}"}) {
    diag.clear();
    EXPECT_TRUE(web::decodeStore(bad, &diag).empty()) << bad.substr(0, 40);
    EXPECT_NE(diag, "") << bad.substr(0, 40);
  }
}

// The switch is a Boolean: stored as JSON true or false (by a page that kept it so) or as the text the
// game writes, it reads the same, and a true read back is written back as true.
TEST(WebStoredForm, ABooleanSwitchReadsAsItsText) {
  struct Row {
    const char* stored;
    const char* value;
  };
  const Row rows[] = {
      {"{\"adFree\": true}", "true"},
      {"{\"adFree\": false}", "false"},
      {"{\"adFree\": \"true\"}", "true"},
      {" {\"adFree\":true, \"other\": \"x\"} ", "true"},
      {"{\"adFree\": \"false\", \"adFree\": true}", "true"},  // a key given twice: the last holds
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    std::string diag;
    auto values = web::decodeStore(std::string(r.stored), &diag);
    EXPECT_EQ(diag, "");
    EXPECT_EQ(values["adFree"], r.value);
    EXPECT_EQ(web::decodeStore(web::encodeStore(values), &diag)["adFree"], r.value);
  }
}

TEST(WebPageOpener, OpensInsideTheGestureThatAskedAndOtherwiseWaitsForTheButton) {
  web::PageOpener o;
  // A mouse press may open at once.
  o.beginGesture(Gesture::MousePress);
  EXPECT_TRUE(o.request("https://a.example/"));
  EXPECT_EQ(o.endGesture(), "https://a.example/");
  EXPECT_EQ(o.waiting(), "");

  // A touch press may not: its page opens at the release of the same touch.
  o.beginGesture(Gesture::TouchPress);
  o.request("https://b.example/");
  EXPECT_EQ(o.endGesture(), "");
  o.beginGesture(Gesture::Release);
  EXPECT_EQ(o.endGesture(), "https://b.example/");
  EXPECT_EQ(o.waiting(), "");

  // Asked for later (a timer, a video that closes by itself): waits for the button's tap.
  o.request("https://c.example/");
  EXPECT_EQ(o.waiting(), "https://c.example/");
  o.beginGesture(Gesture::MousePress);
  EXPECT_EQ(o.endGesture(), "") << "an unrelated tap does not open a waiting page";
  EXPECT_EQ(o.takeWaiting(), "https://c.example/");
  EXPECT_EQ(o.waiting(), "");
}

TEST(WebPageOpener, OneWindowPerGestureAndNothingForABadAddressOrACancelledTouch) {
  web::PageOpener o;
  o.beginGesture(Gesture::TouchPress);
  o.request("https://press.example/");
  o.endGesture();
  o.beginGesture(Gesture::Release);
  o.request("https://release.example/");
  EXPECT_EQ(o.endGesture(), "https://release.example/");
  EXPECT_EQ(o.waiting(), "https://press.example/") << "the second page waits rather than being lost";
  o.takeWaiting();

  o.beginGesture(Gesture::Release);
  EXPECT_FALSE(o.request("javascript:alert(1)"));
  EXPECT_EQ(o.endGesture(), "");
  EXPECT_EQ(o.waiting(), "");

  o.beginGesture(Gesture::TouchPress);
  o.request("https://held.example/");
  o.endGesture();
  o.cancelGesture();
  EXPECT_EQ(o.waiting(), "https://held.example/");
}

// Besides web addresses, only the game's own pages by name leave the game (opened beside its page).
TEST(WebPageOpener, OpensTheGamesOwnPagesByNameAndNoOtherRelativeAddress) {
  struct Row {
    const char* url;
    bool ok;
  } rows[] = {
      {"walkthrough.html#ladder", true},
      {"privacy.html", true},
      {"walkthrough.html#", true},
      {"../walkthrough.html", false},
      {"/privacy.html", false},
      {"sub/privacy.html", false},
      {"privacy.html?x=1", false},
      {"walkthrough.html#a b", false},
      {"walkthrough.html#<b>", false},
      {".html", false},
      {"privacy.htm", false},
      {"javascript:1//.html", false},
  };
  for (const Row& r : rows) {
    web::PageOpener o;
    o.beginGesture(Gesture::Release);
    EXPECT_EQ(o.request(r.url), r.ok) << r.url;
    EXPECT_EQ(o.endGesture(), r.ok ? r.url : "") << r.url;
  }
}

TEST(WebFrameEncoding, PaintsAndTextsTravelInlineWithByteOffsets) {
  pf::DrawList dl;
  dl.rect(1, 2, 3, 4);
  dl.fill(pf::Paint::linear(0, 0, 10, 0, {{0, pf::rgb(0xff0000)}, {1, pf::rgb(0x0000ff, 0.5f)}}), true);
  dl.text("\xc3\xa9t\xc3\xa9", 5, 6, {.size = 20, .color = pf::rgb(0x00ff00), .bold = true});
  dl.text("ok", 7, 8, {});
  web::EncodedFrame f;
  web::encodeDrawList(dl, f);
  // clang-format off
  std::vector<double> want = {
      double(pf::Op::Rect), 1, 2, 3, 4,
      double(pf::Op::Fill), 1, 1, 0, 0, 0, 10, 0, 0, 2, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0.5,
      double(pf::Op::Text), 5, 6, 20, 0, 1, 0, 1, 0, 0, 1, 0, 5,
      double(pf::Op::Text), 7, 8, 20, 0, 0, 0, 1, 0, 0, 0, 5, 2,
  };
  // clang-format on
  EXPECT_EQ(f.numbers, want);
  EXPECT_EQ(f.strings, "\xc3\xa9t\xc3\xa9ok");
}

// A frame as the planner says: all of it with the snapshot where the kept picture ends, or areas
// whose state-setting commands carry no painting.
TEST(WebFrameEncoding, AFrameCarriesItsKindRectanglesAndOnlyTheCommandsItPaints) {
  pf::DrawList dl;
  dl.fillRect(0, 0, 10, 10, pf::rgb(0xff0000));  // commands 0..2
  dl.save();                                     // 3
  dl.translate(5, 5);                            // 4
  dl.fillRect(0, 0, 1, 1, pf::rgb(0x00ff00));    // 5..7
  dl.restore();                                  // 8
  web::EncodedFrame all;
  pf::RepaintPlanner::Step step;
  step.kind = pf::RepaintPlanner::Kind::All;
  step.baseEnd = 3;
  step.rects = {{0, 0, 40, 20}};
  web::encodeFrame(step, dl, all);
  ASSERT_GE(all.numbers.size(), 6u);
  EXPECT_EQ(std::vector<double>(all.numbers.begin(), all.numbers.begin() + 6),
            (std::vector<double>{1, 1, 0, 0, 40, 20}));
  auto snapshot = std::find(all.numbers.begin() + 6, all.numbers.end(), web::kSnapshotOp);
  ASSERT_NE(snapshot, all.numbers.end());
  EXPECT_EQ(snapshot[1], double(pf::Op::Save)) << "the picture is kept after the first fill, before the bracket";

  web::EncodedFrame areas;
  step.kind = pf::RepaintPlanner::Kind::Areas;
  step.plan.setup = {{0, 5}};  // the first fill's path is set, the fill itself left out
  step.plan.paint = {{5, 9}};
  web::encodeFrame(step, dl, areas);
  // clang-format off
  std::vector<double> want = {2, 1, 0, 0, 40, 20,
      double(pf::Op::BeginPath), double(pf::Op::Rect), 0, 0, 10, 10,
      double(pf::Op::Save), double(pf::Op::Transform), 1, 0, 0, 1, 5, 5,
      double(pf::Op::BeginPath), double(pf::Op::Rect), 0, 0, 1, 1, double(pf::Op::Fill), 0, 0, 0, 1, 0, 1,
      double(pf::Op::Restore)};
  // clang-format on
  EXPECT_EQ(areas.numbers, want);
}

}  // namespace
