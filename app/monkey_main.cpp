// roomescape-monkey: seeded random play of the headless game with the invariants checked after
// every line; every kind of breach is shrunk to a short runner script.
//
//   roomescape-monkey [options]
//     --seed S            the run's seed (default 1): the same seed plays the same lines
//     --events N          play N lines in all (default 200000), or
//     --minutes M         play for M minutes (the soak)
//     --jobs J            worker processes, each with its own blocks of trials (default 1)
//     --out DIR           write each shrunk failing script there
//     --route FILE        the route whose sections are the checkpoints (default: the full game)
//     --trial-events N    lines of one trial (default 2000)
//     --shrink-seconds S  time for shrinking each new kind of breach (default 60)
//     --progress          a line of counts every 10 seconds (on by default with --minutes)
//     --shrink FILE       instead of playing: shrink a failing runner script further (its first
//                         breach is kept) and print it, or write it to --out
// Exit status: 0 when nothing broke, 1 when a breach was found or the route would not replay, 2 for
// bad arguments.
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "backends/headless/monkey.h"

#ifndef RE_DEFAULT_ROUTE
#define RE_DEFAULT_ROUTE "tests/scenarios/full_game.txt"
#endif

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  return ::remove(path);
}

// --shrink: a script's own lines (comments and blank lines left out), shrunk from fresh games.
int shrinkFile(const std::string& file, const monkey::Options& opt, const std::string& tmp) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "roomescape-monkey: cannot read " << file << "\n";
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) {
    size_t a = l.find_first_not_of(" \t\r");
    if (a != std::string::npos && l[a] != '#') lines.push_back(l.substr(a));
  }
  size_t before = lines.size();
  std::string kind;
  bool failed = monkey::shrinkScript(lines, opt.shrinkSeconds, opt.jobs, &kind);
  ::nftw(tmp.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
  if (!failed) {
    std::cout << "monkey: " << file << " does not fail: nothing to shrink\n";
    return 0;
  }
  std::string text = "# options: --sim-services --arm --check-invariants\n# Breach: " + kind + "\n";
  for (const auto& l : lines) text += l + "\n";
  std::cout << "monkey: " << kind << ": " << before << " lines shrunk to " << lines.size() << "\n";
  if (opt.outDir.empty()) {
    std::cout << text;
  } else {
    std::string out = opt.outDir + "/" + file.substr(file.find_last_of('/') + 1);
    std::ofstream(out) << text;
    std::cout << "monkey: written to " << out << "\n";
  }
  return 1;
}

void usage(std::ostream& o) {
  o << "usage: roomescape-monkey [--seed S] [--events N | --minutes M] [--jobs J] [--out DIR] [--route FILE]\n"
       "                         [--trial-events N] [--shrink-seconds S] [--progress] [--shrink FILE]\n";
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Options opt;
  opt.route = RE_DEFAULT_ROUTE;
  bool events = false;
  std::string toShrink;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto need = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "roomescape-monkey: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    auto number = [&](double min) {
      std::string v = need();
      char* end = nullptr;
      double d = std::strtod(v.c_str(), &end);
      if (v.empty() || *end || d < min) {
        std::cerr << "roomescape-monkey: " << a << " takes a number of at least " << min << ", not '" << v << "'\n";
        std::exit(2);
      }
      return d;
    };
    if (a == "--seed") {
      opt.seed = static_cast<uint64_t>(number(0));
    } else if (a == "--events") {
      opt.events = static_cast<int64_t>(number(1));
      events = true;
    } else if (a == "--minutes") {
      opt.minutes = number(0.01);
    } else if (a == "--jobs") {
      opt.jobs = static_cast<int>(number(1));
    } else if (a == "--out") {
      opt.outDir = need();
    } else if (a == "--route") {
      opt.route = need();
    } else if (a == "--trial-events") {
      opt.trialEvents = static_cast<int>(number(1));
    } else if (a == "--shrink-seconds") {
      opt.shrinkSeconds = number(0);
    } else if (a == "--progress") {
      opt.progress = true;
    } else if (a == "--shrink") {
      toShrink = need();
    } else if (a == "-h" || a == "--help") {
      usage(std::cout);
      return 0;
    } else {
      std::cerr << "roomescape-monkey: unexpected argument " << a << "\n";
      usage(std::cerr);
      return 2;
    }
  }
  if (events && opt.minutes > 0) {
    std::cerr << "roomescape-monkey: --events and --minutes do not go together\n";
    return 2;
  }
  if (!events && opt.minutes <= 0) opt.events = 200000;
  if (opt.minutes > 0 || opt.events >= 1000000) opt.progress = true;
  if (!opt.outDir.empty() && ::mkdir(opt.outDir.c_str(), 0755) != 0 && errno != EEXIST) {
    std::cerr << "roomescape-monkey: cannot make " << opt.outDir << "\n";
    return 2;
  }

  // Every game of the run keeps its data folder under one folder of the run's own, removed at the end.
  std::string base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
  std::string tmp = base + "/roomescape-monkey-XXXXXX";
  if (!::mkdtemp(tmp.data())) {
    std::cerr << "roomescape-monkey: cannot make a folder under " << base << "\n";
    return 2;
  }
  ::setenv("TMPDIR", tmp.c_str(), 1);

  if (!toShrink.empty()) return shrinkFile(toShrink, opt, tmp);

  monkey::Report r;
  try {
    r = monkey::run(opt, std::cout);
  } catch (const std::exception& e) {
    std::cerr << "roomescape-monkey: " << e.what() << "\n";
    ::nftw(tmp.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    return 2;
  }
  ::nftw(tmp.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);

  std::cout << "monkey: seed " << opt.seed << ", " << r.events << " events (" << r.inputs << " of them input) in "
            << r.trials << " trials, " << static_cast<int>(r.seconds)
            << " s: " << static_cast<int64_t>(r.events / std::max(r.seconds, 1e-9)) << " events/s with " << opt.jobs
            << (opt.jobs == 1 ? " job" : " jobs");
  if (r.playSeconds > 0)
    std::cout << ", " << static_cast<int64_t>(r.events / r.playSeconds) << " events/s per process in play";
  if (r.shrinkSeconds > 0) std::cout << "; " << static_cast<int>(r.shrinkSeconds) << " process-s spent shrinking";
  std::cout << "\nmonkey: " << r.breaches << " breaches, " << r.findings.size() << " distinct; " << r.quits
            << " trials quit by the player, " << r.refused << " lines refused\n";
  std::cout << "monkey: " << static_cast<int64_t>(r.virtualSeconds / 60)
            << " minutes of play on the game clock; trials that saw";
  for (size_t i = 0; i < r.reached.size(); ++i)
    std::cout << (i ? ", " : " ") << r.reached[i].first << " " << r.reached[i].second;
  std::cout << "\n";
  for (const auto& n : r.notes) std::cout << "monkey: note: " << n << "\n";
  for (const auto& f : r.findings) {
    std::cout << "\nbreach " << f.kind << " (seen " << f.seen << " times)\n  " << f.invariant << ": " << f.detail
              << "\n";
    if (!f.file.empty()) std::cout << "  script: " << f.file << "\n";
    std::cout << "  shortest script (" << f.script.size() << " lines):\n";
    for (const auto& l : f.script) std::cout << "    " << l << "\n";
  }
  // A run that could not play, or whose checkpoints would not replay, has not shown the game sound.
  if (r.errors > 0 || r.events == 0) {
    std::cout << "monkey: the run could not play as asked (" << r.errors << " checkpoint replays failed)\n";
    return 1;
  }
  return r.findings.empty() && r.breaches == 0 ? 0 : 1;
}
