// The stereo measurement the meter runs on every host block (48 kHz, 512 frames), against libebur128
// doing the same work (modes M, S, I and TRUE_PEAK) in the same run. The counter audio_s_per_cpu_s is
// seconds of audio measured per second of CPU time.
//
//   build/dsp-release/benchmarks/dsp/dsp_loudness_chain_benchmark --benchmark_repetitions=5

#include <benchmark/benchmark.h>
#include <ebur128.h>

#include <memory>
#include <vector>

#include "dsp/IntegratedLuMeter.h"
#include "dsp/InterleavedKWeightingFilter.h"
#include "dsp/TruePeakMeter.h"
#include "dsp/WindowLoudnessMeter.h"
#include "tests/dsp/TestSignals.h"

namespace {

constexpr double kRate = 48000.0;
constexpr unsigned kChannels = 2;
constexpr unsigned kBlockFrames = 512;
constexpr std::size_t kSignalFrames = 10 * 48000 / kBlockFrames * kBlockFrames;

const std::vector<double>& programme() {
  static const std::vector<double> signal = test::pinkNoise(kSignalFrames, kChannels, 0.5);
  return signal;
}

void reportRate(benchmark::State& state) {
  state.counters["audio_s_per_cpu_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBlockFrames / kRate, benchmark::Counter::kIsRate);
}

// The meter's chain: both lanes K-weighted once, together, the weighted lanes fed to the three loudness
// meters (their own weighting off), and the true peak of each channel.
struct Chain {
  Chain() {
    integrated.setWeightingEnabled(false);
    momentary.setWeightingEnabled(false);
    shortTerm.setWeightingEnabled(false);
  }

  void process(const double* in, unsigned frames) {
    weighting.process(in, lanes.data(), 2, frames);
    integrated.process(lanes.data(), 2, frames);
    momentary.process(lanes.data(), 2, frames);
    shortTerm.process(lanes.data(), 2, frames);
    leftPeak.process(in, frames, kChannels);
    rightPeak.process(in + 1, frames, kChannels);
  }

  std::vector<double> lanes = std::vector<double>(2 * kBlockFrames);
  dsp::InterleavedKWeightingFilter<double> weighting{kRate, 2};
  dsp::IntegratedLuMeter<double> integrated{kRate};
  dsp::WindowLoudnessMeter<double> momentary{kRate, 0.4};
  dsp::WindowLoudnessMeter<double> shortTerm{kRate, 3.0};
  dsp::TruePeakMeter<double> leftPeak{kRate};
  dsp::TruePeakMeter<double> rightPeak{kRate};
};

void BM_ZuvaChain(benchmark::State& state) {
  const std::vector<double>& signal = programme();
  auto chain = std::make_unique<Chain>();
  std::size_t frame = 0;
  for (auto _ : state) {
    chain->process(signal.data() + frame * kChannels, kBlockFrames);
    frame = (frame + kBlockFrames) % kSignalFrames;
  }
  benchmark::DoNotOptimize(chain->leftPeak.getMaxPeak());
  reportRate(state);
}
BENCHMARK(BM_ZuvaChain);

void BM_Ebur128Chain(benchmark::State& state) {
  const std::vector<double>& signal = programme();
  ebur128_state* meter =
      ebur128_init(kChannels, static_cast<unsigned long>(kRate),
                   EBUR128_MODE_M | EBUR128_MODE_S | EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
  std::size_t frame = 0;
  for (auto _ : state) {
    ebur128_add_frames_double(meter, signal.data() + frame * kChannels, kBlockFrames);
    frame = (frame + kBlockFrames) % kSignalFrames;
  }
  double peak = 0.0;
  ebur128_true_peak(meter, 0, &peak);
  benchmark::DoNotOptimize(peak);
  ebur128_destroy(&meter);
  reportRate(state);
}
BENCHMARK(BM_Ebur128Chain);

}  // namespace

BENCHMARK_MAIN();
