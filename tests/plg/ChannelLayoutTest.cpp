#include <gtest/gtest.h>

#include "plg/ChannelLayout.h"

namespace plg {
namespace {

struct SpeakerCase {
  CHANNEL_LAYOUT layout;
  unsigned channel;
  SPEAKER_TYPE expected;
};

TEST(ChannelLayout, SpeakerTypeOfEachPosition) {
  const SpeakerCase cases[] = {
      {CHANNEL_LAYOUT_MONO, 0, SPEAKER_TYPE_MONO},
      {CHANNEL_LAYOUT_MONO, 1, SPEAKER_TYPE_UNKNOWN},
      {CHANNEL_LAYOUT_STEREO, 0, SPEAKER_TYPE_LEFT},
      {CHANNEL_LAYOUT_STEREO, 1, SPEAKER_TYPE_RIGHT},
      {CHANNEL_LAYOUT_STEREO, 2, SPEAKER_TYPE_UNKNOWN},
      {CHANNEL_LAYOUT_3_0_LCR, 1, SPEAKER_TYPE_CENTER},
      {CHANNEL_LAYOUT_3_1_MUSIC, 3, SPEAKER_TYPE_SURROUND_CENTER},
      {CHANNEL_LAYOUT_5_0_B, 4, SPEAKER_TYPE_CENTER},
      {CHANNEL_LAYOUT_5_1_C, 5, SPEAKER_TYPE_LOW_FREQUENCY},
      {CHANNEL_LAYOUT_7_1_CINE, 6, SPEAKER_TYPE_LEFT_CENTER},
      {CHANNEL_LAYOUT_7_1_CINE, 7, SPEAKER_TYPE_RIGHT_CENTER},
      {CHANNEL_LAYOUT_7_1_CINE, 8, SPEAKER_TYPE_UNKNOWN},
      {CHANNEL_LAYOUT_UNKNOWN, 0, SPEAKER_TYPE_UNKNOWN},
      {CHANNEL_LAYOUT__count, 0, SPEAKER_TYPE_UNKNOWN},
  };
  for (const SpeakerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << " channel " << c.channel);
    EXPECT_EQ(get_speaker_type(c.layout, c.channel), c.expected);
  }
}

TEST(ChannelLayout, LabelsFollowSpeakerTypes) {
  EXPECT_STREQ(SPEAKER_TYPE_LABEL[SPEAKER_TYPE_CENTER], "C");
  EXPECT_STREQ(SPEAKER_TYPE_LABEL[SPEAKER_TYPE_LOW_FREQUENCY_2], "LFE2");
  EXPECT_STREQ(SPEAKER_TYPE_LABEL[SPEAKER_TYPE_SURROUND_CENTER], "Cs");
  EXPECT_STREQ(SPEAKER_TYPE_LABEL[SPEAKER_TYPE_TOP_REAR_RIGHT], "Trr");
  EXPECT_STREQ(SPEAKER_TYPE_LABEL[SPEAKER_TYPE_UNKNOWN], "");
}

}  // namespace
}  // namespace plg
