// The state dump's table: its text is the compact, key-ordered form a JSON library writes (dumps are
// compared byte for byte), and one key read alone is that key of the whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/state_dump.h"
#include "test_shell_fixture.h"

namespace {

nlohmann::json asLibraryValue(const pf::DumpValue& v) {
  return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

TEST(StateDumpText, EachValueIsWrittenAsTheJsonLibraryWritesIt) {
  const std::vector<pf::DumpValue> values = {
      true,
      false,
      int64_t{0},
      int64_t{-17},
      std::numeric_limits<int64_t>::min(),
      std::numeric_limits<int64_t>::max(),
      600.0,
      0.0,
      -0.0,
      -3.0,
      0.5,
      -1.25,
      0.1,
      1e14,
      std::string(""),
      std::string("plain"),
      std::string("\"quoted\" \\ back/slash"),
      std::string("tab\tline\nreturn\r\x01\x1f\x7f bell\b feed\f"),
      std::string("caf\xc3\xa9 \xe2\x98\x85"),
      std::vector<int64_t>{},
      std::vector<int64_t>{17, -3, 0},
      std::vector<std::string>{},
      std::vector<std::string>{"[RoomEscape] a line", "\"x\""},
  };
  for (const auto& v : values) {
    std::string want = asLibraryValue(v).dump();
    EXPECT_EQ(pf::toJson(v), want);
  }
}

TEST(StateDumpText, TheWholeIsKeyOrderedAndLeavesOutAbsentKeys) {
  pf::StateDump d;
  using V = std::optional<pf::DumpValue>;
  d.add("b", []() -> V { return int64_t{2}; });
  d.add("MyVar.z", []() -> V { return true; });
  d.add("absent", []() -> V { return std::nullopt; });
  d.add("a.b", []() -> V { return std::string("x"); });
  d.add("a", []() -> V { return std::vector<int64_t>{1}; });
  EXPECT_EQ(d.json(), R"({"MyVar.z":true,"a":[1],"a.b":"x","b":2})");
  EXPECT_EQ(d.json(), nlohmann::json::parse(d.json()).dump());
  EXPECT_FALSE(d.value("absent"));
  EXPECT_FALSE(d.value("unknown"));
  EXPECT_EQ(pf::toJson(*d.value("a.b")), "\"x\"");
  EXPECT_EQ(pf::StateDump().json(), "{}");
}

// The game's own table, at the splash and in play: the text is the library's
// canonical form of itself, and every key alone reads what the whole holds.
struct GameDump : shelltest::Fixture {
  void expectConsistent(const char* where) {
    SCOPED_TRACE(where);
    pf::StateDump d = game::stateDump(*engine);
    std::string text = d.json();
    nlohmann::json whole = nlohmann::json::parse(text);
    EXPECT_EQ(whole.dump(), text);
    for (auto it = whole.begin(); it != whole.end(); ++it) {
      auto one = d.value(it.key());
      ASSERT_TRUE(one) << it.key();
      EXPECT_EQ(pf::toJson(*one), it.value().dump()) << it.key();
    }
    EXPECT_FALSE(d.value("total_txt")) << "shown only on the end screen";
    EXPECT_GT(whole.size(), 100u);
  }
};

TEST_F(GameDump, OneKeyAloneIsThatKeyOfTheWhole) {
  start();
  expectConsistent("splash");
  toMain();
  run("wait 3000\n");
  expectConsistent("main, the clock counting");
}

}  // namespace
