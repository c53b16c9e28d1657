// The callables of the start-up tables: plain functions and lambdas capturing plain values.
#include <gtest/gtest.h>

#include "platform/plain_fn.h"

namespace {

struct Row {
  const char* name;
  int base;
};
constexpr Row kRows[] = {{"first", 10}, {"second", 20}};

int twice(int n) {
  return 2 * n;
}

}  // namespace

// Each copy keeps its own captures (a row pointer and an id), so one lambda serves a whole table.
TEST(PlainFn, CopiesCarryTheirOwnCaptures) {
  std::vector<pf::PlainFn<int(int)>> fns;
  for (const Row& r : kRows)
    for (int id = 1; id <= 2; ++id) fns.push_back([row = &r, id](int n) { return row->base + id * n; });
  auto copies = fns;  // copied as the kinds are
  fns.clear();
  std::vector<int> got;
  for (const auto& f : copies) got.push_back(f(100));
  EXPECT_EQ(got, (std::vector<int>{110, 210, 120, 220}));
}

TEST(PlainFn, EmptyFromNothingNullptrOrANullFunctionPointer) {
  int (*none)(int) = nullptr;
  pf::PlainFn<int(int)> fromDefault, fromNullptr = nullptr, fromNullPointer = none, fromFunction = twice;
  EXPECT_FALSE(fromDefault);
  EXPECT_FALSE(fromNullptr);
  EXPECT_FALSE(fromNullPointer);
  EXPECT_TRUE(fromNullPointer == nullptr);
  ASSERT_TRUE(fromFunction);
  EXPECT_EQ(fromFunction(21), 42);
}
