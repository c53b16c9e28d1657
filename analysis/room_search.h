// The search over the room model: which moves stay available until made, the reduced state space
// from the start, its dead ends, random play-outs over the unreduced moves, and cached answers for
// the live checks.
//
// The reduction, and why it is sound. Facts only ever turn on, so a move can be lost only through a
// block (a set of facts that must not all hold). implied() finds, for every fact f, the facts that
// hold in every reachable state where f holds: f itself, and what every move that sets f needs and
// sets with it, closed under the same (a greatest fixpoint; an inductive invariant, since the start
// holds no fact). A move is persistent when each of its blocks implies its own effect: it is then
// blocked only where it would change nothing, so once enabled it stays enabled until made. A move is
// eager when it is persistent and its effect touches no block of a move that is not persistent: it
// disables nothing. Making an eager move at once changes neither what can be reached afterwards (every
// path from before it still runs after it, each move enabled or a no-op, and ends in the same state
// plus its effect) nor whether the exit can be reached. So the search closes every state under the
// eager moves and branches on the others only; a state is a dead end exactly when its closure is. When
// every move is persistent the game is confluent: every reachable state closes to the same final
// state, and the exit can be reached from each of them exactly when it can from the start.
#pragma once

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/room_model.h"

namespace analysis::room {

struct Persistence {
  std::vector<Bits> implied;       // by fact
  std::vector<bool> persistent;    // by move
  std::vector<bool> eager;         // by move
  std::vector<std::string> notes;  // the moves that can be lost, and to what
  bool all() const;
};
Persistence checkPersistence(const Model& m);

class Explorer {
 public:
  explicit Explorer(const Model& m);
  const Model& model() const { return m_; }
  const Persistence& persistence() const { return p_; }
  // Makes enabled eager moves (only those whose effect lies within `limit`, when given) until none is
  // left; `made` collects them in order.
  Bits close(Bits s, const Bits* limit = nullptr, std::vector<int>* made = nullptr) const;
  // The enabled moves that are not eager (within `limit`).
  std::vector<int> branches(const Bits& s, const Bits* limit = nullptr) const;
  std::vector<int> enabledMoves(const Bits& s) const;
  Bits apply(int move, Bits s) const { return s |= m_.moves[static_cast<size_t>(move)].effect; }
  bool finished(const Bits& s) const { return s.test(m_.exitFact); }

 private:
  const Model& m_;
  Persistence p_;
  std::vector<int> eagerOrder_;  // eager moves, each after every eager move that can enable it
  bool onePass_ = false;         // that order exists: one pass over it closes any state
  std::vector<int> branching_;
};

struct SearchOptions {
  size_t maxStates = 2'000'000;
  int playouts = 1000;
  uint64_t seed = 1;
};

struct SearchReport {
  size_t facts = 0, moves = 0, eagerMoves = 0, persistentMoves = 0;
  std::vector<std::string> problems, notes;
  std::vector<std::string> choices;  // the moves the reduction leaves as branches
  size_t states = 0, edges = 0;      // the reduced space
  bool complete = true;              // false when maxStates cut the search short
  size_t closureMoves = 0;           // moves made on the way from the start to the final state
  // Persistent moves open at the start with distinct effects: every subset of them is a reachable
  // state, so the unreduced space has at least 2^freeAtStart states.
  int freeAtStart = 0;
  size_t deadEnds = 0;
  std::vector<std::string> firstDeadEnd;  // the moves that lead to it, eager ones included
  std::string firstDeadEndState;
  size_t finishingStates = 0;
  // Random play-outs over all moves, none made eagerly.
  int playouts = 0, playoutsFinished = 0;
  size_t playoutStates = 0;
  std::vector<std::string> stuckPlayout;  // the first that ended away from the exit
  int mostCarried = 0;                    // the most items in the bar at once seen in the play-outs
  double seconds = 0;
};

SearchReport searchRoom(const Model& m, const SearchOptions& o = {});
std::string formatReport(const SearchReport& r);

// Answers about single states for the live checks, cached (the monkey asks after every event).
class Judge {
 public:
  explicit Judge(const Model& m);
  const Explorer& explorer() const { return ex_; }
  // Whether s (its lost facts aside) can be reached from the start; `why` names what cannot.
  bool reachable(const Bits& s, std::string* why = nullptr);
  // Whether the exit can still be reached from s.
  bool finishes(const Bits& s);
  void clearCache() { reach_.clear(), finish_.clear(); }

 private:
  Explorer ex_;
  Bits lost_;                                              // the facts no move sets: what a live game lost
  std::unordered_map<Bits, std::string, BitsHash> reach_;  // "" = reachable, else why not
  std::unordered_map<Bits, bool, BitsHash> finish_;
};

// The judge of the game's own model.
Judge& roomJudge();

}  // namespace analysis::room
