// MyVar: the one store of everything a game in progress has achieved (flags, set counters, piece
// markers, dialog flags). Every part of the game reads and writes its fields directly by name.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

// The Boolean fields, by section of the store. Each list entry becomes a `bool` field, default false.
// The lists keep their layout by section:
// clang-format off
#define MYVAR_FLAGS(X)                                                                                        \
  /* 1. dialog and play-state flags */                                                                       \
  X(yes_Clicked) X(no_Clicked) X(screenDismiss) X(monopen) X(monVal) X(Hint_clicked)                         \
  /* 3. taken flags (item picked up) */                                                                      \
  X(pot_taken) X(animal2_taken) X(animal1_taken) X(animal3_taken) X(girl_taken) X(mual_taken)                \
  X(devil1_taken) X(devil4_taken) X(devil3_taken) X(devil2_taken) X(shape2_taken) X(shape4_taken)            \
  X(shape3_taken) X(shape1_taken) X(doll_taken) X(coin2_taken) X(coin1_taken) X(coin3_taken)                 \
  X(coin4_taken) X(hammer_taken) X(magnet_taken) X(magnet1_taken) X(blue_taken) X(pink_taken)                \
  X(green_taken) X(violet_taken) X(gan_taken) X(shavel_taken) X(paper_taken) X(lader_taken)                  \
  X(kombu_taken) X(mummy_taken) X(crowbar_taken) X(mug_taken) X(key_taken) X(thread_taken)                   \
  /* 4. use flags: piece families and their group flags */                                                   \
  X(shape1_hit) X(shape2_hit) X(shape3_hit) X(shape4_hit) X(shape_hit)                                       \
  X(devil1_hit) X(devil2_hit) X(devil3_hit) X(devil4_hit) X(devil_hit)                                       \
  X(coin1_hit) X(coin2_hit) X(coin3_hit) X(coin4_hit) X(coin_hit)                                            \
  X(animal1_hit) X(animal2_hit) X(animal3_hit) X(animal_hit)                                                 \
  X(mual_hit) X(girl_hit) X(hhh)                                                                             \
  X(blue_hit) X(pink_hit) X(green_hit) X(violet_hit) X(diamond_hit)                                          \
  X(knife1_hit) X(knife2_hit) X(knife3_hit) X(knife_hit)                                                     \
  X(lion1_hit) X(lion2_hit) X(lion3_hit) X(lion_hit)                                                         \
  X(stick1_hit) X(stick2_hit) X(stick3_hit) X(stick4_hit) X(stick_hit)                                       \
  X(biscut1_hit) X(biscut2_hit) X(biscut3_hit) X(biscut4_hit) X(biscut_hit)                                  \
  X(kombu1_hit) X(kombu2_hit) X(kombu_hit)                                                                   \
  X(lord1_hit) X(lord2_hit) X(lord3_hit)                                                                     \
  /* 4. use flags: single uses */                                                                            \
  X(crowbar1_hit) X(crowbar2_hit) X(crowbar3_hit) X(hammer1_hit) X(hammer2_hit) X(hammer3_hit)               \
  X(magnet_hit) X(shavel_hit) X(bigkombu_hit) X(thread_hit) X(lader_hit)                                     \
  /* 5. opened flags (tap-to-open covers) */                                                                 \
  X(click1) X(click3) X(click4) X(click5) X(click6) X(click8) X(click9) X(click10) X(click11) X(click12)     \
  X(click13) X(click14) X(click15) X(click16) X(click17) X(click18) X(click19) X(click20) X(click21)         \
  X(click60)                                                                                                 \
  /* 6. puzzle and progress flags */                                                                         \
  X(puzzle1) X(num8) X(arrowdone) X(symboldone) X(shapedone) X(symbolknow)

// The number fields (2. collectible sets): six counters of pieces carried, and one marker per piece
// (0, or 1 once that piece was picked up). Each entry becomes an `int` field, default 0.
#define MYVAR_NUMBERS(X)                                                                                      \
  X(LordCount) X(LionCount) X(KnifeCount) X(BiscutCount) X(KombuCount) X(StickCount)                         \
  X(lord1) X(lord2) X(lord3) X(lion1) X(lion2) X(lion3) X(knife1) X(knife2) X(knife3)                        \
  X(biscut1) X(biscut2) X(biscut3) X(biscut4) X(kombu1) X(kombu2)                                            \
  X(stick1) X(stick2) X(stick3) X(stick4)
// clang-format on

struct MyVarStore {
#define MYVAR_DECLARE_FLAG(n) bool n = false;
#define MYVAR_DECLARE_NUMBER(n) int n = 0;
  MYVAR_FLAGS(MYVAR_DECLARE_FLAG)
  MYVAR_NUMBERS(MYVAR_DECLARE_NUMBER)
#undef MYVAR_DECLARE_FLAG
#undef MYVAR_DECLARE_NUMBER

  // Every field back to its default (Booleans false, numbers 0), dialog flags and counters included.
  void reset_fun();

  // Piece flags read by family word and piece number: piece("coin", 3) is coin3_hit. Families:
  // "coin" (1..4), "kombu" (1..2), "biscut" (1..4), "lion" (1..3). Anything else is a loud error
  // (std::invalid_argument): it can only be a mistake in a table.
  bool& piece(const std::string& family, int n);

  // One field of the store by name, for the state dump and the tests.
  struct Field {
    const char* name;
    std::variant<bool MyVarStore::*, int MyVarStore::*> member;
  };
  static const std::vector<Field>& fields();
};

// The process-wide store.
inline MyVarStore MyVar;

}  // namespace game
