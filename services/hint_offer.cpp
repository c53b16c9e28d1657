// The hint offer: the hint button opens a dialog that trades a video ad for the walkthrough page;
// once a hint video has been watched in this game, yes opens the page at once.
#include <string>

#include "platform/engine.h"
#include "services/settings.h"
#include "services/walkthrough.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace game {

namespace {
void showDialog(Ads& a, bool on) {
  if (auto* w = a.child("watch_vid")) w->visible = on;
}
// The page opens at the player's step: the settings' address with the first open step as its fragment.
void openWalkthrough() {
  if (auto* b = pf::eng().services().browser) b->open(services::walkthroughAddress(settings::my_VIDEO_ID, MyVar));
}
}  // namespace

// walk_btn, on tap: the dialog, the clock and the ad countdown halted, all sound stopped.
void Ads::hintOffer() {
  auto* w = child("watch_vid");
  if (!w) return;
  // The dialog's buttons act on a tap; a second registration changes nothing.
  if (auto* yes = w->child("vid_Btn")) {
    yes->buttonMode = true;
    yes->on(pf::EventType::Tap, this, &Ads::videocall_Fun);
  }
  if (auto* no = w->child("vidNo_Btn")) {
    no->buttonMode = true;
    no->on(pf::EventType::Tap, this, &Ads::videoNo_Fun);
  }
  showDialog(*this, true);
  MyVar.Hint_clicked = true;
  stopAllSound();
}

void Ads::videocall_Fun() {
  MyVar.yes_Clicked = true;
  playVideo();
}

void Ads::videoNo_Fun() {
  MyVar.no_Clicked = true;
  playVideo();
}

void Ads::playVideo() {
  auto* v = pf::eng().services().video;
  bool supported = v && v->supported();
  if (MyVar.yes_Clicked) {
    MyVar.yes_Clicked = false;
    if (supported && !MyVar.screenDismiss && RequestFilled) {
      // The video plays over the dialog; the close step goes on from there. Offline: nothing.
      if (!MyVar.monVal) VideoAdFun();
    } else if (!MyVar.screenDismiss && MyVar.Hint_clicked && !RequestFilled) {
      MyVar.Hint_clicked = MyVar.yes_Clicked = MyVar.no_Clicked = false;
      showDialog(*this, false);
      openWalkthrough();
    } else if (MyVar.screenDismiss) {
      MyVar.no_Clicked = false;
      showDialog(*this, false);
      MyVar.Hint_clicked = false;
      openWalkthrough();
    }
  }
  if (MyVar.no_Clicked) {
    MyVar.no_Clicked = false;
    showDialog(*this, false);
    MyVar.Hint_clicked = false;
  }
  // The offer closed: play goes on, and so does the room tone.
  if (!MyVar.Hint_clicked) roomTone();
}

// A video ad closed (after the next one has been requested): the end of a hint offer's video opens
// the page. A video closing outside an offer changes nothing here.
void Ads::hintVideoClosed() {
  if (!MyVar.Hint_clicked || MyVar.screenDismiss) return;
  MyVar.screenDismiss = true;
  MyVar.no_Clicked = false;
  showDialog(*this, false);
  MyVar.Hint_clicked = false;
  openWalkthrough();
  roomTone();
}

}  // namespace game
