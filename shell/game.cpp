// The game's entry points for the backends: the controller and the state dump (the kinds are
// assembled by assembly/assemble.cpp).
#include "shell/game.h"

#include "shell/ads.h"
#include "shell/diag.h"
#include "shell/layout.h"
#include "shell/my_var.h"
#include "shell/scene_hooks.h"

namespace game {

std::shared_ptr<pf::Clip> start(pf::Engine& engine) {
  registerKinds();
  // A run starts from the defaults (several runs share a process in tests).
  MyVar.reset_fun();
  clearDiagLines();
  auto root = pf::makeClip("Ads", "Ads");
  engine.setRoot(root);
  return root;
}

nlohmann::json stateDump(pf::Engine& engine) {
  nlohmann::json j;
  auto* a = dynamic_cast<Ads*>(engine.root());
  j["label"] = a ? a->currentLabel() : "";
  j["frame"] = a ? a->currentFrame() : 0;
  j["gate"] = a && a->gateOpen() ? "open" : "closed";
  for (const auto& f : MyVarStore::fields())
    std::visit([&](auto member) { j[std::string("MyVar.") + f.name] = MyVar.*member; }, f.member);
  j["pointer"] = engine.stage().pointerShown() ? "shown" : "hidden";
  j["log"] = diagLines();
  j["bar"] = nlohmann::json::array();
  // A recording sound (the null services'): what was heard since the player's last action, what
  // still sounds now, the loop and the mute.
  if (auto* rec = dynamic_cast<pf::RecordingSound*>(engine.services().sound)) {
    j["sound"] = rec->heard();
    j["sound.playing"] = rec->sounding();
    j["sound.loop"] = rec->loop().empty() ? "none" : rec->loop();
    j["sound.muted"] = rec->muted();
  }
  if (!a) return j;
  j["Ads.once"] = a->once;
  j["Ads.score"] = a->score;
  j["Ads.timerunss"] = a->timerunss;
  j["Ads.gametimeStart"] = a->gametimeStart;
  j["Ads.gametimePause"] = a->gametimePause;
  j["Ads.timedeactive"] = a->timedeactive;
  j["Ads.gameStatus"] = a->gameStatus;
  j["Ads.timeCnt"] = a->timeCnt;
  j["Ads.adFree"] = a->adFree;
  j["Ads.DragClip"] = a->DragClip;
  j["Ads.coomonboo"] = a->coomonboo;
  j["Ads.abcdefgh"] = a->abcdefgh;
  j["Ads.adStatus"] = a->adStatus;
  for (const auto& slot : a->array) {
    const std::string& n = slot->name;
    j["bar"].push_back(n.rfind("md", 0) == 0 ? std::stoi(n.substr(2)) : 0);
  }
  if (auto* t = a->childAs<pf::TextField>("timer_txt")) j["timer_txt"] = t->text;
  if (auto* t = a->childAs<pf::TextField>("total_txt"); t && t->visibleOnScreen()) j["total_txt"] = t->text;
  if (auto* t = a->childAs<pf::TextField>("txt1")) j["txt1"] = t->text;
  if (auto* p = a->childAs<pf::Clip>("pause_btn")) j["pause_btn.frame"] = p->currentFrame();
  if (auto* p = a->child("pauseBg")) j["pauseBg"] = p->visible ? "shown" : "hidden";
  if (auto* p = a->child("popUp")) j["popUp"] = p->visible ? "shown" : "hidden";
  if (auto* c = a->child("continue_btn")) j["continue_btn"] = c->visible ? "shown" : "hidden";
  if (auto* s = a->childAs<pf::Clip>("splash")) j["splash.frame"] = s->currentFrame();
  if (auto* n = a->childAs<pf::Clip>("nMc")) j["nMc"] = n->currentLabel();
  if (auto* i = a->findAs<pf::Clip>("nMc.ins")) j["nMc.ins.frame"] = i->currentFrame();
  if (auto* d = a->findAs<pf::Clip>("door"); d && d->kindName() == "ExitDoorClip") j["door.frame"] = d->currentFrame();
  return j;
}

}  // namespace game
