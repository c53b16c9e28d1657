// The sound: every recipe of the table rendered (silent ends, the level under the headroom, a loop
// without a seam); frame sounds and control sounds, and the hold; the mute remembered in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/sounds.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/synth.h"
#include "shell/stored_keys.h"
#include "test_shell_fixture.h"

namespace {

constexpr int kRate = 44100;

TEST(SoundTable, EverySoundStartsAndEndsSilentAndStaysUnderTheHeadroom) {
  ASSERT_FALSE(art::sounds().empty());
  for (const auto& row : art::sounds()) {
    SCOPED_TRACE(row.name);
    auto pcm = pf::synth::render(row.recipe, kRate);
    ASSERT_EQ(pcm.size(), static_cast<size_t>(row.recipe.length * kRate));
    double peak = 0;
    for (float v : pcm) peak = std::max(peak, static_cast<double>(std::abs(v)));
    EXPECT_LE(peak, 0.95 + 1e-6);
    double loud = pf::synth::loudestRms(pcm, kRate);
    EXPECT_LE(loud, art::loudestAllowed() * 1.001);
    EXPECT_GT(loud, art::kRoomLevel * 0.5);  // heard at all
    if (row.recipe.loop) continue;
    EXPECT_LT(std::abs(pcm.front()), 1e-4);
    EXPECT_LT(std::abs(pcm.back()), 1e-4);
  }
}

// The fades at the ends are a few milliseconds: a tone that starts at once is at full strength
// right after the fade in and until the fade out.
TEST(SoundTable, TheFadesAtTheEndsAreShort) {
  pf::synth::Recipe r{
      .layers = {{.freq = 1000, .attack = 0.0001, .hold = 1, .decay = 0.01}}, .length = 0.2, .level = 0.5};
  auto pcm = pf::synth::render(r, kRate);
  auto loudest = [&](double from, double to) {
    double m = 0;
    for (size_t i = size_t(from * kRate); i < size_t(to * kRate); ++i) m = std::max(m, std::abs(double(pcm[i])));
    return m;
  };
  double full = loudest(0.05, 0.15);
  EXPECT_GT(loudest(pf::synth::kFadeSeconds, pf::synth::kFadeSeconds + 0.002), full * 0.95);
  EXPECT_GT(loudest(0.2 - pf::synth::kFadeSeconds - 0.002, 0.2 - pf::synth::kFadeSeconds), full * 0.95);
  EXPECT_LT(loudest(0, 0.0005), full * 0.2);
}

// The room tone is the level the headroom counts from, and its end runs into its start: the step
// across the join is no bigger than the steps inside the loop.
TEST(SoundTable, TheRoomToneLoopsWithoutASeamAtTheRoomLevel) {
  const auto* room = art::soundRecipe(game::kRoomTone);
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->loop);
  auto pcm = pf::synth::render(*room, kRate);
  EXPECT_NEAR(pf::synth::loudestRms(pcm, kRate), art::kRoomLevel, art::kRoomLevel * 0.01);
  double biggestStep = 0;
  for (size_t i = 1; i < pcm.size(); ++i) biggestStep = std::max(biggestStep, std::abs(double(pcm[i] - pcm[i - 1])));
  EXPECT_LE(std::abs(double(pcm.front() - pcm.back())), biggestStep);
}

TEST(SoundTable, WavFilesCarryTheSamples) {
  std::vector<float> pcm = {0, 0.5f, -0.5f, 1.5f};
  std::string w = pf::synth::wav(pcm, 8000);
  ASSERT_EQ(w.size(), 44u + 8u);
  EXPECT_EQ(w.substr(0, 4), "RIFF");
  EXPECT_EQ(w.substr(36, 4), "data");
  auto sample = [&](int i) { return static_cast<int16_t>(uint8_t(w[44 + 2 * i]) | uint8_t(w[45 + 2 * i]) << 8); };
  EXPECT_EQ(sample(1), 16384);
  EXPECT_EQ(sample(2), -16384);
  EXPECT_EQ(sample(3), 32767);  // clipped, never wrapped
}

// ---- Frame sounds, control sounds and the hold, on the engine ----

struct SoundFixture : ::testing::Test {
  pf::NullServices services;
  std::unique_ptr<pf::Engine> engine;
  std::unique_ptr<pf::RecordingSound> sound;
  bool held = false;

  void SetUp() override {
    sound = std::make_unique<pf::RecordingSound>(+[](const std::string&) { return int64_t{100}; });
    auto set = services.set();
    set.sound = sound.get();
    engine = std::make_unique<pf::Engine>(set);
    engine->soundHeld = [this] { return held; };
    pf::ClipKind k;
    k.name = "SoundTestClip";
    k.frames = 4;
    k.sounds = {{2, "creak"}, {4, "knock"}};
    pf::KindRegistry::instance().add(k);
  }
};

TEST_F(SoundFixture, AFrameIsHeardWhenThePlayingClipEntersItNeverOnAJumpThatStops) {
  struct Case {
    const char* how;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"play", {"creak", "knock"}},  // plays on through both frames
      {"gotoAndPlay", {"creak"}},    // a movement started at its frame, stopped before 4
      {"gotoAndStop", {}},           // a restore straight to the frame
      {"held", {}},                  // the game holds the sound
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto clip = pf::makeClip("SoundTestClip", "c");
    engine->setRoot(clip);
    sound->newMoment();
    held = std::string(c.how) == "held";
    std::string how = c.how;
    if (how == "play" || how == "held") {
      clip->play();
      engine->advanceBy(100);  // frames 2, 3, 4
    } else if (how == "gotoAndPlay") {
      clip->gotoAndPlay(2);
      clip->stop();
    } else {
      clip->gotoAndStop(2);
      clip->gotoAndStop(4);
    }
    EXPECT_EQ(sound->heard(), c.heard);
    held = false;
  }
}

TEST_F(SoundFixture, AControlIsHeardOnPressOnlyWhileArmedAndTheGateLetsThePressThrough) {
  struct Owner {
    void act() {}
  } owner;
  auto root = std::make_shared<pf::Node>("root");
  root->extent = {0, 0, 960, 540};
  auto button = std::make_shared<pf::Shape>("b", pf::Rect{0, 0, 100, 100});
  button->pressSound = "tap";
  auto label = std::make_shared<pf::Shape>("label", pf::Rect{10, 10, 50, 50});
  button->addChild(label);
  root->addChild(button);
  engine->setRoot(root);
  auto press = [&] {
    sound->newMoment();
    engine->stage().pointerDown(20, 20);
    engine->stage().pointerUp(20, 20);
    return sound->heard();
  };
  EXPECT_EQ(press(), std::vector<std::string>{}) << "not armed";
  button->on(pf::EventType::Tap, &owner, &Owner::act);
  EXPECT_EQ(press(), std::vector<std::string>{"tap"}) << "armed; the press lands on its label";
  root->mouseChildren = false;
  EXPECT_EQ(press(), std::vector<std::string>{}) << "gate closed";
  root->mouseChildren = true;
  held = true;
  EXPECT_EQ(press(), std::vector<std::string>{}) << "sound held";
}

TEST_F(SoundFixture, StopAllSilencesWhatSoundsAndTheLoop) {
  sound->startLoop("room");
  sound->play("creak");
  engine->advanceBy(50);
  EXPECT_EQ(sound->sounding(), std::vector<std::string>{"creak"});
  sound->stopAll();
  EXPECT_TRUE(sound->sounding().empty());
  EXPECT_EQ(sound->loop(), "");
  sound->play("knock");
  engine->advanceBy(100);
  EXPECT_TRUE(sound->sounding().empty()) << "an effect ends after its length";
}

// ---- The mute, beside the advertising switch ----

struct MuteFixture : shelltest::Fixture {};

TEST_F(MuteFixture, OnlyAStoredTrueMutesAndTheControlWritesItForTheNextStart) {
  struct Case {
    const char* stored;  // nullptr: no value
    bool muted;
  };
  const Case cases[] = {{nullptr, false}, {"true", true},  {"false", false},
                        {"yes", false},   {"TRUE", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    services.storage.data.clear();
    if (c.stored) services.storage.data[game::kStoreName][game::kMutedKey] = c.stored;
    start();
    EXPECT_EQ(ads().soundMuted, c.muted);
    run("until label playpage 20000\ntap mute_btn\n");
    EXPECT_EQ(ads().soundMuted, !c.muted);
    EXPECT_EQ(services.storage.data[game::kStoreName][game::kMutedKey], c.muted ? "false" : "true");
    EXPECT_EQ(services.storage.data[game::kStoreName][game::kAdFreeKey], "false") << "the switch beside it is kept";
    engine.reset();
    start();
    EXPECT_EQ(ads().soundMuted, !c.muted) << "remembered across starts";
    engine.reset();
  }
  bool listed = false;
  for (const auto& k : game::storedKeys()) listed |= k.store == game::kStoreName && k.key == game::kMutedKey;
  EXPECT_TRUE(listed);
}

}  // namespace

namespace {

// The synthesizer's own e^x and ln x against the C library's, over the range the recipes use.
TEST(Synth, ItsExponentAndLogarithmMatchTheLibrarys) {
  for (double x : {-60.0, -6.9, -1.0, -0.01, 0.0, 0.3, 1.0, 2.5, 12.0})
    EXPECT_NEAR(pf::synth::expo(x), std::exp(x), 1e-12 * std::exp(x)) << x;
  for (double x : {1e-6, 0.01, 0.5, 1.0, 1.26, 2.0, 10.0, 5000.0})
    EXPECT_NEAR(pf::synth::ln(x), std::log(x), 1e-12) << x;
  EXPECT_NEAR(pf::synth::dbGain(20), 10, 1e-9);
}

}  // namespace
