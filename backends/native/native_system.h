// The host system as it is: its real processor family, keeping the screen awake, quitting; and a
// sound interface that can stop everything (the game plays no sound yet).
#pragma once

#include <functional>
#include <string>

#include "platform/services.h"

namespace native {

// "ARM" for aarch64 and arm* machines (phones, tablets, some laptops), otherwise the machine name
// as uname gives it ("x86_64", "i686", "riscv64", ...).
std::string familyFromMachine(const std::string& machine);
// The family of this machine (uname); "unknown" when uname fails.
std::string hostFamily();

class NativeSystem : public pf::System {
 public:
  NativeSystem() : family_(hostFamily()) {}
  std::string processorFamily() const override { return family_; }
  void keepAwake(bool on) override {
    awake_ = on;
    if (onKeepAwake) onKeepAwake(on);
  }
  void quit() override {
    quitRequested_ = true;
    if (onQuit) onQuit();
  }
  bool quitRequested() const { return quitRequested_; }
  bool awake() const { return awake_; }

  // Set by the window: what keeping awake and quitting mean there.
  std::function<void(bool)> onKeepAwake;
  std::function<void()> onQuit;

 private:
  std::string family_;
  bool awake_ = false;
  bool quitRequested_ = false;
};

}  // namespace native
