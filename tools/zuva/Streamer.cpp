#include "tools/zuva/Streamer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "tools/vst3host/AudioBuffers.h"

namespace zuva {

using namespace Steinberg;
using namespace Steinberg::Vst;

Streamer::Streamer(IAudioProcessor* processor, AudioSource& source, double speed, double stopAt)
    : processor_(processor), source_(source), speed_(speed), stopAt_(stopAt) {}

Streamer::~Streamer() {
  stop();
}

int32 Streamer::blockFrames(double sampleRate) {
  return std::max<int32>(1, static_cast<int32>(std::lround(sampleRate / 100.0)));
}

void Streamer::start() {
  thread_ = std::thread([this] { run(); });
}

void Streamer::stop() {
  stopping_ = true;
  if (thread_.joinable()) {
    thread_.join();
  }
}

void Streamer::run() {
  const double rate = source_.getSampleRate();
  const auto channels = static_cast<int32>(source_.getChannelCount());
  const int32 block = blockFrames(rate);
  std::vector<double> interleaved(static_cast<std::size_t>(block) * static_cast<std::size_t>(channels));
  vst3host::AudioBuffers<float> input(channels, block);
  vst3host::AudioBuffers<float> output(channels, block);
  ProcessContext context{};
  context.state = ProcessContext::kPlaying;
  context.sampleRate = rate;
  const auto started = std::chrono::steady_clock::now();
  std::int64_t position = 0;
  while (!stopping_) {
    int32 frames = block;
    if (stopAt_ >= 0.0) {
      const auto remaining = static_cast<std::int64_t>(std::ceil(stopAt_ * rate)) - position;
      frames = static_cast<int32>(std::clamp<std::int64_t>(remaining, 0, block));
    }
    unsigned read = 0;
    if (frames == 0 || !source_.read(interleaved.data(), static_cast<unsigned>(frames), read, error_) || read == 0) {
      break;
    }
    for (unsigned frame = 0; frame < read; ++frame) {
      for (int32 c = 0; c < channels; ++c) {
        input.channel(c)[frame] = static_cast<float>(interleaved[frame * static_cast<unsigned>(channels) + static_cast<unsigned>(c)]);
      }
    }
    ProcessData data = vst3host::make_process_data<float>(static_cast<int32>(read), &input, &output);
    context.projectTimeSamples = position;
    context.continousTimeSamples = position;
    data.processContext = &context;
    processor_->process(data);
    position += read;
    programmeTime_ = static_cast<double>(position) / rate;
    if (speed_ > 0.0) {
      std::this_thread::sleep_until(started + std::chrono::duration<double>(programmeTime_.load() / speed_));
    }
  }
  done_ = true;
}

}  // namespace zuva
