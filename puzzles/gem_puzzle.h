// The gem puzzle of "f12": cover, four gem sockets, the rotation puzzle, the open prop with the doll.
// Its lists, its prop row, and the prop that arranges the pieces, moves them and tests the solution.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scheduler.h"
#include "props/prop.h"

namespace puzzles {

// The puzzle's lists. Entry 0 of each is a placeholder, so index n names piece n (or, in the rotor
// lists, the n-th moving piece).
namespace gem {
inline constexpr std::array<int, 8> numArr{0, 1, 2, 3, 1, 3, 2, 4};   // start face of pieces 1..7
inline constexpr std::array<int, 8> crctArr{0, 1, 1, 2, 4, 3, 2, 3};  // solving face of pieces 1..7
using Triple = std::array<int, 4>;
// Per rotor 1..3 (index 0 unused): the pieces it moves, the piece whose home each slides to, the
// piece whose face each takes.
inline constexpr std::array<Triple, 4> rotArr{{{}, {0, 1, 3, 4}, {0, 2, 4, 5}, {0, 4, 6, 7}}};
inline constexpr std::array<Triple, 4> sArr{{{}, {0, 3, 4, 1}, {0, 4, 5, 2}, {0, 6, 7, 4}}};
inline constexpr std::array<Triple, 4> frmArr{{{}, {0, 4, 1, 3}, {0, 5, 2, 4}, {0, 7, 4, 6}}};
inline constexpr int kPieces = 7, kRotors = 3, kFaces = 4;
}  // namespace gem

inline constexpr double kSlideSeconds = 0.5;         // the pieces' slide along their ring
inline constexpr int kRotorDownMs = 200;             // the rotor's pressed look
inline constexpr const char* kRotorSound = "rotor";  // heard as the pieces slide (art/sounds.h)
inline constexpr int kCheckDelayMs = 100;            // from the end of a move to the test

// A piece m1..m7: shows face 1..4 on its frame; remembers its home and, during a move, its next face.
class GemPiece : public pf::Clip {
 public:
  double dx = 0, dy = 0;  // home
  int fm = 0;             // the face it shows when the move ends
};

// A rotor button r1..r3: frame 1 up, 2 pressed.
class GemRotor : public pf::Clip {
 public:
  int num = 0;
};

props::PropRow gemPuzzleRow();

class GemPuzzleProp : public props::Prop {
 public:
  using Prop::Prop;

  // The lists as frame 3 loads them, fresh each time it is entered.
  std::vector<int> numArr, crctArr, rotArr1, rotArr2, rotArr3, sArr1, sArr2, sArr3, frmArr1, frmArr2, frmArr3;
  // One move's work lists: the rotor's pieces, face sources and targets (numbers), and the moving
  // pieces themselves, their sources and their targets.
  std::vector<int> mArr1, eArr1, tArr1;
  std::vector<GemPiece*> mArr2, eArr2, tArr2;

  // Every piece on its start face at its home (both twins).
  void arrangePieces();
  // arrangePieces, then the rotors numbered 1..3 and armed (near twin).
  void fun1();
  // A tap on a rotor: starts a move.
  void fun2(pf::Event& e);
  // The end of a move: the pieces back home showing their new faces, input to the prop again;
  // endFun1 then closes the gate and tests the arrangement 100 ms later.
  void endFun();
  void endFun1();
  // The test: "count=" lines for the matches, and with all seven "success", puzzle1 and the opening.
  void checkFun();
  void callfun();

  GemPiece* piece(int n) const;
  GemRotor* rotor(int k) const;

  void onFrame(int frame) override;
  // Leaving during a move: the slide ends where it was going and the test runs at once, so a last
  // rotation that solves the board is never lost with the scene; then the opening, as any prop's.
  void finishMovement() override;

 protected:
  void waitOn(const props::Rest& rest, bool armed) override;

 private:
  void loadLists();
  void disarmRotors();
  bool sliding_ = false;        // a move's pieces are under way
  pf::TimerId checkTimer_ = 0;  // the test after a move is due
  // A call of `fn` for a timer or a tween's end that does nothing once the prop has left the screen.
  std::function<void()> whileShown(void (GemPuzzleProp::*fn)());
};

}  // namespace puzzles
