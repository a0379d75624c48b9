#include "plg/vst3/SpeakerArrangements.h"

#include <bit>

namespace plg {

namespace {

struct LayoutArrangement {
  CHANNEL_LAYOUT layout;
  std::uint64_t arrangement;
};

constexpr LayoutArrangement kArrangements[] = {
    {CHANNEL_LAYOUT_MONO, 0x80000},    {CHANNEL_LAYOUT_STEREO, 0x3},     {CHANNEL_LAYOUT_3_0_CINE, 0x7},
    {CHANNEL_LAYOUT_3_0_MUSIC, 0x103}, {CHANNEL_LAYOUT_3_1_CINE, 0xF},   {CHANNEL_LAYOUT_3_1_MUSIC, 0x10B},
    {CHANNEL_LAYOUT_4_0_CINE, 0x107},  {CHANNEL_LAYOUT_4_0_MUSIC, 0x33}, {CHANNEL_LAYOUT_4_1_CINE, 0x10F},
    {CHANNEL_LAYOUT_4_1_MUSIC, 0x3B},  {CHANNEL_LAYOUT_5_0_A, 0x37},     {CHANNEL_LAYOUT_5_1_A, 0x3F},
    {CHANNEL_LAYOUT_7_1_CINE, 0xFF},
};

}  // namespace

std::uint64_t arrangement_of(CHANNEL_LAYOUT layout) {
  for (const LayoutArrangement& entry : kArrangements) {
    if (entry.layout == layout) {
      return entry.arrangement;
    }
  }
  return 0;
}

CHANNEL_LAYOUT layout_of(std::uint64_t arrangement) {
  for (const LayoutArrangement& entry : kArrangements) {
    if (entry.arrangement == arrangement) {
      return entry.layout;
    }
  }
  return CHANNEL_LAYOUT_UNKNOWN;
}

unsigned channel_count_of(std::uint64_t arrangement) {
  return static_cast<unsigned>(std::popcount(arrangement));
}

}  // namespace plg
