// The registry of scene content, scene set-ups and controller hooks.
#include "shell/scene_hooks.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "shell/ads.h"

namespace game {

namespace {
// A function-local static is built on first use, so a caller running during static initialisation
// still finds a constructed list.
std::vector<ScenePlacement>& placements() {
  static std::vector<ScenePlacement> v;
  return v;
}
std::map<std::string, std::function<void(Ads&)>>& setups() {
  static std::map<std::string, std::function<void(Ads&)>> m;
  return m;
}
std::vector<pf::Placement>& pagePlacements() {
  static std::vector<pf::Placement> v;
  return v;
}
// Throws before either caller has changed the registry.
int sceneFrame(const std::string& label) {
  int f = frameOfLabel(label);
  if (f < kMainFrame || f > kLastSceneFrame) throw std::invalid_argument("'" + label + "' is not a scene step");
  return f;
}
}  // namespace

void addScenePlacement(const std::string& label, pf::Placement p, int depth) {
  int f = sceneFrame(label);
  p.from = p.to = f;
  auto& v = placements();
  // Compares against p.name, so the erase has to run before p is moved from.
  auto same = [&](const ScenePlacement& s) { return s.label == label && s.placement.name == p.name; };
  v.erase(std::remove_if(v.begin(), v.end(), same), v.end());
  // Finds the first entry with a greater depth: adding 0 to depths 0, 0, 5 inserts at index 2,
  // behind its equals. This relies on the list staying sorted, which erasing preserves.
  auto pos = std::upper_bound(v.begin(), v.end(), depth, [](int d, const ScenePlacement& s) { return d < s.depth; });
  v.insert(pos, ScenePlacement{label, std::move(p), depth});
}

void removeScenePlacement(const std::string& label, const std::string& name) {
  auto& v = placements();
  auto same = [&](const ScenePlacement& s) { return s.label == label && s.placement.name == name; };
  v.erase(std::remove_if(v.begin(), v.end(), same), v.end());
}

void addPanelPlacement(pf::Placement p) {
  auto& v = pagePlacements();
  // The same name on another frame range is a separate entry, so both stay.
  auto same = [&](const pf::Placement& q) { return q.name == p.name && q.from == p.from && q.to == p.to; };
  v.erase(std::remove_if(v.begin(), v.end(), same), v.end());
  v.push_back(std::move(p));
}

const std::vector<pf::Placement>& panelPlacements() {
  return pagePlacements();
}

void setSceneSetup(const std::string& label, std::function<void(Ads&)> fn) {
  // Called only for its throw on a bad label; the frame number is dropped.
  sceneFrame(label);
  setups()[label] = std::move(fn);
}

const std::vector<ScenePlacement>& scenePlacements() {
  return placements();
}

const std::function<void(Ads&)>* sceneSetup(const std::string& label) {
  auto it = setups().find(label);
  // An empty function counts as no set-up, so storing one switches a scene's set-up off.
  return it == setups().end() || !it->second ? nullptr : &it->second;
}

}  // namespace game
