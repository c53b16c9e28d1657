// The browser's sound over Web Audio: the sound table rendered here, played by the page.
#include "backends/web/web_sound.h"

#include "art/sounds.h"
#include "backends/web/web_js.h"
#include "platform/synth.h"

namespace web {

namespace {
// The row number doubles as the page's buffer number. An unknown name gives -1, which play() and
// startLoop() ignore.
int indexOf(const std::string& name) {
  const auto& rows = art::sounds();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

void WebSound::ready(int rate) {
  // Only the first call with a positive rate renders the table; repeats return at once.
  if (ready_ || rate <= 0) return;
  ready_ = true;
  const auto& rows = art::sounds();
  for (size_t i = 0; i < rows.size(); ++i) {
    auto pcm = pf::synth::render(rows[i].recipe, rate);
    re_js_sound_buffer(static_cast<int>(i), pcm.data(), static_cast<int>(pcm.size()), rate);
  }
  // Sends settings made while nothing could be sent. sendVolume() checks ready_, so ready_ must
  // already be true here.
  sendVolume();
  if (loop_ >= 0) re_js_sound_loop(loop_);
}

void WebSound::play(const std::string& effect) {
  int i = indexOf(effect);
  if (ready_ && i >= 0) re_js_sound_play(i);
}

void WebSound::startLoop(const std::string& loop) {
  int i = indexOf(loop);
  // Asking for the current loop again does not restart it.
  if (i < 0 || i == loop_) return;
  loop_ = i;
  if (ready_) re_js_sound_loop(i);
}

void WebSound::stopLoop() {
  // Cleared even before ready(), which would otherwise start the loop.
  loop_ = -1;
  if (ready_) re_js_sound_stop_loop();
}

void WebSound::setVolume(double volume) {
  volume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume;
  sendVolume();
}

void WebSound::setMuted(bool muted) {
  muted_ = muted;
  sendVolume();
}

void WebSound::stopAll() {
  loop_ = -1;
  if (ready_) re_js_sound_stop_all();
}

void WebSound::sendVolume() {
  // Muting sends 0 but leaves volume_ alone, so unmuting brings the old level back.
  if (ready_) re_js_sound_volume(muted_ ? 0 : volume_);
}

}  // namespace web
