// Placeholder controller until the shell lands: one labelled step, so the runner has a tree to drive.
#include "shell/game.h"

namespace game {

void registerKinds() {
  pf::ClipKind k;
  k.name = "Ads";
  k.frames = 2;
  k.labels = {{"playpage", 2}};
  pf::KindRegistry::instance().add(k);
}

std::shared_ptr<pf::Clip> start(pf::Engine& engine) {
  registerKinds();
  auto root = pf::makeClip("Ads", "root");
  engine.setRoot(root);
  return root;
}

nlohmann::json stateDump(pf::Engine& engine) {
  nlohmann::json j;
  auto* root = dynamic_cast<pf::Clip*>(engine.root());
  j["label"] = root ? root->currentLabel() : "";
  j["frame"] = root ? root->currentFrame() : 0;
  return j;
}

}  // namespace game
