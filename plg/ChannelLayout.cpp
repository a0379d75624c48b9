#include "plg/ChannelLayout.h"

#include <cstddef>

namespace plg {

const char* const SPEAKER_TYPE_LABEL[SPEAKER_TYPE__count] = {"C",   "L",   "Lc",  "LFE", "LFE2", "M",  "R",
                                                             "Rc",  "Sl",  "Sr",  "Cs",  "Ls",   "Rs", "Tfc",
                                                             "Tfl", "Tfr", "Trl", "Trr", ""};

namespace {

constexpr std::size_t kMaxLayoutChannels = 8;

struct LayoutSpeakers {
  unsigned count;
  SPEAKER_TYPE speakers[kMaxLayoutChannels];
};

constexpr SPEAKER_TYPE L = SPEAKER_TYPE_LEFT;
constexpr SPEAKER_TYPE R = SPEAKER_TYPE_RIGHT;
constexpr SPEAKER_TYPE C = SPEAKER_TYPE_CENTER;
constexpr SPEAKER_TYPE LFE = SPEAKER_TYPE_LOW_FREQUENCY;
constexpr SPEAKER_TYPE Cs = SPEAKER_TYPE_SURROUND_CENTER;
constexpr SPEAKER_TYPE Ls = SPEAKER_TYPE_SURROUND_LEFT;
constexpr SPEAKER_TYPE Rs = SPEAKER_TYPE_SURROUND_RIGHT;
constexpr SPEAKER_TYPE Lc = SPEAKER_TYPE_LEFT_CENTER;
constexpr SPEAKER_TYPE Rc = SPEAKER_TYPE_RIGHT_CENTER;

// Indexed by CHANNEL_LAYOUT; the last row is CHANNEL_LAYOUT_UNKNOWN.
constexpr LayoutSpeakers kLayouts[CHANNEL_LAYOUT__count] = {
    {1, {SPEAKER_TYPE_MONO}},
    {2, {L, R}},
    {3, {L, R, C}},
    {3, {L, C, R}},
    {3, {L, R, Cs}},
    {4, {L, R, C, LFE}},
    {4, {L, R, LFE, Cs}},
    {4, {L, R, C, Cs}},
    {4, {L, C, R, Cs}},
    {4, {L, R, Ls, Rs}},
    {5, {L, R, C, LFE, Cs}},
    {5, {L, R, LFE, Ls, Rs}},
    {5, {L, R, C, Ls, Rs}},
    {5, {L, R, Ls, Rs, C}},
    {5, {L, C, R, Ls, Rs}},
    {6, {L, R, C, LFE, Ls, Rs}},
    {6, {L, R, Ls, Rs, C, LFE}},
    {6, {L, C, R, Ls, Rs, LFE}},
    {8, {L, R, C, LFE, Ls, Rs, Lc, Rc}},
    {0, {}},
};

}  // namespace

SPEAKER_TYPE get_speaker_type(CHANNEL_LAYOUT layout, unsigned channel) {
  if (static_cast<unsigned>(layout) >= CHANNEL_LAYOUT__count) {
    return SPEAKER_TYPE_UNKNOWN;
  }
  const LayoutSpeakers& speakers = kLayouts[layout];
  return channel < speakers.count ? speakers.speakers[channel] : SPEAKER_TYPE_UNKNOWN;
}

}  // namespace plg
