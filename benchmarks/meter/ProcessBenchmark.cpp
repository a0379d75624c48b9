// The plug-in's processing as a host drives it: 48 kHz stereo in blocks of 512 frames through
// prepareBlock and process, measuring as it goes. The counter cpu_s_per_audio_s is the CPU time spent
// per second of audio, the share of one core it takes; it is printed as a time, so 3ms is 0.3 %.
//
//   build/bench/benchmarks/meter/meter_process_benchmark --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <vector>

#include "meter/controller/InProcessMeter.h"
#include "tests/dsp/TestSignals.h"

namespace {

constexpr double kRate = 48000.0;
constexpr unsigned kChannels = 2;
constexpr unsigned kBlockFrames = 512;
constexpr std::size_t kSignalFrames = 10 * 48000 / kBlockFrames * kBlockFrames;
// Points of 0.1 s: room for hours of audio, so that a full history never stops the measuring midway.
constexpr unsigned kHistoryCapacity = 1u << 17;

void BM_PluginProcess(benchmark::State& state) {
  const std::vector<double> signal = test::pinkNoise(kSignalFrames, kChannels, 0.5);
  std::vector<double> block(std::size_t(kBlockFrames) * kChannels);
  tamso::InProcessMeter meter(kHistoryCapacity);
  meter.setUp(kChannels, plg::CHANNEL_LAYOUT_STEREO, kRate);
  std::size_t frame = 0;
  for (auto _ : state) {
    const double* source = signal.data() + frame * kChannels;
    block.assign(source, source + block.size());
    meter.process(block.data(), kBlockFrames);
    frame = (frame + kBlockFrames) % kSignalFrames;
  }
  benchmark::DoNotOptimize(meter.getController().getShortTermLoudness());
  // Seconds of CPU per second of audio: the rate of audio seconds, inverted.
  state.counters["cpu_s_per_audio_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kBlockFrames / kRate,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PluginProcess);

}  // namespace

BENCHMARK_MAIN();
