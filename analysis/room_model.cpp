// The room model built from the game's tables: one fact per progress field, one move per thing the
// tables let the player do (see room_model.h for the abstraction).
#include "analysis/room_model.h"

#include <algorithm>
#include <bit>
#include <map>
#include <random>
#include <set>

#include "analysis/coded_rules.h"
#include "inventory/catalogue.h"
#include "inventory/counted_ops.h"
#include "inventory/counted_sets.h"
#include "inventory/drop.h"
#include "inventory/use_rules.h"
#include "props/pickups.h"
#include "props/prop_table.h"
#include "props/root_ops.h"
#include "puzzles/dial_locks.h"
#include "puzzles/gem_puzzle.h"
#include "puzzles/panel_pages.h"
#include "world/hotspots.h"
#include "world/pickups.h"
#include "world/scene_contents.h"
#include "world/scenes.h"

namespace analysis::room {

using S = game::MyVarStore;

// ---- Bits ----

int Bits::count() const {
  int n = 0;
  for (auto x : w) n += std::popcount(x);
  return n;
}

// Each word is folded in after the running hash has been shifted and multiplied, so the same
// pattern in a different word gives a different hash. The final shift brings high bits down into
// the low ones, which also survive where size_t is narrower than 64 bits.
size_t Bits::hash() const {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (auto x : w) {
    h ^= x + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
  }
  return static_cast<size_t>(h ^ (h >> 33));
}

// The numbers come out in ascending order, which describe and the places of a set rely on for a
// steady order. A word 1 holding binary 101 gives 64 and 66: x & (x - 1) clears the lowest set bit
// after countr_zero has read its place.
std::vector<int> Bits::list() const {
  std::vector<int> out;
  for (int k = 0; k < kWords; ++k)
    for (uint64_t x = w[k]; x; x &= x - 1) out.push_back(k * 64 + std::countr_zero(x));
  return out;
}

// The builder also compares two places by this text when it looks for competing use rules, so
// different places must keep different texts.
std::string Where::text() const {
  switch (kind) {
    case Anywhere:
      return "anywhere";
    case Wide:
    case CloseUp:
      return scene;
    case Page:
      return "page " + std::to_string(page);
  }
  return "";
}

// ---- Model ----

int Model::factOf(const std::string& name) const {
  // The first fact with the name wins; -1 when there is none, so the result must be tested before
  // it is used as an index.
  for (size_t i = 0; i < facts.size(); ++i)
    if (facts[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string Model::describe(const Bits& b) const {
  std::string out;
  for (int i : b.list()) {
    if (!out.empty()) out += ", ";
    // A bit beyond the known facts is printed as its number, such as "#130", instead of reading
    // past the list.
    out += i < static_cast<int>(facts.size()) ? facts[static_cast<size_t>(i)].name : "#" + std::to_string(i);
  }
  return out.empty() ? "nothing" : out;
}

// Only facts backed by a store field can be read back: the exit and the lost facts have none and
// stay clear here. A marker counts as set at exactly 1, so any other value reads as not set.
Bits Model::fromStore(const S& v) const {
  Bits b;
  for (const auto& [i, f] : flagFields)
    if (v.*f) b.set(i);
  for (const auto& [i, f] : markerFields)
    if (v.*f == 1) b.set(i);
  return b;
}

// The way back from a state to a store, used to put the game's own tests to a made-up state. Facts
// without a field match neither get_if and are dropped, and store fields that are no facts keep
// their initial values.
S Model::toStore(const Bits& s) const {
  S v;
  for (size_t i = 0; i < facts.size(); ++i) {
    const auto& f = facts[i].field;
    if (auto* p = std::get_if<bool S::*>(&f)) v.** p = s.test(static_cast<int>(i));
    if (auto* p = std::get_if<int S::*>(&f)) v.** p = s.test(static_cast<int>(i)) ? 1 : 0;
  }
  // The counters of the sets are not facts, so they are worked out from the state; a game test
  // that reads a counter then sees a value that agrees with the pieces and places.
  for (size_t k = 0; k < sets.size(); ++k) v.*(sets[k].count) = count(s, static_cast<int>(k));
  return v;
}

// Every piece picked up in the game so far, less the lost ones, whether or not it has been placed
// since: three markers set and one lost fact give 2.
int Model::picked(const Bits& s, int set) const {
  const SetFacts& f = sets[static_cast<size_t>(set)];
  int n = 0;
  for (int p : f.pieces) n += s.test(p);
  for (int p : f.lostPieces) n -= s.test(p);
  return n;
}

int Model::placed(const Bits& s, int set) const {
  int n = 0;
  for (int p : sets[static_cast<size_t>(set)].places) n += s.test(p);
  return n;
}

// A one-off item is in the bar when it was taken, is not lost and no entry of usedUp holds in
// full. The entries are alternatives, while the facts inside one entry must all be set before it
// takes the item away. Numbers outside 1 to 42 are answered with false before the item table is
// indexed.
bool Model::carried(const Bits& s, int item) const {
  if (item < 1 || item > 42) return false;
  const ItemFacts& it = items[static_cast<size_t>(item)];
  if (it.set >= 0) return count(s, it.set) > 0;
  if (it.taken < 0 || !s.test(it.taken) || (it.lost >= 0 && s.test(it.lost))) return false;
  for (const Bits& u : it.usedUp)
    if (s.contains(u)) return false;
  return true;
}

// A block forbids the move only when all of its facts are set; one such block is enough. The
// counts are held against picked, so pieces already placed still count towards atLeast.
bool Model::guardHolds(const Move& m, const Bits& s) const {
  if (!s.contains(m.need)) return false;
  for (const Bits& b : m.blocks)
    if (s.contains(b)) return false;
  for (const CountNeed& c : m.counts)
    if (picked(s, c.set) < c.atLeast) return false;
  return true;
}

// A move whose effect is already part of the state would lead back to the same state, so it is not
// offered.
bool Model::enabled(const Move& m, const Bits& s) const {
  return !s.contains(m.effect) && guardHolds(m, s);
}

// Finds the flags a test needs by clearing them one at a time from a store with everything set.
// For "a and b" among a, b and c, clearing a or b turns the test false and clearing c does not, so
// out becomes {a, b}. The value of out means something only when the function returns true.
bool conjunctionOf(const Model& m, const std::function<bool(const S&)>& pred, Bits& out) {
  Bits all;
  for (size_t i = 0; i < m.facts.size(); ++i)
    if (!std::holds_alternative<std::monostate>(m.facts[i].field)) all.set(static_cast<int>(i));
  out = Bits{};
  // A test that fails with every fact set wants something to be false, and that cannot be written
  // as a conjunction of set flags.
  if (!pred(m.toStore(all))) return false;
  for (int i : all.list()) {
    Bits less = all;
    less.reset(i);
    if (!pred(m.toStore(less))) out.set(i);
  }
  // An "a or b" test is caught here: clearing either one leaves it true, so out is empty, and the
  // test then fails on the empty store.
  if (!pred(m.toStore(out))) return false;
  // The fixed seed gives the same samples on each run, so a table gets the same verdict every
  // time. The samples are a check on the shape and not a proof of it.
  std::mt19937_64 rng(0x5eed);
  for (int trial = 0; trial < 512; ++trial) {
    Bits v;
    for (int i : all.list())
      if (rng() & 1) v.set(i);
    // Half the samples hold the conjunction, so both answers are tried.
    if (trial & 1) v |= out;
    if (pred(m.toStore(v)) != v.contains(out)) return false;
  }
  return true;
}

namespace {

// The dialog and play-state flags halt the clock and the ad countdown; they are no progress.
const std::vector<bool S::*>& notProgress() {
  static const std::vector<bool S::*> v = {&S::yes_Clicked, &S::no_Clicked, &S::screenDismiss,
                                           &S::monopen,     &S::monVal,     &S::Hint_clicked};
  return v;
}

// The prop rows by kind: the ones registered for a running game, or else the same rows as the prop
// and puzzle folders register them (their row functions), so the model needs no game to be built.
const props::PropRow* propRow(std::string_view kind) {
  if (const props::PropRow* r = props::rowByKind(kind)) return r;
  // Built once, when a kind is first missing from the registered rows, and not changed afterwards.
  // The pointers handed out therefore stay good, which matters because Placed keeps them for the
  // whole build.
  static const std::vector<props::PropRow> rows = [] {
    std::vector<props::PropRow> v;
    for (auto* family : {&props::socketRows, &props::revealRows, &props::twoPhaseRows})
      for (auto& row : (*family)()) v.push_back(std::move(row));
    for (const auto& lock : puzzles::lockRows()) v.push_back(puzzles::lockPropRow(lock));
    v.push_back(puzzles::gemPuzzleRow());
    return v;
  }();
  for (const auto& r : rows)
    if (r.kind == kind) return &r;
  return nullptr;
}

// The guard of a move in pieces, added up as the builder goes.
struct Guard {
  Bits need;
  // Each entry is a conjunction of its own; the guard fails as soon as one of them holds in full.
  std::vector<Bits> blocks;
  std::vector<CountNeed> counts;
  bool impossible = false;
  // The sum holds exactly when both guards hold. Once impossible is set, no later addition clears
  // it, so a builder step can go on adding and leave the verdict to addMove.
  Guard& operator+=(const Guard& o) {
    need |= o.need;
    blocks.insert(blocks.end(), o.blocks.begin(), o.blocks.end());
    counts.insert(counts.end(), o.counts.begin(), o.counts.end());
    impossible = impossible || o.impossible;
    return *this;
  }
};

class Builder {
 public:
  explicit Builder(Model& m) : m_(m) {}

  // The order matters. The fields must be facts before anything looks them up, and the sets must
  // be known before hotspots turns states into stores with counters. Hotspots and placed props
  // come before the steps that ask reach and door, and itemsLeaving has to finish before a guard
  // copies an item's usedUp.
  void build() {
    facts();
    sets();
    hotspots();
    placedProps();
    itemsLeaving();
    entries();
    loosePickups();
    props();
    useRules();
    groups();
    counted();
    locks();
    gemBoard();
    checkRemovals();
  }

 private:
  Model& m_;
  struct Placed {
    Where where;
    std::string instance;
    const props::PropRow* row;
  };
  std::vector<Placed> placed_;
  std::map<std::string, Guard> closeUp_;  // the arming test of each close-up's hotspot
  int lostBase_ = -1;

  // Trouble in the tables is collected and the build goes on, so one run can report many
  // disagreements and still return a model.
  void problem(std::string p) { m_.problems.push_back(std::move(p)); }

  // A fact's number is its position in the list, and moves, sets and items store that number, so
  // facts may be appended but not reordered or removed. The two side lists are filled in the same
  // step because fromStore reads them instead of facts.
  int add(std::string name, decltype(Fact::field) field = {}) {
    int i = static_cast<int>(m_.facts.size());
    if (auto* p = std::get_if<bool S::*>(&field)) m_.flagFields.push_back({i, *p});
    if (auto* p = std::get_if<int S::*>(&field)) m_.markerFields.push_back({i, *p});
    m_.facts.push_back({std::move(name), field});
    return i;
  }
  // Returns -1 for a field that is no fact, such as the flags of notProgress.
  int fact(bool S::*f) const {
    for (size_t i = 0; i < m_.facts.size(); ++i)
      if (auto* p = std::get_if<bool S::*>(&m_.facts[i].field); p && *p == f) return static_cast<int>(i);
    return -1;
  }
  int fact(int S::*f) const {
    for (size_t i = 0; i < m_.facts.size(); ++i)
      if (auto* p = std::get_if<int S::*>(&m_.facts[i].field); p && *p == f) return static_cast<int>(i);
    return -1;
  }
  template <class F>
  Bits bits(const std::vector<F>& flags) const {
    // A field that is no fact is left out silently; where this empties an effect, addMove reports
    // it.
    Bits b;
    for (auto f : flags)
      if (int i = fact(f); i >= 0) b.set(i);
    return b;
  }
  // A missing fact (-1) gives the empty set rather than a bad bit number.
  static Bits one(int i) {
    Bits b;
    if (i >= 0) b.set(i);
    return b;
  }
  const char* nameOf(int i) const { return m_.facts[static_cast<size_t>(i)].name.c_str(); }

  // ---- facts ----
  void facts() {
    // Recognises the counters of the counted sets. They follow from the pieces and places, so
    // keeping them as facts as well would let a state contradict itself.
    auto counter = [](int S::*f) {
      for (const auto& s : inventory::countedSets())
        if (s.count == f) return true;
      return false;
    };
    for (const auto& f : S::fields()) {
      if (auto* p = std::get_if<bool S::*>(&f.member)) {
        if (std::find(notProgress().begin(), notProgress().end(), *p) == notProgress().end()) add(f.name, *p);
      } else if (auto* q = std::get_if<int S::*>(&f.member)) {
        if (!counter(*q)) add(f.name, *q);
      }
    }
    // Neither this fact nor the lost ones below has a store field. The exit fact is set by the use
    // rule that writes no flag; the lost facts are set by no move built here and act as blocks on
    // carrying the item.
    m_.exitFact = add("exit door open");
    lostBase_ = static_cast<int>(m_.facts.size());
    for (int n = 1; n <= inventory::kItemCount; ++n)
      m_.items[static_cast<size_t>(n)].lost = add("item " + std::to_string(n) + " lost");
    if (static_cast<int>(m_.facts.size()) > Bits::kWords * 64) problem("too many facts for a state");
  }

  void sets() {
    for (const auto& s : inventory::countedSets()) {
      SetFacts f{.item = s.item, .name = s.name, .count = s.count};
      // Going through Bits sorts the places by fact number and drops doubles, so the order of the
      // table is not kept.
      f.places = bits(s.places).list();
      if (s.group) f.group = fact(s.group);
      // The pieces of a set: the markers its pickups set (in the scenes and inside props).
      for (const auto& l : world::loosePickups())
        if (l.item == s.item && l.piece) f.pieces.push_back(fact(l.piece));
      for (const auto& p : props::propPieces())
        if (p.set == s.item) f.pieces.push_back(fact(p.piece));
      // Sorting comes first because unique drops only neighbouring doubles; a marker listed both
      // for a scene and for a prop must count as one piece.
      std::sort(f.pieces.begin(), f.pieces.end());
      f.pieces.erase(std::unique(f.pieces.begin(), f.pieces.end()), f.pieces.end());
      if (f.pieces.size() != f.places.size())
        problem(std::string("set ") + s.name + ": " + std::to_string(f.pieces.size()) + " pieces for " +
                std::to_string(f.places.size()) + " places");
      // There is one lost fact for each piece, so the loss can reach the whole set. picked just
      // subtracts them, so they say how many pieces are gone and not which.
      for (size_t k = 0; k < f.pieces.size(); ++k)
        f.lostPieces.push_back(add(std::string("a ") + s.name + " piece lost (" + std::to_string(k + 1) + ")"));
      // The index has to be taken before the push that fills it. From here on the item is treated
      // as counted: itemsLeaving skips it and carriedGuard asks for a number of pieces instead of
      // a taken flag.
      m_.items[static_cast<size_t>(s.item)].set = static_cast<int>(m_.sets.size());
      m_.sets.push_back(std::move(f));
    }
    // Tested again because the lost pieces have added facts since the first test.
    if (static_cast<int>(m_.facts.size()) > Bits::kWords * 64) problem("too many facts for a state");
  }

  // ---- where ----
  void hotspots() {
    for (const auto& h : world::hotspots()) {
      Guard g;
      Bits spent;
      if (h.spent) {
        if (!conjunctionOf(m_, h.spent, spent)) {
          problem("hotspot mv" + std::to_string(h.n) + ": its spent test is not a conjunction of flags");
          g.impossible = true;
        } else {
          g.blocks.push_back(spent);
        }
      }
      // The arming test beyond the spent test (mv21 needs the ladder standing): the facts that, each
      // alone, arm a hotspot that the empty store leaves unarmed.
      auto armed = [&h](const S& v) { return world::armedOnEntry(h, v); };
      // If the empty store already arms the hotspot, need stays empty. A hotspot that wants two
      // facts together is armed by neither alone, so need is empty there too, and the sampling
      // below then finds the mismatch.
      S zero;
      if (!armed(zero)) {
        for (size_t i = 0; i < m_.facts.size(); ++i) {
          if (std::holds_alternative<std::monostate>(m_.facts[i].field)) continue;
          if (armed(m_.toStore(one(static_cast<int>(i))))) g.need.set(static_cast<int>(i));
        }
      }
      // The whole arming test must be "need, and not spent".
      std::mt19937_64 rng(static_cast<uint64_t>(h.n));
      for (int trial = 0; trial < 256 && !g.impossible; ++trial) {
        Bits v;
        for (size_t i = 0; i < m_.facts.size(); ++i)
          if (!std::holds_alternative<std::monostate>(m_.facts[i].field) && (rng() % 3 == 0))
            v.set(static_cast<int>(i));
        // A random state seldom holds all of need, so every second sample is given it; otherwise
        // the armed side would hardly be tried.
        if (trial & 1) v |= g.need;
        // At most one block exists at this point, the spent test, so looking at the first entry is
        // enough.
        bool model = v.contains(g.need) && (g.blocks.empty() || !v.contains(g.blocks[0]));
        if (armed(m_.toStore(v)) != model) {
          problem("hotspot mv" + std::to_string(h.n) + ": its arming test is not 'need, and not spent'");
          g.impossible = true;
        }
      }
      if (closeUp_.count(std::string(h.opens))) problem("two hotspots open " + std::string(h.opens));
      // With two hotspots for one close-up the later guard replaces the earlier one, after the
      // problem has been noted.
      closeUp_[std::string(h.opens)] = g;
    }
    for (const auto& s : world::scenes())
      if (s.kind == world::SceneKind::CloseUp && !closeUp_.count(std::string(s.label)))
        problem("no hotspot opens " + std::string(s.label));
  }

  // A label that is not a wide scene is taken for a close-up, even an unknown one; reach then
  // finds no hotspot for it and makes the guard impossible.
  Where whereOfScene(std::string_view scene) const {
    Where w;
    w.kind = world::isWide(scene) ? Where::Wide : Where::CloseUp;
    w.scene = std::string(scene);
    return w;
  }

  // The item is in the bar: taken (or enough pieces) and not used up, and not lost.
  Guard carriedGuard(int item, int pieces = 1) {
    Guard g;
    if (item < 1 || item > 42) {
      g.impossible = true;
      return g;
    }
    const ItemFacts& it = m_.items[static_cast<size_t>(item)];
    if (it.set >= 0) {
      // A counted item has no taken or used-up facts to test; the number of pieces picked stands
      // for all of that.
      g.counts.push_back({it.set, pieces});
      return g;
    }
    if (it.taken < 0) {
      g.impossible = true;
      return g;
    }
    g.need.set(it.taken);
    g.blocks.push_back(one(it.lost));
    // The entries are copied as they are now, so one added to the item later would not reach
    // guards already made.
    for (const Bits& u : it.usedUp) g.blocks.push_back(u);
    return g;
  }

  // What it takes to stand at a place: a close-up asks for its hotspot's guard and a page for
  // carrying the item it belongs to. Wide scenes and "anywhere" ask for nothing, and a place that
  // no table opens is impossible.
  Guard reach(const Where& w) {
    switch (w.kind) {
      case Where::CloseUp: {
        auto it = closeUp_.find(w.scene);
        if (it == closeUp_.end()) {
          Guard g;
          g.impossible = true;
          return g;
        }
        return it->second;
      }
      case Where::Page:
        for (const auto& p : puzzles::pageRows())
          if (p.frame == w.page) return carriedGuard(p.item);
        {
          Guard g;
          g.impossible = true;
          return g;
        }
      default:
        return {};
    }
  }

  // ---- props ----
  void placedProps() {
    for (const auto& p : world::closeUpProps()) {
      const props::PropRow* row = propRow(p.kind);
      if (!row) {
        // The prop is left out after this, and with it the moves it would have offered.
        problem("no prop row for " + std::string(p.kind) + " in " + std::string(p.scene));
        continue;
      }
      placed_.push_back({whereOfScene(p.scene), std::string(p.instance), row});
    }
    for (const auto& p : puzzles::pageRows()) {
      const props::PropRow* row = propRow(p.kind);
      if (!row) {
        problem("no prop row for " + std::string(p.kind) + " on page " + std::to_string(p.frame));
        continue;
      }
      Where w;
      w.kind = Where::Page;
      w.page = p.frame;
      placed_.push_back({w, std::string(p.instance), row});
    }
  }

  // Returns a pointer into placed_, which stays valid because nothing is added to that list after
  // placedProps.
  const Placed* door(const Where& w) const {
    for (const auto& p : placed_)
      if (p.instance == "door" && p.where.kind == w.kind && p.where.scene == w.scene && p.where.page == w.page)
        return &p;
    return nullptr;
  }

  // The prop rests on rest r: every earlier rest's test held, and r's own does not (r is not last).
  Guard atRest(const props::PropRow& row, size_t r) const {
    // With rests waiting for {a}, {b} and nothing, rest 1 gives need a and block {b}: a has moved
    // the prop on from rest 0, and b would move it on again. The last rest, or one that waits for
    // nothing, gets no block.
    Guard g;
    for (size_t i = 0; i < r; ++i) {
      if (row.rests[i].next.empty() || row.rests[i].playsOn) g.impossible = true;  // never passes on
      g.need |= bits(row.rests[i].next);
    }
    if (r + 1 < row.rests.size() && !row.rests[r].next.empty()) g.blocks.push_back(bits(row.rests[r].next));
    return g;
  }

  void addMove(Move::Kind kind, std::string text, const Where& w, Guard g, Bits effect, int item = 0, int rule = 0) {
    // The way to the place is added here for all kinds of move, so callers pass only what the
    // thing itself asks for.
    g += reach(w);
    if (g.impossible) {
      problem("cannot be made: " + text);
      return;
    }
    // An effect is empty when its field is no fact. Such a move could never change a state, so it
    // is reported and dropped.
    if (effect.empty()) {
      problem("does nothing: " + text);
      return;
    }
    Move mv;
    mv.kind = kind;
    mv.text = std::move(text);
    mv.where = w;
    mv.rule = rule;
    mv.item = item;
    mv.need = g.need;
    mv.blocks = std::move(g.blocks);
    mv.counts = std::move(g.counts);
    mv.effect = effect;
    m_.moves.push_back(std::move(mv));
  }

  // One-off items: the taken flag; how each leaves the bar again comes from the use rules, the
  // tool doors and the removal rows.
  void itemsLeaving() {
    for (int n = 1; n <= inventory::kItemCount; ++n) {
      ItemFacts& it = m_.items[static_cast<size_t>(n)];
      if (it.set >= 0) continue;
      if (const auto* p = props::pickupById(n)) it.taken = fact(p->taken);
      if (it.taken < 0) problem("item " + std::to_string(n) + " has no taken flag");
    }
    // A kept tool leaves only when all the doors it serves are done, so their flags are gathered
    // into one entry per item. With doors writing a and b the entry is {a, b}, while two consuming
    // rules would give two entries, either of which is enough.
    std::map<int, Bits> tools;
    for (const auto& r : inventory::useRules()) {
      ItemFacts& it = m_.items[static_cast<size_t>(r.item)];
      if (it.set >= 0) continue;
      // A consuming rule without a flag is the one that opens the exit, so the exit fact stands in
      // for it.
      if (r.kind == inventory::UseKind::Consume) it.usedUp.push_back(r.sets ? one(fact(r.sets)) : one(m_.exitFact));
      if (r.kind == inventory::UseKind::Keep) {
        const props::PropRow* row = keptDoor(r);
        if (row && row->tool.flag) tools[r.item].set(fact(row->tool.flag));
      }
    }
    for (auto& [item, flags] : tools) m_.items[static_cast<size_t>(item)].usedUp.push_back(flags);
    for (const auto& rr : removalRows()) {
      Bits when = bits(rr.when) | bits(rr.whenPieces);
      m_.items[static_cast<size_t>(rr.item)].usedUp.push_back(when);
    }
    for (int n = 1; n <= inventory::kItemCount; ++n) {
      const ItemFacts& it = m_.items[static_cast<size_t>(n)];
      if (it.set < 0 && it.usedUp.empty()) problem("item " + std::to_string(n) + " never leaves the bar");
    }
  }

  const props::PropRow* keptDoor(const inventory::UseRule& r) const {
    const Placed* d = door(ruleWhere(r));
    return d ? d->row : nullptr;
  }

  // A rule with a scene belongs to that scene; panelFrame is read only when there is none.
  Where ruleWhere(const inventory::UseRule& r) const {
    if (r.scene) return whereOfScene(r.scene);
    Where w;
    w.kind = Where::Page;
    w.page = r.panelFrame;
    return w;
  }

  void entries() {
    for (const auto& e : entryRows()) {
      // Tested before whereOfScene, which would take an unknown label for a close-up.
      if (!world::sceneRow(e.scene)) {
        problem(std::string("entry row for an unknown scene ") + e.scene);
        continue;
      }
      int f = fact(e.sets);
      addMove(Move::Enter, std::string("enter ") + e.scene + " (" + nameOf(f) + ")", whereOfScene(e.scene), {}, one(f));
    }
  }

  void loosePickups() {
    for (const auto& l : world::loosePickups()) {
      // A row with a piece marker sets that marker and its taken flag is not looked at.
      int f = l.piece ? fact(l.piece) : fact(l.taken);
      addMove(Move::Pickup,
              "take " + std::string(l.name) + " (item " + std::to_string(l.item) + ") in " + std::string(l.scene),
              whereOfScene(l.scene), {}, one(f), l.item);
    }
  }

  void props() {
    for (const auto& p : placed_) {
      const props::PropRow& row = *p.row;
      // A tap or an offer is tied to the rest it is listed under, so atRest keeps it closed until
      // the prop gets there and closes it again once the prop moves on.
      for (size_t r = 0; r < row.rests.size(); ++r) {
        const props::Rest& rest = row.rests[r];
        if (!rest.tap.child.empty())
          addMove(Move::Tap, "tap " + rest.tap.child + " of " + row.kind + " in " + p.where.text(), p.where,
                  atRest(row, r), one(fact(rest.tap.flag)));
        for (const auto& o : rest.offers) {
          // The child's name is looked up among the one-off items first and then among the set
          // pieces, so a name found in both would count as the one-off item.
          if (const auto* item = props::pickupByChild(o.child)) {
            addMove(Move::Pickup,
                    "take " + o.child + " (item " + std::to_string(item->id) + ") from " + row.kind + " in " +
                        p.where.text(),
                    p.where, atRest(row, r), one(fact(item->taken)), item->id);
          } else if (const auto* piece = props::pieceByChild(o.child)) {
            addMove(Move::Pickup,
                    "take " + o.child + " (item " + std::to_string(piece->set) + ") from " + row.kind + " in " +
                        p.where.text(),
                    p.where, atRest(row, r), one(fact(piece->piece)), piece->set);
          } else {
            problem(row.kind + " offers " + o.child + ", which no pickup table lists");
          }
        }
      }
    }
  }

  // ---- use rules ----
  void useRules() {
    const auto rules = inventory::useRules();
    int exits = 0;
    for (size_t k = 0; k < rules.size(); ++k) {
      const inventory::UseRule& r = rules[k];
      Where w = ruleWhere(r);
      std::string text = "rule " + std::to_string(r.n) + ": item " + std::to_string(r.item) + " on " +
                         (r.target == inventory::UseTarget::RootHit ? "hit" : "door") + " in " + w.text();
      Guard g;
      // The first rule that holds fires: an earlier rule for the same item in the same place must
      // fail, which for the counted places is "its place is taken already".
      int pieces = 1;
      // With three rules for one set in one place, the third needs the first two places filled and
      // pieces becomes 3. Three must be asked for because picked still includes the two already
      // placed. The places therefore fill in the order of the rules.
      for (size_t j = 0; j < k; ++j) {
        const inventory::UseRule& e = rules[j];
        if (e.item != r.item || !(ruleWhere(e).text() == w.text())) continue;
        if (e.unset && r.unset) {
          g.need.set(fact(e.unset));
          ++pieces;
        } else {
          // Noted as a problem, but the move is still built without a guard against the earlier
          // rule.
          problem("rules " + std::to_string(e.n) + " and " + std::to_string(r.n) + " compete for item " +
                  std::to_string(r.item) + " in " + w.text());
        }
      }
      g += carriedGuard(r.item, pieces);
      const Placed* d = door(w);
      // A rule that passes the test below with needsDoor set has a door, which is why d is used
      // further down without another test.
      bool needsDoor = r.doorFrame != 0 || r.doorLabel || r.part || r.kind == inventory::UseKind::Keep;
      if (needsDoor && !d) {
        problem(text + ": no prop stands as `door` there");
        continue;
      }
      int restAt = -1;
      if (r.doorFrame != 0 || r.doorLabel) {
        int frame = r.doorFrame;
        if (r.doorLabel) {
          std::string label = r.doorLabel;
          // The label "a3" is taken as the prop's frame count; other labels are looked up in the
          // row, and an unknown one becomes -1.
          frame = label == "a3" ? d->row->frames : (d->row->labels.count(label) ? d->row->labels.at(label) : -1);
        }
        for (size_t i = 0; i < d->row->rests.size(); ++i)
          if (d->row->rests[i].frame == frame) restAt = static_cast<int>(i);
        if (restAt < 0) {
          problem(text + ": the door never rests on that frame");
          continue;
        }
        g += atRest(*d->row, static_cast<size_t>(restAt));
      }
      if (r.part && !partGuard(r, *d->row, restAt, g)) {
        problem(text + ": its part " + r.part + " is not one the analysis knows");
        continue;
      }
      // The place must still be empty, so its own flag blocks the rule once it is set.
      if (r.unset) g.blocks.push_back(one(fact(r.unset)));
      Bits effect;
      // The flag comes from the door and not from the rule. The item stays in the bar until the
      // entry made for it in itemsLeaving holds.
      if (r.kind == inventory::UseKind::Keep) {
        if (!d->row->tool.flag) {
          problem(text + ": a kept tool on a door that writes no flag");
          continue;
        }
        effect = one(fact(d->row->tool.flag));
      } else if (r.sets) {
        effect = one(fact(r.sets));
      } else {
        effect = one(m_.exitFact);  // the key: the exit door plays its way to the end screen
        ++exits;
      }
      addMove(Move::Use, text, w, g, effect, r.item, r.n);
    }
    // The end can be reached through the exit fact alone, so no rule or several rules setting it
    // means the tables are not read as expected.
    if (exits != 1) problem(std::to_string(exits) + " rules open the exit");
  }

  // The door's child a rule addresses: a picture of one rest (shown by its flag), or a socket (idle while its
  // flag is false).
  bool partGuard(const inventory::UseRule& r, const props::PropRow& row, int restAt, Guard& g) {
    for (size_t i = 0; i < row.rests.size(); ++i)
      for (const auto& pic : row.rests[i].pictures) {
        if (pic.child != r.part) continue;
        // The picture belongs to rest i, so a rule that names another rest can never find it;
        // addMove reports the move.
        if (restAt >= 0 && restAt != static_cast<int>(i)) g.impossible = true;
        // A rule that names no rest takes the rest of its picture.
        if (restAt < 0) g += atRest(row, i);
        // Other values of partIs add nothing beyond the rest itself.
        if (r.partIs == inventory::PartIs::Hidden) {
          g.blocks.push_back(one(fact(pic.flag)));
          if (!row.rests[i].picturesDone.empty()) g.blocks.push_back(bits(row.rests[i].picturesDone));
        }
        return true;
      }
    for (const auto& part : row.parts) {
      if (part.name != r.part) continue;
      const props::PropRow* socket = propRow(part.kind);
      if (!socket || socket->rests.empty() || part.from != 1 || part.to != 0) return false;
      if (r.partIs == inventory::PartIs::Hidden) return false;
      // An idle socket has not yet passed its first rest, so the flags that rest waits for form
      // the block.
      if (r.partIs == inventory::PartIs::Idle) g.blocks.push_back(bits(socket->rests[0].next));
      return true;
    }
    return false;
  }

  // ---- completions ----
  void groups() {
    for (const auto& gr : inventory::groups()) {
      Guard g;
      g.need = bits(gr.places);
      int flag = fact(gr.group);
      addMove(Move::Complete, std::string("group ") + nameOf(flag) + " completes in " + gr.scene,
              whereOfScene(gr.scene), g, one(flag));
      // The door of the scene must open on the group (its rest waits for the group flag, or for the
      // places themselves).
      const Placed* d = door(whereOfScene(gr.scene));
      // Without a door the loop below runs over an empty list, so a missing door is reported by
      // the same message.
      bool found = false;
      for (const auto& rest : d ? d->row->rests : std::vector<props::Rest>{})
        found = found || bits(rest.next) == one(flag) || bits(rest.next) == bits(gr.places);
      if (!found)
        problem(std::string("group ") + nameOf(flag) + ": no rest of the door in " + gr.scene + " waits for it");
    }
  }

  void counted() {
    for (const SetFacts& s : m_.sets) {
      // A set without a group flag has no completion to model.
      if (s.group < 0) continue;
      Guard g;
      for (int p : s.places) g.need.set(p);
      // The completion runs 100 ms after the last placement wherever the player is by then.
      addMove(Move::Complete, "set " + s.name + " completes (" + nameOf(s.group) + ")", {}, g, one(s.group));
      const auto* ops = inventory::countedOpsOf(s.item);
      const Placed* d = ops ? door(whereOfScene(ops->scene)) : nullptr;
      // A missing door matters only where the operations name "door" as the holder.
      if (!ops || (!d && std::string(ops->holder) == "door")) problem("set " + s.name + ": no prop to open");
    }
  }

  // ---- puzzles ----
  void locks() {
    for (const auto& lock : puzzles::lockRows()) {
      const props::PropRow* row = propRow("DialLockProp." + lock.name);
      // Three rests are asked for so that rest 1 exists and is not the last; atRest adds the "not
      // solved yet" block only for a rest with another after it.
      if (!row || row->rests.size() < 3) {
        problem("no prop row for the " + lock.name + " lock");
        continue;
      }
      // Dials only move forward from face 1: each solving face must be one a dial can show.
      bool settable =
          std::all_of(lock.faces.begin(), lock.faces.end(), [](int f) { return f >= 1 && f <= puzzles::kDialFaces; });
      if (!settable) {
        problem("the " + lock.name + " lock has a solving face no dial shows");
        continue;
      }
      if (bits(row->rests[1].next) != one(fact(lock.solved)))
        problem("the " + lock.name + " lock's dial face does not wait for its solved flag");
      Guard g = atRest(*row, 1);  // the dial face: the cover open, not solved yet
      // The clue is required on top of what the prop asks, so the model does not solve a lock by
      // chance before its clue has been found.
      g.need |= bits(lock.clue);
      addMove(Move::Solve, "solve the " + lock.name + " lock in " + lock.scene, whereOfScene(lock.scene), g,
              one(fact(lock.solved)));
    }
  }

  void gemBoard() {
    const props::PropRow* row = propRow("GemPuzzleProp");
    const world::PropRow* at = nullptr;
    for (const auto& p : world::closeUpProps())
      if (p.kind == "GemPuzzleProp") at = &p;
    // Rest 2 must have a rest after it for atRest to block a second solving, and it must wait for
    // a single flag, which becomes the effect of the move.
    if (!row || !at || row->rests.size() < 4 || row->rests[2].next.size() != 1) {
      problem("no gem board to solve");
      return;
    }
    if (!gemSolvable()) {
      problem("the gem board cannot be solved from its start arrangement");
      return;
    }
    // Rest 2 is the board (the prop plays on from its movement once solved).
    addMove(Move::Solve, "solve the gem board in " + std::string(at->scene), whereOfScene(at->scene), atRest(*row, 2),
            bits(row->rests[2].next));
  }

  // A breadth-first search over the board's arrangements, with the rotors as the prop turns them.
  static bool gemSolvable() {
    namespace gem = puzzles::gem;
    using Faces = std::array<int, gem::kPieces + 1>;
    // Pieces count from 1. Slot 0 stays 0 in both arrangements, so it does not disturb the
    // comparison with the goal.
    Faces start{}, goal{};
    for (int n = 1; n <= gem::kPieces; ++n) start[static_cast<size_t>(n)] = gem::numArr[static_cast<size_t>(n)];
    for (int n = 1; n <= gem::kPieces; ++n) goal[static_cast<size_t>(n)] = gem::crctArr[static_cast<size_t>(n)];
    std::set<Faces> seen{start};
    std::vector<Faces> todo{start};
    while (!todo.empty()) {
      // The newest arrangement is taken first. The order does not affect the answer, because the
      // question is whether the goal can be reached and not in how many turns.
      Faces f = todo.back();
      todo.pop_back();
      if (f == goal) return true;
      for (int k = 1; k <= gem::kRotors; ++k) {
        // The turn reads from f and writes to a copy. Written in place, the second of the three
        // moves could read a face the first had just replaced.
        Faces next = f;
        for (size_t j = 1; j <= 3; ++j)
          next[static_cast<size_t>(gem::rotArr[static_cast<size_t>(k)][j])] =
              f[static_cast<size_t>(gem::frmArr[static_cast<size_t>(k)][j])];
        // An arrangement is queued only the first time it is seen. As there are finitely many, the
        // search ends even when the goal is out of reach.
        if (seen.insert(next).second) todo.push_back(next);
      }
    }
    return false;
  }

  // Each removal row's operation is called where one of its conditions becomes true, and every
  // examined item has one.
  void checkRemovals() {
    for (const auto& k : inventory::kItems) {
      if (k.use != inventory::ItemUse::Examined) continue;
      int rows = 0;
      for (const auto& rr : removalRows()) rows += rr.item == k.id;
      if (rows != 1)
        problem("item " + std::to_string(k.id) + " is examined but has " + std::to_string(rows) + " removal rows");
    }
    for (const auto& rr : removalRows()) {
      Bits when = bits(rr.when) | bits(rr.whenPieces);
      // The operation can be called from three tables: one-off pickups, set pieces and solved
      // locks.
      std::vector<int> callers;
      for (const auto& p : props::pickups())
        if (p.also == rr.op) callers.push_back(fact(p.taken));
      for (const auto& p : props::propPieces())
        if (p.also == rr.op) callers.push_back(fact(p.piece));
      for (const auto& l : puzzles::lockRows())
        if (l.onSolve == rr.op) callers.push_back(fact(l.solved));
      Bits called;
      for (int c : callers) called.set(c);
      // The two sets must be equal. If a removal waits for {a, b} but is called only when a is
      // set, a player who gets a first and b second would keep the item, since nothing asks again
      // at b.
      if (called != when)
        problem("the removal of item " + std::to_string(rr.item) + " waits for " + m_.describe(when) +
                " but is called when " + m_.describe(called) + " is set");
    }
  }
};

}  // namespace

Model buildRoomModel() {
  Model m;
  Builder(m).build();
  return m;
}

// Built on the first call and shared from then on, so prop rows registered later do not change it;
// buildRoomModel gives a fresh one.
const Model& roomModel() {
  static const Model m = buildRoomModel();
  return m;
}

}  // namespace analysis::room
