// A small world for the prop tests: an engine, a bare controller as the root (the input gate), the
// prop kinds registered, and the controller's operations recorded instead of run.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "props/install.h"
#include "props/prop.h"
#include "props/root_ops.h"
#include "puzzles/install.h"
#include "shell/ads.h"
#include "shell/my_var.h"

class PropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<pf::Engine>(services_.set());
    game::MyVar.reset_fun();
    props::install();
    puzzles::install();
    saved_ = props::rootOps();
    auto& ops = props::rootOps();
    ops = {};
    ops.subtakeInv = [this](int n) { calls.push_back("subtakeInv(" + std::to_string(n) + ")"); };
    auto rec = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    ops.crowbarfun = rec("crowbarfun");
    ops.hammerfun = rec("hammerfun");
    ops.mummyfun = rec("mummyfun");
    ops.jarfun = rec("jarfun");
    ops.mugfun = rec("mugfun");
    ops.dollfun = rec("dollfun");
    ops.ganfun = rec("ganfun");
    ops.magnetfun = rec("magnetfun");
    ops.paperfun = rec("paperfun");
    ops.settextFun = [this](int n) { calls.push_back("textFun(" + std::to_string(n) + ")"); };
    ops.setStartFun1 = [this](int n) { calls.push_back("StartFun1(" + std::to_string(n) + ")"); };
    ads_ = std::make_shared<game::Ads>();
    engine_->setRoot(ads_);
  }
  void TearDown() override {
    engine_->setRoot(nullptr);
    ads_.reset();
    props::rootOps() = saved_;
    game::MyVar.reset_fun();
  }

  // A fresh prop of `kind` in the scene, as a scene entry creates it.
  props::Prop& place(const std::string& kind, const std::string& name = "door") {
    auto c = pf::makeClip(kind, name);
    ads_->addChild(c);
    auto* p = dynamic_cast<props::Prop*>(c.get());
    EXPECT_NE(p, nullptr) << kind;
    return *p;
  }
  void remove(pf::Node& n) { ads_->removeChild(&n); }
  game::Ads& controller() { return *ads_; }
  bool gateOpen() const { return ads_->gateOpen(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->stepFrame();
  }
  // Press and release at the middle of a node, in stage coordinates.
  void tap(const pf::Node& n) {
    auto c = center(n);
    stage().pointerDown(c.x, c.y);
    stage().pointerUp(c.x, c.y);
  }
  void press(const pf::Node& n) {
    auto c = center(n);
    stage().pointerDown(c.x, c.y);
  }
  pf::Stage& stage() { return engine_->stage(); }
  static pf::Point center(const pf::Node& n) {
    auto b = n.stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
  }

  std::vector<std::string> calls;

 private:
  pf::NullServices services_;
  std::unique_ptr<pf::Engine> engine_;
  std::shared_ptr<game::Ads> ads_;
  props::RootOps saved_;
};
