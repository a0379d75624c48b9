#include <gtest/gtest.h>

#include "plg/vst3/SpeakerArrangements.h"
#include "pluginterfaces/vst/vstspeaker.h"

namespace plg {
namespace {

namespace SpeakerArr = Steinberg::Vst::SpeakerArr;

struct ArrangementCase {
  CHANNEL_LAYOUT layout;
  std::uint64_t arrangement;
};

TEST(SpeakerArrangements, LayoutsMapToTheSdksArrangementsBothWays) {
  const ArrangementCase cases[] = {
      {CHANNEL_LAYOUT_MONO, SpeakerArr::kMono},       {CHANNEL_LAYOUT_STEREO, SpeakerArr::kStereo},
      {CHANNEL_LAYOUT_3_0_CINE, SpeakerArr::k30Cine}, {CHANNEL_LAYOUT_3_0_MUSIC, SpeakerArr::k30Music},
      {CHANNEL_LAYOUT_3_1_CINE, SpeakerArr::k31Cine}, {CHANNEL_LAYOUT_3_1_MUSIC, SpeakerArr::k31Music},
      {CHANNEL_LAYOUT_4_0_CINE, SpeakerArr::k40Cine}, {CHANNEL_LAYOUT_4_0_MUSIC, SpeakerArr::k40Music},
      {CHANNEL_LAYOUT_4_1_CINE, SpeakerArr::k41Cine}, {CHANNEL_LAYOUT_4_1_MUSIC, SpeakerArr::k41Music},
      {CHANNEL_LAYOUT_5_0_A, SpeakerArr::k50},        {CHANNEL_LAYOUT_5_1_A, SpeakerArr::k51},
      {CHANNEL_LAYOUT_7_1_CINE, SpeakerArr::k71Cine},
  };
  for (const ArrangementCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout);
    EXPECT_EQ(arrangement_of(c.layout), c.arrangement);
    EXPECT_EQ(layout_of(c.arrangement), c.layout);
  }
}

TEST(SpeakerArrangements, LayoutsWithoutAnArrangement) {
  for (CHANNEL_LAYOUT layout :
       {CHANNEL_LAYOUT_3_0_LCR, CHANNEL_LAYOUT_4_0_LCRS, CHANNEL_LAYOUT_5_0_B, CHANNEL_LAYOUT_5_0_C,
        CHANNEL_LAYOUT_5_1_B, CHANNEL_LAYOUT_5_1_C, CHANNEL_LAYOUT_UNKNOWN}) {
    EXPECT_EQ(arrangement_of(layout), 0u) << "layout " << layout;
  }
  EXPECT_EQ(layout_of(0), CHANNEL_LAYOUT_UNKNOWN);
  EXPECT_EQ(layout_of(SpeakerArr::k71Music), CHANNEL_LAYOUT_UNKNOWN);
  EXPECT_EQ(channel_count_of(SpeakerArr::k51), 6u);
  EXPECT_EQ(channel_count_of(0), 0u);
}

}  // namespace
}  // namespace plg
