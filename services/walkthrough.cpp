// The player's place in the walkthrough, from the store's fields named by the steps' table.
#include "services/walkthrough.h"

#include <iterator>
#include <stdexcept>

#include "services/walkthrough_steps.h"
#include "shell/my_var.h"

namespace services {

namespace {

struct Step {
  std::string_view id;
  std::string_view done;  // the store's fields, separated by spaces
};

// The words of a list separated by spaces.
std::vector<std::string> split(std::string_view names) {
  std::vector<std::string> out;
  // Runs of spaces give no empty words: "a  b" yields "a" and "b". After the last word, at becomes
  // size + 1, which ends the loop.
  for (size_t at = 0; at < names.size();) {
    size_t end = names.find(' ', at);
    if (end == std::string_view::npos) end = names.size();
    if (end > at) out.emplace_back(names.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Keeps two of each row's five columns; room, spot and text are dropped here.
#define WALKTHROUGH_STEP_ROW(id, room, spot, done, text) Step{id, done},
constexpr Step kSteps[] = {WALKTHROUGH_STEPS(WALKTHROUGH_STEP_ROW)};
#undef WALKTHROUGH_STEP_ROW

const Step& step(size_t index) {
  if (index >= std::size(kSteps)) throw std::out_of_range("no walkthrough step " + std::to_string(index));
  return kSteps[index];
}

const game::MyVarStore::Field* field(const std::string& name) {
  for (const auto& f : game::MyVarStore::fields())
    if (name == f.name) return &f;
  return nullptr;
}

// A field is a pointer to either a bool or an int member; an int counts as set at any value but 0.
bool isSet(const game::MyVarStore& store, const game::MyVarStore::Field& f) {
  if (auto* b = std::get_if<bool game::MyVarStore::*>(&f.member)) return store.**b;
  return store.*std::get<int game::MyVarStore::*>(f.member) != 0;
}

}  // namespace

const std::vector<std::string_view>& walkthroughStepIds() {
  static const std::vector<std::string_view> ids = [] {
    std::vector<std::string_view> v;
    for (const auto& s : kSteps) v.push_back(s.id);
    return v;
  }();
  return ids;
}

bool walkthroughStepDone(size_t index, const game::MyVarStore& store) {
  const auto fields = split(step(index).done);
  // Without this check an empty list would fall through the loop and count as done.
  if (fields.empty()) return false;
  for (const auto& name : fields) {
    const auto* f = field(name);
    // An unknown name counts as not set, so a misspelt field keeps its step open for good and
    // firstOpenStep never gets past it.
    if (!f || !isSet(store, *f)) return false;
  }
  return true;
}

std::vector<std::string> walkthroughUnknownFields(size_t index) {
  std::vector<std::string> out;
  for (const auto& name : split(step(index).done))
    if (!field(name)) out.push_back(name);
  return out;
}

std::string_view firstOpenStep(const game::MyVarStore& store) {
  for (size_t i = 0; i < std::size(kSteps); ++i)
    if (!walkthroughStepDone(i, store)) return kSteps[i].id;
  // Reached only when every step counts as done; the last id then stands in.
  return std::end(kSteps)[-1].id;
}

std::string walkthroughAddress(std::string_view base, const game::MyVarStore& store) {
  // With no '#' in base, find gives npos and substr takes the whole string; "page.html#old" is cut
  // to "page.html".
  std::string out(base.substr(0, base.find('#')));
  out += '#';
  out += firstOpenStep(store);
  return out;
}

}  // namespace services
