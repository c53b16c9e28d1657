// The more-games panel: four of the maker's other games, each opening its store page, a rate button
// and two buttons (yes, no) that only answer a press with the press animation.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/clip.h"

namespace services {

class MoreGamesPanel : public pf::Clip {
 public:
  void onCreate() override;
  void downFun(pf::Event& e);  // an entry b1..b4: its store page
  void popy(pf::Event& e);     // yes and the panel's rateBtn (which also opens the rating page)
  void popn(pf::Event& e);     // no

  std::string linkArr[5];                                   // entry 0 empty, 1..4 the app names
  std::map<std::string, std::pair<double, double>> scales;  // remembered scale of each control
  std::map<std::string, int> aa;                            // index of each entry b1..b4

 private:
  void pressAnimation(pf::Node* n);
};

void registerMoreGamesPanel();

}  // namespace services
