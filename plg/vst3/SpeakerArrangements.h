#pragma once
// Channel layouts as VST 3 speaker arrangements (bit masks, one bit per speaker).

#include <cstdint>

#include "plg/ChannelLayout.h"

namespace plg {

// 0 for layouts VST 3 has no arrangement for.
std::uint64_t arrangement_of(CHANNEL_LAYOUT layout);
// CHANNEL_LAYOUT_UNKNOWN for arrangements no layout maps to.
CHANNEL_LAYOUT layout_of(std::uint64_t arrangement);
// The number of speakers (bits set).
unsigned channel_count_of(std::uint64_t arrangement);

}  // namespace plg
