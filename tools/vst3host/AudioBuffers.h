#pragma once
// Per-channel sample buffers of one audio bus, and the ProcessData of a block over them.

#include <vector>

#include "pluginterfaces/vst/ivstaudioprocessor.h"

namespace vst3host {

template <typename Sample>
class AudioBuffers {
 public:
  AudioBuffers(Steinberg::int32 channels, Steinberg::int32 frames)
      : samples_(static_cast<std::size_t>(channels), std::vector<Sample>(static_cast<std::size_t>(frames))),
        pointers_(static_cast<std::size_t>(channels)) {
    for (std::size_t c = 0; c < samples_.size(); ++c) {
      pointers_[c] = samples_[c].data();
    }
    bus_.numChannels = channels;
    if constexpr (sizeof(Sample) == sizeof(Steinberg::Vst::Sample32)) {
      bus_.channelBuffers32 = pointers_.data();
    } else {
      bus_.channelBuffers64 = pointers_.data();
    }
  }
  AudioBuffers(const AudioBuffers&) = delete;
  AudioBuffers& operator=(const AudioBuffers&) = delete;

  std::vector<Sample>& channel(Steinberg::int32 c) { return samples_[static_cast<std::size_t>(c)]; }
  Steinberg::Vst::AudioBusBuffers& bus() { return bus_; }

 private:
  std::vector<std::vector<Sample>> samples_;
  std::vector<Sample*> pointers_;
  Steinberg::Vst::AudioBusBuffers bus_;
};

// A block of `frames` frames from one input bus to one output bus (either may be null).
template <typename Sample>
Steinberg::Vst::ProcessData make_process_data(Steinberg::int32 frames, AudioBuffers<Sample>* input,
                                              AudioBuffers<Sample>* output) {
  Steinberg::Vst::ProcessData data;
  data.processMode = Steinberg::Vst::kRealtime;
  data.symbolicSampleSize = sizeof(Sample) == sizeof(Steinberg::Vst::Sample32) ? Steinberg::Vst::kSample32
                                                                               : Steinberg::Vst::kSample64;
  data.numSamples = frames;
  data.numInputs = input ? 1 : 0;
  data.numOutputs = output ? 1 : 0;
  data.inputs = input ? &input->bus() : nullptr;
  data.outputs = output ? &output->bus() : nullptr;
  return data;
}

}  // namespace vst3host
