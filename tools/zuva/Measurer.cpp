#include "tools/zuva/Measurer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "dsp/TruePeakMeter.h"
#include "meter/controller/InProcessMeter.h"
#include "meter/controller/ReadHistory.h"

namespace zuva {

namespace {

// The true-peak meter sees a sample this many frames after it enters; the silence fed after the
// source brings the source's last samples out, as the silence after a clip does in a host.
constexpr unsigned kFlushFrames = dsp::TruePeakMeter<double>::kHalfLength;
// About 466 hours of points, a gigabyte; a header claiming more is more likely damaged than true.
constexpr std::uint64_t kMaxHistoryPoints = std::uint64_t(1) << 24;

std::string describeRate(double rate) {
  return std::to_string(static_cast<long long>(rate)) + " Hz";
}

}  // namespace

std::vector<std::string> Measurer::getPresetNames() {
  tamso::UnbundledPlugin plugin(1);
  std::vector<std::string> names;
  for (unsigned p = 0; p < tamso::Plugin::PRESET_COUNT; ++p) {
    names.emplace_back(plugin.getPresetName(p));
  }
  return names;
}

Measurement Measurer::measure(AudioSource& source) const {
  Measurement result;
  result.name = source.getName();
  result.sampleRate = source.getSampleRate();
  result.channels = source.getChannelCount();
  const double rate = result.sampleRate;
  const unsigned channels = result.channels;
  if (channels == 0 || channels > MAX_CHANNELS) {
    result.error = std::to_string(channels) + " channels; only mono and stereo are measured";
    return result;
  }
  if (!(rate >= MIN_SAMPLE_RATE && rate <= MAX_SAMPLE_RATE)) {
    result.error = "sample rate " + describeRate(rate) + " is not supported (" +
                   describeRate(MIN_SAMPLE_RATE) + " to " + describeRate(MAX_SAMPLE_RATE) + ")";
    return result;
  }

  // One point every tenth of a second, and one more for the first, which may come sooner.
  const std::uint64_t points =
      (source.getFrameCount() + kFlushFrames) / static_cast<unsigned>(rate / 10.0) + 2;
  if (points > kMaxHistoryPoints) {
    result.error = "too long: more than " + std::to_string(kMaxHistoryPoints / 36000) + " hours";
    return result;
  }
  std::unique_ptr<tamso::InProcessMeter> meter;
  try {
    meter = std::make_unique<tamso::InProcessMeter>(static_cast<unsigned>(points));
  } catch (const std::bad_alloc&) {
    result.error = "out of memory for its history";
    return result;
  }
  tamso::Controller& controller = meter->getController();
  if (settings_.preset >= 0) {
    for (unsigned i = 0; i < tamso::PARAMETER__count; ++i) {
      controller.setParameterValue(
          i, meter->getPlugin().getPresetParameterValue(static_cast<unsigned>(settings_.preset), i));
    }
  }
  if (!settings_.gate) {
    controller.setGateEnabled(false);
  }
  meter->setUp(channels, channels == 1 ? plg::CHANNEL_LAYOUT_MONO : plg::CHANNEL_LAYOUT_STEREO, rate);

  const unsigned longest = std::max(1u, static_cast<unsigned>(rate / 100.0));
  const unsigned block = settings_.blockFrames == 0 ? longest : std::min(settings_.blockFrames, longest);
  std::vector<double> buffer(std::size_t(block) * channels);
  std::uint64_t frames = 0;
  unsigned flushLeft = kFlushFrames;
  for (;;) {
    unsigned count = 0;
    if (!source.read(buffer.data(), block, count, result.error)) {
      return result;
    }
    // The meter's filters would carry such a sample into every reading that follows.
    const auto end = buffer.begin() + std::ptrdiff_t(count) * channels;
    const auto invalid =
        std::find_if(buffer.begin(), end, [](double sample) { return !std::isfinite(sample); });
    if (invalid != end) {
      const std::uint64_t frame = frames + static_cast<std::uint64_t>(invalid - buffer.begin()) / channels;
      char where[96];
      std::snprintf(where, sizeof where, "frame %llu (%.3f s) holds a sample that is not a number",
                    static_cast<unsigned long long>(frame), static_cast<double>(frame) / rate);
      result.error = where;
      return result;
    }
    frames += count;
    if (count == 0) {
      if (flushLeft == 0) {
        break;
      }
      count = std::min(block, flushLeft);
      flushLeft -= count;
      std::fill(buffer.begin(), buffer.end(), 0.0);
    }
    meter->process(buffer.data(), count);
  }

  result.duration = static_cast<double>(frames) / rate;
  result.integratedLoudness = controller.getIntegratedLoudness();
  result.maxMomentaryLoudness = controller.getMaxMomentaryLoudness();
  result.maxShortTermLoudness = controller.getMaxShortTermLoudness();
  result.loudnessRange = controller.getLoudnessRange();
  for (unsigned c = 0; c < channels; ++c) {
    result.maxTruePeak.push_back(controller.getMaxTruePeakLevel(c));
  }
  result.targetLevel = controller.getTargetLevel();
  result.truePeakClipLevel = controller.getTruePeakClipLevel();
  result.gate = controller.isGateEnabled();
  result.history = tamso::read_history(controller);
  return result;
}

}  // namespace zuva
