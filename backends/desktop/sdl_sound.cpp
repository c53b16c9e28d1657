// The desktop's sound over SDL2's audio device: commands through a lock-free ring, mixing in SDL's
// audio callback.
#include "backends/desktop/sdl_sound.h"

#include <algorithm>
#include <cmath>

#include "art/sounds.h"
#include "platform/synth.h"

namespace desktop {

namespace {
// Mixes the game's pre-rendered sounds in SDL's audio callback, driven by commands from the game
// thread. open() renders the whole sound table at the device's rate before it unpauses the device.
// The game-thread methods turn requests into small commands that post() puts in the ring, and
// mix() drains the ring through apply() before it fills a block, so voices and the master gain
// change only on the audio thread. head_ and tail_ carry that handover. A stopped sound is not
// cut: it fades, and its voice is freed at zero gain.
constexpr double kEffectFadeOut = 0.012;  // a stopped effect fades out over this (no click)
constexpr double kLoopFadeIn = 0.6;       // the room tone comes in softly ...
constexpr double kLoopFadeOut = 0.4;      // ... and goes softly
constexpr double kMasterRamp = 0.03;      // volume and mute changes
}  // namespace

SdlSound::~SdlSound() {
  close();
}

void SdlSound::close() {
  // Zero means never opened or already closed, so an explicit close() followed by the destructor
  // quits the subsystem once.
  if (!device_) return;
  // SDL ends its audio thread here, so mix() no longer reads voices_ or sounds_ when the members
  // are destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

bool SdlSound::open() {
  auto say = [this](const std::string& l) {
    if (log_) log_->line(l);
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    say(std::string("sound: no audio (") + SDL_GetError() + "); the game plays silent.");
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlSound::callback;
  want.userdata = this;
  // The device may change rate and channel count but not the format, because callback() casts the
  // stream to float.
  device_ =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (!device_) {
    say(std::string("sound: no audio device (") + SDL_GetError() + "); the game plays silent.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  channels_ = std::max<int>(1, have.channels);
  // Rendered here, before the callback runs: from now on the audio thread only reads them.
  for (const auto& row : art::sounds()) {
    // Both vectors grow together: the index that indexOf() finds in names_ is the index apply()
    // uses in sounds_.
    names_.emplace_back(row.name);
    sounds_.push_back(pf::synth::render(row.recipe, rate_));
  }
  say("sound: " + std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + " at " +
      std::to_string(rate_) + " Hz, " + std::to_string(channels_) + " channel(s), " + std::to_string(sounds_.size()) +
      " sounds");
  // SDL opens a device paused; the callback starts running from here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

int SdlSound::indexOf(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

void SdlSound::post(Command c) {
  if (!device_) return;
  size_t head = head_.load(std::memory_order_relaxed);
  // Both counters only go up and are reduced to a slot at the access, so their difference is the
  // number of waiting commands: head 300 and tail 44 make 256, a full ring.
  if (head - tail_.load(std::memory_order_acquire) >= kRing) {
    // The audio thread has fallen far behind: this command is dropped, never waited for.
    if (!warnedFull_ && log_) log_->line("sound: too many sounds at once; some are not heard.");
    warnedFull_ = true;
    return;
  }
  ring_[head % kRing] = c;
  // The release store publishes the slot written just above; mix() reads head_ with acquire and so
  // sees the whole command.
  head_.store(head + 1, std::memory_order_release);
}

void SdlSound::play(const std::string& effect) {
  int i = indexOf(effect);
  if (i >= 0) post({Op::Play, i, 0});
}

void SdlSound::startLoop(const std::string& loop) {
  int i = indexOf(loop);
  // An unknown name is ignored, and asking again for the running loop must not restart its
  // fade-in.
  if (i < 0 || i == loopWanted_) return;
  loopWanted_ = i;
  post({Op::Loop, i, 0});
}

void SdlSound::stopLoop() {
  loopWanted_ = -1;
  post({Op::StopLoop, -1, 0});
}

void SdlSound::setVolume(double volume) {
  // The wanted volume is kept even while muted, so that setMuted(false) can bring it back.
  volumeWanted_ = std::clamp(volume, 0.0, 1.0);
  post({Op::Volume, -1, static_cast<float>(mutedWanted_ ? 0 : volumeWanted_)});
}

void SdlSound::setMuted(bool muted) {
  mutedWanted_ = muted;
  post({Op::Volume, -1, static_cast<float>(mutedWanted_ ? 0 : volumeWanted_)});
}

void SdlSound::stopAll() {
  loopWanted_ = -1;
  post({Op::StopAll, -1, 0});
}

// ---- The audio thread ----

void SdlSound::callback(void* self, Uint8* stream, int len) {
  auto* s = static_cast<SdlSound*>(self);
  // Bytes become frames: 8192 bytes are 2048 floats, or 1024 frames on two channels.
  s->mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)) / s->channels_);
}

void SdlSound::fade(Voice& v, float to, double seconds) {
  v.target = to;
  // The step is per frame: 0 to 1 over 0.6 s at 44100 Hz takes 26460 steps. The floor of one frame
  // keeps a zero duration from dividing by zero.
  v.step = static_cast<float>(std::abs(to - v.gain) / std::max(1.0, seconds * rate_));
}

void SdlSound::apply(const Command& c) {
  switch (c.op) {
    case Op::Play:
    case Op::Loop: {
      bool loop = c.op == Op::Loop;
      if (loop)
        for (auto& v : voices_)
          if (v.pcm && v.loop && !v.ending) {
            // The old loop keeps its voice while it fades, so a change of loop is a crossfade that
            // holds two voices for a while.
            v.ending = true;
            fade(v, 0, kLoopFadeOut);
          }
      // A free voice; with all of them busy the effect is not heard.
      Voice* slot = nullptr;
      for (auto& v : voices_)
        if (!v.pcm) {
          slot = &v;
          break;
        }
      if (!slot) return;
      slot->pcm = &sounds_[static_cast<size_t>(c.sound)];
      slot->pos = 0;
      slot->loop = loop;
      slot->ending = false;
      slot->gain = loop ? 0.f : 1.f;  // an effect's own first milliseconds fade it in
      fade(*slot, 1, loop ? kLoopFadeIn : 0);
      started_.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    case Op::StopLoop:
      for (auto& v : voices_)
        if (v.pcm && v.loop) {
          v.ending = true;
          fade(v, 0, kLoopFadeOut);
        }
      return;
    case Op::StopAll:
      for (auto& v : voices_)
        if (v.pcm) {
          v.ending = true;
          fade(v, 0, kEffectFadeOut);
        }
      return;
    case Op::Volume:
      masterTarget_ = c.value;
      masterStep_ = static_cast<float>(std::abs(masterTarget_ - master_) / (kMasterRamp * rate_));
      return;
  }
}

void SdlSound::mix(float* out, int frames) {
  size_t tail = tail_.load(std::memory_order_relaxed);
  size_t head = head_.load(std::memory_order_acquire);
  // Commands take effect at the start of a block, in the order they were posted.
  for (; tail != head; ++tail) apply(ring_[tail % kRing]);
  // Only now may post() reuse these slots, since every command in them has been applied.
  tail_.store(tail, std::memory_order_release);

  std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.f);
  for (int i = 0; i < frames; ++i) {
    float sum = 0;
    for (auto& v : voices_) {
      if (!v.pcm) continue;
      if (v.gain != v.target)
        v.gain = v.gain < v.target ? std::min(v.target, v.gain + v.step) : std::max(v.target, v.gain - v.step);
      sum += (*v.pcm)[v.pos] * v.gain;
      if (++v.pos >= v.pcm->size()) {
        if (v.loop) {
          v.pos = 0;
        } else {
          // An effect that has played its last sample frees its voice; a loop starts over instead.
          v.pcm = nullptr;
          continue;
        }
      }
      if (v.ending && v.gain <= 0) v.pcm = nullptr;
    }
    if (master_ != masterTarget_)
      master_ = master_ < masterTarget_ ? std::min(masterTarget_, master_ + masterStep_)
                                        : std::max(masterTarget_, master_ - masterStep_);
    // The bend below turns a sum of 1.0 into 0.8 + 0.2 * tanh(1), about 0.95, and leaves 0.8 and
    // less unchanged.
    float x = sum * master_;
    // Several sounds at once never clip: above 0.8 the sum bends softly towards 1.
    if (std::abs(x) > 0.8f) x = std::copysign(0.8f + 0.2f * std::tanh((std::abs(x) - 0.8f) / 0.2f), x);
    for (int ch = 0; ch < channels_; ++ch) out[static_cast<size_t>(i) * channels_ + ch] = x;
  }
  mixed_.fetch_add(static_cast<uint64_t>(frames), std::memory_order_relaxed);
}

}  // namespace desktop
