// roomescape-headless: the game on a virtual clock, driven by a script of input events.
//
//   roomescape-headless [options] SCRIPT|-
//     --data-dir DIR   where the game keeps its stores, the switch and the saved game (default: in
//                      memory, the same stores for the whole run, relaunches included; no disk touched)
//     --arm            report the processor family "ARM" (a phone or tablet)
//     --offline        start with no active network interface
//     --scale S        screenshots at S times the design size (default 1)
//     --echo-log       also print diagnostic lines to standard error
//     --sim-services   simulated ad, video, push and rating services (steered by `service`)
//     --check-invariants  check the game's invariants after every line; the first breach fails its
//                      line (exit 1, the message names the invariant)
//     --check-damage   paint every frame as a window does (only what changed) and compare each
//                      picture with a full paint; the first difference fails its line
//     --ignore-breach KIND  with --check-invariants: pass over breaches of this kind (the start of
//                      the text after "invariant "), as a monkey's finding that follows another does
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "backends/headless/headless_host.h"
#include "backends/headless/script_runner.h"

int main(int argc, char** argv) {
  headless::Options opt;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto need = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "roomescape-headless: " << a << " needs " << what << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--data-dir") {
      opt.dataDir = need("a folder");
    } else if (a == "--arm") {
      opt.processorFamily = "ARM";
    } else if (a == "--offline") {
      opt.online = false;
    } else if (a == "--scale") {
      opt.shotScale = std::atof(need("a number").c_str());
    } else if (a == "--echo-log") {
      opt.echoLog = true;
    } else if (a == "--sim-services") {
      opt.simServices = true;
    } else if (a == "--check-invariants") {
      opt.checkInvariants = true;
    } else if (a == "--check-damage") {
      opt.checkDamage = true;
    } else if (a == "--ignore-breach") {
      opt.ignoreBreaches.push_back(need("a kind of breach"));
    } else if (a == "-h" || a == "--help") {
      std::cout << "usage: roomescape-headless [--data-dir DIR] [--arm] [--offline] [--scale S] [--echo-log] "
                   "[--sim-services] [--check-invariants] [--check-damage] [--ignore-breach KIND] SCRIPT|-\n";
      return 0;
    } else if (script.empty()) {
      script = a;
    } else {
      std::cerr << "roomescape-headless: unexpected argument " << a << "\n";
      return 2;
    }
  }
  if (script.empty()) {
    std::cerr << "usage: roomescape-headless [options] SCRIPT|-\n";
    return 2;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::cerr << "roomescape-headless: cannot read " << script << "\n";
      return 2;
    }
    in = &file;
  }
  return headless::runRelaunching(opt, *in, std::cout, std::cerr);
}
