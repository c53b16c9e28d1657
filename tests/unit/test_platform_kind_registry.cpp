// Registering a kind again replaces it for new clips and leaves the clips made from the old one intact.
#include <gtest/gtest.h>

#include "platform/clip.h"

TEST(KindRegistry, ReplacingAKindKeepsTheOldDefinitionForItsClips) {
  pf::ClipKind k;
  k.name = "test.Replaced";
  k.frames = 3;
  k.labels = {{"end", 3}};
  pf::KindRegistry::instance().add(k);
  auto old = pf::makeClip("test.Replaced");

  k.frames = 1;
  k.labels.clear();
  pf::KindRegistry::instance().add(k);
  auto fresh = pf::makeClip("test.Replaced");

  EXPECT_EQ(fresh->totalFrames(), 1);
  EXPECT_EQ(old->totalFrames(), 3);
  old->gotoAndStop("end");
  EXPECT_EQ(old->currentFrame(), 3);
}
