/*
 * Builds an engine on null services and expects its clock at zero.
 */
#include <gtest/gtest.h>
#include "platform/engine.h"
TEST(Smoke, EngineStarts) { pf::NullServices s; pf::Engine e(s.set()); EXPECT_EQ(e.now(), 0); }
