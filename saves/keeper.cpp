// The keeper of the saved game: reading it at creation, writing it at moments of rest and on going to
// the background, dropping it at the end, and continuing it from the menu.
//
// A save holds the game as it is at rest (docs/TIMING.md): nothing moving, no delay pending, no scene
// change waiting, no item on the pointer or in flight. Work under way has not yet written its flags
// or re-packed the bar, so a save taken then would be half-done; the keeper waits for the next rest
// instead. Going to the background writes the last rest with the clocks as they stand then.
#include <algorithm>

#include "inventory/bar.h"
#include "inventory/counted_sets.h"
#include "platform/engine.h"
#include "saves/saved_game.h"
#include "shell/diag.h"
#include "shell/my_var.h"
#include "shell/stored_keys.h"
#include "world/navigation.h"

namespace game {

namespace {

// How often the keeper looks for a change at rest. A change is written at the first look after it
// settles; nothing is written while nothing changes.
constexpr int64_t kKeepEveryMs = 250;

const std::string kStore = kSaveStoreName, kKey = kSaveKey;

bool inPlay(const Ads& a) {
  int f = a.currentFrame();
  return a.gametimeStart && f >= kMainFrame && f <= kLastSceneFrame;
}

bool atRest(Ads& a) {
  auto& e = pf::eng();
  return a.gateOpen() && !a.movePending && a.journey == Ads::Journey::None && a.dropDelays.empty() &&
         !a.dropOnPointer && !a.coomonboo && !a.abcdefgh && !e.stage().dragged() && !pf::inMotion(e);
}

// The ad countdown runs for this game (advertising on, the first game of the run).
bool countdownRuns(Ads& a) {
  return !a.gameStatus && pf::eng().timers().active(a.tInt);
}

saves::SavedGame snapshot(Ads& a) {
  saves::SavedGame g;
  g.scene = a.currentLabel();
  for (const auto& slot : a.array)
    if (int n = inventory::itemOfSlotName(slot->name)) g.bar.push_back(n);
  g.store = MyVar;
  // The dialogs and the offline pop-up belong to this run: a continued game starts with none open,
  // and the connectivity test on entering play sets the offline state again if it still holds.
  g.store.yes_Clicked = g.store.no_Clicked = g.store.monVal = g.store.Hint_clicked = false;
  g.clock = a.timerunss;
  g.score = a.score;
  g.adBreak = countdownRuns(a) ? std::clamp(static_cast<int>(a.timeCnt), 0, saves::kMaxClockSeconds) : 0;
  return g;
}

void write(Ads& a, const std::string& text) {
  if (!a.saveStore) return;
  a.saveStore->set(kKey, text);
  if (a.saveStore->flush()) {
    a.savedText = text;
  } else if (!a.saveWriteFailed) {
    a.saveWriteFailed = true;  // once a run: a full disk would say it at every change
    diag(kStore + ": the game could not be saved.");
  }
}

}  // namespace

void Ads::openSavedGame() {
  auto* storage = pf::eng().services().storage;
  if (!storage) {
    diag(kStore + ": no local storage on this host; no game is kept.");
    return;
  }
  std::string why;
  saveStore = storage->open(kStore, &why);
  if (!saveStore) return;
  if (!why.empty()) {
    diag(kStore + ": " + why + "; no game to continue.");
    return;
  }
  auto text = saveStore->get(kKey);
  if (!text) {
    diag(kStore + ": no game to continue.");
    return;
  }
  if (!saves::parseSave(*text, &why)) {
    diag(kStore + ": " + why + "; not offered.");
    return;
  }
  savedText = *text;
}

void Ads::keepSavedGame() {
  auto& timers = pf::eng().timers();
  timers.clear(keepId);
  keepId = timers.setInterval(kKeepEveryMs, [this] { keepNow(); });
  // On every host, whatever the game itself does with the background: a phone may end a game in the
  // background without a word, and a browser tab may be reloaded or closed.
  if (auto* sys = pf::eng().services().system) {
    std::weak_ptr<pf::Node> me = self();
    sys->watch(pf::LifecycleEvent::Deactivate, [me] {
      if (auto n = me.lock()) static_cast<Ads&>(*n).saveOnBackground();
    });
  }
}

void Ads::keepNow() {
  if (!inPlay(*this) || !atRest(*this)) return;
  auto g = snapshot(*this);
  std::string part = saves::gameLines(g);
  if (part == restingGame) return;
  restingGame = part;
  write(*this, saves::wrapSave(part, saves::clockLines(g)));
}

void Ads::saveOnBackground() {
  if (!inPlay(*this)) return;
  auto g = snapshot(*this);
  if (atRest(*this)) restingGame = saves::gameLines(g);
  if (restingGame.empty()) return;
  write(*this, saves::wrapSave(restingGame, saves::clockLines(g)));
}

void Ads::saveFreshGame() {
  if (!inPlay(*this)) return;
  auto g = snapshot(*this);
  restingGame = saves::gameLines(g);
  write(*this, saves::wrapSave(restingGame, saves::clockLines(g)));
}

void Ads::dropSavedGame() {
  restingGame.clear();
  savedText.clear();
  if (!saveStore || !saveStore->get(kKey)) return;
  saveStore->erase(kKey);
  if (!saveStore->flush()) diag(kStore + ": the finished game could not be taken out of storage.");
}

// Play begins as it does from the instructions, with the saved store; the first entry into "main"
// starts the clock and arms the arrows, the pause and the slots; then the clocks and the bar are put
// back, and the scene change leads to the saved scene. The clock's first counted second comes a
// second after the entry, as in a new game: the time the game was closed is never counted.
void Ads::continueGame() {
  std::string why;
  auto g = saves::parseSave(savedText, &why);
  if (!g) {  // read and checked at creation; only a fault of ours gets here
    diag(kStore + ": " + why + "; cannot continue.");
    return;
  }
  MyVar = g->store;
  gametimeStart = true;
  MyVar.monopen = true;
  if (!adFree) {
    initAds();
    showSmartBanner();
  }
  if (countdownRuns(*this) && g->adBreak > 0) timeCnt = g->adBreak;
  gotoAndStop("main");
  timerunss = g->clock;
  score = g->score;
  showClock();
  for (int item : g->bar) {
    auto* slot = inventory::slotOf(*this, item);
    auto* anchor = inventory::anchorOf(*this, static_cast<int>(array.size()));
    if (!slot || !anchor) continue;
    array.push_back(slot->self());
    slot->x = anchor->x;
    slot->y = anchor->y;
    slot->visible = true;
    if (const auto* set = inventory::countedSetOf(item)) inventory::refreshBadge(*this, *set);
  }
  restingGame = saves::gameLines(*g);
  if (g->scene != "main") world::changeScene(*this, g->scene);
}

}  // namespace game
