// The game state store: reset, the piece lookup by family, and the field table.
#include "shell/my_var.h"

#include <stdexcept>

namespace game {

// Assigns a freshly built store over this one, so a field added to the header's lists is reset
// without a change here.
void MyVarStore::reset_fun() {
  *this = MyVarStore{};
}

// Returns a reference to the live field, so a caller can set the flag through it.
bool& MyVarStore::piece(const std::string& family, int n) {
  struct Family {
    const char* word;
    std::vector<bool MyVarStore::*> pieces;
  };
  static const Family families[] = {
      {"coin", {&MyVarStore::coin1_hit, &MyVarStore::coin2_hit, &MyVarStore::coin3_hit, &MyVarStore::coin4_hit}},
      {"kombu", {&MyVarStore::kombu1_hit, &MyVarStore::kombu2_hit}},
      {"biscut",
       {&MyVarStore::biscut1_hit, &MyVarStore::biscut2_hit, &MyVarStore::biscut3_hit, &MyVarStore::biscut4_hit}},
      {"lion", {&MyVarStore::lion1_hit, &MyVarStore::lion2_hit, &MyVarStore::lion3_hit}},
  };
  for (const auto& f : families) {
    if (family != f.word) continue;
    // Pieces count from 1, and the check must precede the n - 1 index: "kombu" has two, so 0 and 3
    // both throw.
    if (n < 1 || n > static_cast<int>(f.pieces.size()))
      throw std::invalid_argument("no piece " + std::to_string(n) + " in family '" + family + "'");
    return this->*f.pieces[static_cast<size_t>(n - 1)];
  }
  throw std::invalid_argument("no piece family '" + family + "'");
}

const std::vector<MyVarStore::Field>& MyVarStore::fields() {
// Name and member pointer come from one token, so they cannot drift apart.
#define MYVAR_FIELD(n) Field{#n, &MyVarStore::n},
  static const std::vector<Field> table{MYVAR_FLAGS(MYVAR_FIELD) MYVAR_NUMBERS(MYVAR_FIELD)};
#undef MYVAR_FIELD
  return table;
}

}  // namespace game
