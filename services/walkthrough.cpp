// The player's place in the walkthrough, from the store's fields named by the steps' table.
#include "services/walkthrough.h"

#include "services/walkthrough_steps.h"
#include "shell/my_var.h"

namespace services {

namespace {

// One row of the steps' table cut down to what finding the player's place needs. The position in
// the vector is the step's index, which the public functions take and which must follow the order
// of the solution.
struct Step {
  // A view of the string literal in the table, so it stays valid for the whole run without a copy.
  std::string_view id;
  // The names are resolved against the store only when a step is checked; a misspelt one therefore
  // compiles and loads without complaint. Empty for the exit step.
  std::vector<std::string> fields;
};

// The words of a list separated by spaces.
std::vector<std::string> split(std::string_view names) {
  // Empty input never enters the loop and gives an empty list, which is how the exit row's ""
  // becomes a step without fields.
  std::vector<std::string> out;
  // For "click1 devil2_taken" (19 characters) the first pass finds the space at 6 and takes
  // "click1"; the second starts at 7, finds no space, takes the rest up to 19 and sets the
  // position to 20, which ends the loop.
  for (size_t at = 0; at < names.size();) {
    size_t end = names.find(' ', at);
    // The last word has no space after it, so the end of the text closes it.
    if (end == std::string_view::npos) end = names.size();
    // Two spaces in a row, or one at the start, give an empty word; it is dropped, since an empty
    // name would match no field and keep its step open.
    if (end > at) out.emplace_back(names.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Turns the table macro into data once and hands out the same vector each time, so indices and
// references taken from it stay good between calls.
const std::vector<Step>& steps() {
// The row macro names all five columns but uses only the id and the done list, so room, spot and
// text vanish in the preprocessor and the long texts add nothing to the game. The comma at its end
// separates the rows, because the table itself puts nothing between them.
#define WALKTHROUGH_STEP_ROW(id, room, spot, done, text) Step{id, split(done)},
  // Built on the first call, and splitting the field lists happens only then.
  static const std::vector<Step> table{WALKTHROUGH_STEPS(WALKTHROUGH_STEP_ROW)};
#undef WALKTHROUGH_STEP_ROW
  return table;
}

// Finds a store field by its text name with a linear scan, comparing the characters. Null means
// that the store has no such field, and callers must test for it before using the result.
const game::MyVarStore::Field* field(const std::string& name) {
  for (const auto& f : game::MyVarStore::fields())
    if (name == f.name) return &f;
  return nullptr;
}

// Reads the field through the pointer to member that its description carries, so one description
// serves whichever store is passed in. An int counts as set at any value but 0. A field of a third
// type would make std::get throw, so a new type in the variant needs its own branch here.
bool isSet(const game::MyVarStore& store, const game::MyVarStore::Field& f) {
  // get_if gives a pointer to the pointer to member, hence two stars: one reaches the pointer to
  // member, the other belongs to the member access.
  if (auto* b = std::get_if<bool game::MyVarStore::*>(&f.member)) return store.**b;
  return store.*std::get<int game::MyVarStore::*>(f.member) != 0;
}

}  // namespace

const std::vector<std::string_view>& walkthroughStepIds() {
  // Filled once from the table in the same order, so the position of an id here is also the index
  // the other functions expect.
  static const std::vector<std::string_view> ids = [] {
    std::vector<std::string_view> v;
    for (const auto& s : steps()) v.push_back(s.id);
    return v;
  }();
  return ids;
}

// Works out the answer from the store's present values and remembers nothing: if a field is
// cleared again, its step is open again. An index past the end throws std::out_of_range through
// at().
bool walkthroughStepDone(size_t index, const game::MyVarStore& store) {
  const Step& s = steps().at(index);
  // Without this line the loop below would have nothing to check and the exit step would count as
  // done from the start.
  if (s.fields.empty()) return false;
  for (const auto& name : s.fields) {
    const auto* f = field(name);
    // One missing field is enough to keep the step open. A name unknown to the store counts as not
    // set, so a misspelling in the table holds the player's place at that step instead of
    // crashing.
    if (!f || !isSet(store, *f)) return false;
  }
  return true;
}

// Tells a misspelt field apart from one that is just not set yet, which the check above treats
// alike. The names come back in the order listed, and an empty result means that the row is sound
// or lists nothing.
std::vector<std::string> walkthroughUnknownFields(size_t index) {
  std::vector<std::string> out;
  for (const auto& name : steps().at(index).fields)
    if (!field(name)) out.push_back(name);
  return out;
}

// With devil4_taken and click1 set but devil2_taken not, step 0 is done and step 1 lacks a field,
// so the answer is "orange-mask", whatever later steps show.
std::string_view firstOpenStep(const game::MyVarStore& store) {
  const auto& all = steps();
  for (size_t i = 0; i < all.size(); ++i)
    if (!walkthroughStepDone(i, store)) return all[i].id;
  // The exit row lists no fields and so stops the loop before this point; the line matters only if
  // the last row is ever given fields. It needs a table with at least one row.
  return all.back().id;
}

// The id goes into the address as it stands, without escaping, so the table's ids must keep to
// characters that a fragment may hold, such as the lower-case letters and hyphens used now.
std::string walkthroughAddress(std::string_view base, const game::MyVarStore& store) {
  // For "walkthrough.html#ladder" the mark is found at 16 and the first 16 characters are kept.
  // Without a mark, find gives npos and substr keeps the whole base.
  std::string out(base.substr(0, base.find('#')));
  out += '#';
  out += firstOpenStep(store);
  return out;
}

}  // namespace services
