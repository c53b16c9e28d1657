// The persistence check, the reduced search, the random play-outs and the cached judge.
#include "analysis/room_search.h"

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>
#include <unordered_set>

namespace analysis::room {

// True for an empty move list too. When it is true, checkPersistence() has found no dangerous
// block, so every move is eager and one closure decides a question. The judge relies on this to
// skip its search.
bool Persistence::all() const {
  return std::all_of(persistent.begin(), persistent.end(), [](bool b) { return b; });
}

// Works out, for each fact, what else must hold once it holds in a state built by moves from the
// empty one, then uses that to tell which blocks can really take a move away. Counts are not used,
// which only makes the implied sets smaller and so errs towards calling a move losable.
Persistence checkPersistence(const Model& m) {
  Persistence p;
  const size_t nf = m.facts.size();
  Bits everything;
  for (size_t i = 0; i < nf; ++i) everything.set(static_cast<int>(i));
  // implied[f]: a greatest fixpoint, from "everything" (which stays for facts no move sets).
  p.implied.assign(nf, everything);
  // The sets only shrink from round to round, so the loop ends. Facts that need each other in a
  // ring are why one round may not be enough.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t f = 0; f < nf; ++f) {
      Bits meet = everything;
      bool setBySome = false;
      for (const Move& mv : m.moves) {
        if (!mv.effect.test(static_cast<int>(f))) continue;
        setBySome = true;
        // Right after the move, its whole effect and all its needs hold together, and so does
        // whatever those needs imply.
        Bits with = mv.effect | mv.need;
        for (int g : mv.need.list()) with |= p.implied[static_cast<size_t>(g)];
        // Only what every way of setting f has in common is certain. If one move sets f needing
        // {a} and another needing {a, b}, then a stays implied and b drops out.
        meet = meet & with;
      }
      // A fact that no move sets keeps the full set, so a block containing it implies any effect
      // and is passed over below: moves alone can never make that block hold.
      if (!setBySome) continue;
      meet.set(static_cast<int>(f));
      if (!(meet == p.implied[f])) {
        p.implied[f] = meet;
        changed = true;
      }
    }
  }
  // A block that does not imply the move's effect can take the move away before it is made.
  std::vector<Bits> dangerous;
  p.persistent.assign(m.moves.size(), true);
  for (size_t i = 0; i < m.moves.size(); ++i) {
    const Move& mv = m.moves[i];
    for (const Bits& b : mv.blocks) {
      Bits follows;
      for (int f : b.list()) follows |= p.implied[static_cast<size_t>(f)];
      // Once such a block holds, the effect already holds as well, so the move it stops would be a
      // no-op and nothing is lost.
      if (follows.contains(mv.effect)) continue;
      p.persistent[i] = false;
      dangerous.push_back(b);
      p.notes.push_back("'" + mv.text + "' can be lost before it is made: once " + m.describe(b) + " hold");
    }
  }
  p.eager.assign(m.moves.size(), false);
  for (size_t i = 0; i < m.moves.size(); ++i) {
    if (!p.persistent[i]) continue;
    // An eager move must not help to complete a dangerous block, or making it at once could take
    // away another move. With a dangerous block {a, b}, a persistent move that sets a is still
    // left as a choice.
    bool harmless = std::none_of(dangerous.begin(), dangerous.end(),
                                 [&](const Bits& b) { return m.moves[i].effect.intersects(b); });
    p.eager[i] = harmless;
  }
  return p;
}

// ---- Explorer ----

Explorer::Explorer(const Model& m) : m_(m), p_(checkPersistence(m)) {
  // The eager moves in an order where each comes after every eager move that can enable it (sets a
  // fact it needs, or a piece it counts). Guards only gain from new facts through needs and counts
  // (a block, once it holds, holds for good), so one pass in this order makes every eager move that
  // a closure would make. Without such an order (a cycle), passes repeat until nothing changes.
  const size_t n = m.moves.size();
  std::vector<std::vector<int>> enables(n);
  std::vector<int> waiting(n, 0);
  for (size_t b = 0; b < n; ++b) {
    if (!p_.eager[b]) continue;
    const Move& to = m.moves[b];
    Bits counted;
    for (const CountNeed& c : to.counts)
      for (int piece : m.sets[static_cast<size_t>(c.set)].pieces) counted.set(piece);
    for (size_t a = 0; a < n; ++a) {
      if (a == b || !p_.eager[a]) continue;
      const Bits& e = m.moves[a].effect;
      // One link per pair, however many needed facts a sets, so that waiting[b] drops exactly once
      // when a is placed in the order.
      if (e.intersects(to.need) || e.intersects(counted)) enables[a].push_back(static_cast<int>(b)), ++waiting[b];
    }
  }
  std::deque<int> ready;
  for (size_t i = 0; i < n; ++i)
    if (p_.eager[i] && waiting[i] == 0) ready.push_back(static_cast<int>(i));
  // Moves on a cycle never get down to zero waiting, so they stay out of the order. The size
  // comparison below detects a cycle by that.
  while (!ready.empty()) {
    int a = ready.front();
    ready.pop_front();
    eagerOrder_.push_back(a);
    for (int b : enables[static_cast<size_t>(a)])
      if (--waiting[static_cast<size_t>(b)] == 0) ready.push_back(b);
  }
  const auto eagerCount = static_cast<size_t>(std::count(p_.eager.begin(), p_.eager.end(), true));
  onePass_ = eagerOrder_.size() == eagerCount;
  if (!onePass_) {
    eagerOrder_.clear();
    for (size_t i = 0; i < n; ++i)
      if (p_.eager[i]) eagerOrder_.push_back(static_cast<int>(i));
  }
  for (size_t i = 0; i < n; ++i)
    if (!p_.eager[i]) branching_.push_back(static_cast<int>(i));
}

// Makes eager moves from s until none is left. With a limit, a move that would add a fact outside
// it is skipped, so a state that starts inside the limit stays inside. The moves made are appended
// to `made` in order, after whatever it already holds.
Bits Explorer::close(Bits s, const Bits* limit, std::vector<int>* made) const {
  for (bool again = true; again;) {
    again = false;
    for (int i : eagerOrder_) {
      const Move& mv = m_.moves[static_cast<size_t>(i)];
      if (limit && !limit->contains(mv.effect)) continue;
      if (!m_.enabled(mv, s)) continue;
      s |= mv.effect;
      // With a one-pass order no second round is needed. Otherwise each further round requires a
      // move that added a fact, so the rounds run out.
      again = !onePass_;
      if (made) made->push_back(i);
    }
  }
  return s;
}

std::vector<int> Explorer::branches(const Bits& s, const Bits* limit) const {
  std::vector<int> out;
  for (int i : branching_) {
    const Move& mv = m_.moves[static_cast<size_t>(i)];
    if (limit && !limit->contains(mv.effect)) continue;
    if (m_.enabled(mv, s)) out.push_back(i);
  }
  return out;
}

std::vector<int> Explorer::enabledMoves(const Bits& s) const {
  std::vector<int> out;
  for (size_t i = 0; i < m_.moves.size(); ++i)
    if (m_.enabled(m_.moves[i], s)) out.push_back(static_cast<int>(i));
  return out;
}

// ---- the search ----

namespace {

int carriedCount(const Model& m, const Bits& s) {
  int n = 0;
  // A counted stack adds one however many pieces it has, since carried() only answers yes or no.
  for (int item = 1; item <= 42; ++item) n += m.carried(s, item);
  return n;
}

}  // namespace

SearchReport searchRoom(const Model& m, const SearchOptions& o) {
  auto t0 = std::chrono::steady_clock::now();
  Explorer ex(m);
  const Persistence& p = ex.persistence();
  SearchReport r;
  r.facts = m.facts.size();
  r.moves = m.moves.size();
  r.problems = m.problems;
  r.notes = p.notes;
  r.eagerMoves = static_cast<size_t>(std::count(p.eager.begin(), p.eager.end(), true));
  r.persistentMoves = static_cast<size_t>(std::count(p.persistent.begin(), p.persistent.end(), true));
  for (size_t i = 0; i < m.moves.size(); ++i)
    if (!p.eager[i]) r.choices.push_back(m.moves[i].text);

  Bits seenEffects;
  for (size_t i = 0; i < m.moves.size(); ++i) {
    const Move& mv = m.moves[i];
    // Moves with disjoint effects that cannot be lost can be made in any selection, and each
    // selection gives a different state: three of them give 2^3 = 8.
    if (!p.persistent[i] || !m.enabled(mv, Bits{}) || mv.effect.intersects(seenEffects)) continue;
    seenEffects |= mv.effect;
    ++r.freeAtStart;
  }

  std::vector<int> firstMade;
  // Every stored state is already closed under the eager moves, so edges stand for the remaining
  // choices only.
  std::vector<Bits> states{ex.close(Bits{}, nullptr, &firstMade)};
  r.closureMoves = firstMade.size();
  std::vector<std::pair<int, int>> parent{{-1, -1}};
  std::unordered_map<Bits, int, BitsHash> index{{states[0], 0}};
  std::vector<std::pair<int, int>> edges;
  for (size_t i = 0; i < states.size(); ++i) {
    // A copy, because push_back below may move the vector's contents.
    const Bits s = states[i];
    if (ex.finished(s)) continue;
    for (int mv : ex.branches(s)) {
      Bits t = ex.close(ex.apply(mv, s));
      auto it = index.find(t);
      if (it == index.end()) {
        // At the limit a new state and the edge to it are dropped, while edges to known states are
        // still recorded.
        if (states.size() >= o.maxStates) {
          r.complete = false;
          continue;
        }
        it = index.emplace(t, static_cast<int>(states.size())).first;
        states.push_back(t);
        parent.push_back({static_cast<int>(i), mv});
      }
      edges.push_back({static_cast<int>(i), it->second});
    }
  }
  r.states = states.size();
  r.edges = edges.size();

  // Which states reach a finished one: backwards over the edges.
  std::vector<std::vector<int>> back(states.size());
  for (auto [from, to] : edges) back[static_cast<size_t>(to)].push_back(from);
  std::vector<bool> finishes(states.size(), false);
  std::deque<int> todo;
  for (size_t i = 0; i < states.size(); ++i)
    if (ex.finished(states[i])) finishes[i] = true, todo.push_back(static_cast<int>(i));
  while (!todo.empty()) {
    int t = todo.front();
    todo.pop_front();
    for (int f : back[static_cast<size_t>(t)])
      if (!finishes[static_cast<size_t>(f)]) finishes[static_cast<size_t>(f)] = true, todo.push_back(f);
  }
  r.finishingStates = static_cast<size_t>(std::count(finishes.begin(), finishes.end(), true));
  r.deadEnds = states.size() - r.finishingStates;
  // States are stored breadth first, so the first dead end found is one with the fewest choices
  // before it.
  for (size_t i = 0; i < states.size() && r.firstDeadEnd.empty() && r.deadEnds; ++i) {
    if (finishes[i]) continue;
    std::vector<int> chain;
    // The start state has move -1 as its parent entry, which ends the walk back.
    for (int k = static_cast<int>(i); parent[static_cast<size_t>(k)].second >= 0;
         k = parent[static_cast<size_t>(k)].first)
      chain.push_back(parent[static_cast<size_t>(k)].second);
    std::reverse(chain.begin(), chain.end());
    std::vector<int> made;
    // The chain holds only the choices, so it is replayed with the closures to list the eager
    // moves between them too.
    Bits s = ex.close(Bits{}, nullptr, &made);
    for (int mv : chain) {
      made.push_back(mv);
      s = ex.close(ex.apply(mv, s), nullptr, &made);
    }
    for (int mv : made) r.firstDeadEnd.push_back(m.moves[static_cast<size_t>(mv)].text);
    r.firstDeadEndState = m.describe(states[i]);
  }

  // Play-outs: every move is a choice, none is made eagerly; half of them hoard (they pick up before
  // they use), which fills the bar the most.
  std::mt19937_64 rng(o.seed);
  std::unordered_set<Bits, BitsHash> seen;
  for (int k = 0; k < o.playouts; ++k) {
    bool hoard = k & 1;
    Bits s;
    std::vector<int> seq;
    // Each enabled move adds at least one fact, so a play-out ends either at the exit or with no
    // move open.
    for (;;) {
      if (ex.finished(s)) {
        ++r.playoutsFinished;
        break;
      }
      std::vector<int> en = ex.enabledMoves(s);
      if (en.empty()) {
        if (r.stuckPlayout.empty())
          for (int mv : seq) r.stuckPlayout.push_back(m.moves[static_cast<size_t>(mv)].text);
        break;
      }
      if (hoard) {
        std::vector<int> keep;
        // Use moves are put off only while something else is open; when they are all that is left,
        // the full list stands.
        for (int mv : en)
          if (m.moves[static_cast<size_t>(mv)].kind != Move::Use) keep.push_back(mv);
        if (!keep.empty()) en = std::move(keep);
      }
      int mv = en[rng() % en.size()];
      s = ex.apply(mv, s);
      seq.push_back(mv);
      r.mostCarried = std::max(r.mostCarried, carriedCount(m, s));
      if (seen.size() < o.maxStates) seen.insert(s);
    }
    ++r.playouts;
  }
  r.playoutStates = seen.size();
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return r;
}

std::string formatReport(const SearchReport& r) {
  std::ostringstream o;
  o << "facts: " << r.facts << ", moves: " << r.moves << " (" << r.persistentMoves << " persistent, " << r.eagerMoves
    << " made eagerly)\n";
  for (const auto& p : r.problems) o << "  model problem: " << p << "\n";
  for (const auto& n : r.notes) o << "  not persistent: " << n << "\n";
  o << "reduced state space: " << r.states << " states, " << r.edges << " edges" << (r.complete ? "" : " (cut short)")
    << "; " << r.closureMoves << " moves made from the start before the first choice\n";
  if (!r.choices.empty()) {
    o << "  the choices (moves not made eagerly):";
    for (size_t i = 0; i < r.choices.size(); ++i) o << (i ? "; " : " ") << r.choices[i];
    o << "\n";
  }
  o << "unreduced state space: at least 2^" << r.freeAtStart << " states (the " << r.freeAtStart
    << " moves open at the start combine freely)\n";
  // If the search was cut short, a state whose way on was dropped can be counted here as a dead
  // end.
  o << "dead ends: " << r.deadEnds << " (" << r.finishingStates << " states reach the exit)\n";
  if (!r.firstDeadEnd.empty()) {
    o << "  first dead end after:\n";
    for (const auto& s : r.firstDeadEnd) o << "    " << s << "\n";
    o << "  its state: " << r.firstDeadEndState << "\n";
  }
  o << "play-outs over all moves: " << r.playoutsFinished << " of " << r.playouts << " reach the exit, "
    << r.playoutStates << " distinct states seen, at most " << r.mostCarried << " items carried at once\n";
  if (!r.stuckPlayout.empty()) {
    o << "  first stuck play-out:\n";
    for (const auto& s : r.stuckPlayout) o << "    " << s << "\n";
  }
  o << "time: " << r.seconds << " s\n";
  return o.str();
}

// ---- the judge ----

namespace {
// The facts no move sets (what a live game lost): a state is judged for reachability without them.
Bits lostFacts(const Model& m) {
  Bits b;
  // The exit door has no store field either, so it is told apart by its index; otherwise
  // reachable() would strip it from the state.
  for (size_t i = 0; i < m.facts.size(); ++i)
    if (std::holds_alternative<std::monostate>(m.facts[i].field) && static_cast<int>(i) != m.exitFact)
      b.set(static_cast<int>(i));
  return b;
}

constexpr size_t kCacheLimit = 200'000;
// Bounds the states seen in one query. A search that stops here without finding its goal answers
// no.
constexpr size_t kLocalSearchLimit = 200'000;
}  // namespace

Judge::Judge(const Model& m) : ex_(m), lost_(lostFacts(m)) {}

// Moves only add facts, so a way to `base` can never pass through a fact outside it, and `base`
// itself serves as the limit. An empty answer in the cache means reachable; otherwise it names the
// missing facts.
bool Judge::reachable(const Bits& s, std::string* why) {
  const Model& m = ex_.model();
  Bits base = s.minus(lost_);
  auto it = reach_.find(base);
  if (it == reach_.end()) {
    if (reach_.size() > kCacheLimit) reach_.clear();
    std::string answer;
    Bits best = ex_.close(Bits{}, &base);
    if (!(best == base) && !ex_.persistence().all()) {
      // Some moves can be lost: search the states below `base` for it.
      std::unordered_set<Bits, BitsHash> seen{best};
      std::vector<Bits> todo{best};
      while (!todo.empty() && !(best == base) && seen.size() < kLocalSearchLimit) {
        Bits t = todo.back();
        todo.pop_back();
        for (int mv : ex_.branches(t, &base)) {
          Bits u = ex_.close(ex_.apply(mv, t), &base);
          // Only an exact match replaces `best`, so on failure the reason lists what the first
          // closure could not reach.
          if (u == base) best = u;
          if (seen.insert(u).second) todo.push_back(u);
        }
      }
    }
    if (!(best == base)) answer = m.describe(base.minus(best));
    it = reach_.emplace(base, answer).first;
  }
  if (why) *why = it->second;
  return it->second.empty();
}

// The key is the whole state with its lost facts, unlike in reachable(), because a lost item is
// not carried and can close the way to the exit.
bool Judge::finishes(const Bits& s) {
  auto it = finish_.find(s);
  if (it != finish_.end()) return it->second;
  if (finish_.size() > kCacheLimit) finish_.clear();
  Bits c = ex_.close(s);
  bool ok = ex_.finished(c);
  // When every move is persistent the closure already holds every fact that can still be gained,
  // so a missing exit is final.
  if (!ok && !ex_.persistence().all()) {
    std::unordered_set<Bits, BitsHash> seen{c};
    std::vector<Bits> todo{c};
    while (!todo.empty() && !ok && seen.size() < kLocalSearchLimit) {
      Bits t = todo.back();
      todo.pop_back();
      for (int mv : ex_.branches(t)) {
        Bits u = ex_.close(ex_.apply(mv, t));
        ok = ok || ex_.finished(u);
        if (seen.insert(u).second) todo.push_back(u);
      }
    }
  }
  finish_.emplace(s, ok);
  return ok;
}

Judge& roomJudge() {
  // Built on the first call, which runs the persistence check once; later calls share the same
  // caches.
  static Judge j(roomModel());
  return j;
}

}  // namespace analysis::room
