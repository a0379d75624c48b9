// The audio thread and the editor's readers share the meter without a lock. One thread reads every
// readable property and pages through the history while another processes audio; record and pause
// are toggled from the audio side or, as an editor does, from the reading side; measured until
// reset, a small history is compacted again and again under the readers. Built with
// ThreadSanitizer (-DZUVA_TSAN=ON) this reports any unsynchronised access; in every build it checks
// that pages never mix runs or hold half-written or half-compacted points.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/meter/MeterHarness.h"
#include "tests/meter/Signals.h"

namespace test {
namespace {

constexpr double kRate = 48000.0;
constexpr unsigned kBlock = 480;
constexpr int kBlocks = 4000;

// Every readable property; the figures must be whole numbers of their kind.
void readEverything(const tamso::Controller& controller) {
  const float figures[] = {
      controller.getIntegratedLoudness(),   controller.getLoudnessRange(),
      controller.getMaxMomentaryLoudness(), controller.getMaxShortTermLoudness(),
      controller.getMomentaryLoudness(),
      controller.getShortTermLoudness(),    controller.getMaxTruePeakLevel(),
      controller.getTruePeakLevel(0),       controller.getTruePeakLevel(1),
      controller.getTruePeakLevel(5),       controller.getMaxTruePeakLevel(0),
      controller.getMaxTruePeakLevel(1),    controller.getMaxTruePeakLevel(5),
  };
  for (float figure : figures) {
    ASSERT_FALSE(std::isnan(figure));
    ASSERT_LT(figure, 10.0f);
  }
  controller.isHistoryFull();
  controller.isMeasuringUntilReset();
  controller.isPaused();
  controller.isRecording();
}

// Follows the history as an editor does and checks every page against what a run must look like:
// its points are evenly spaced from one spacing on, whatever pausing did: 0.1 s in a new run, twice
// that after each compaction.
class HistoryFollower {
 public:
  void follow(const tamso::Controller& controller) {
    page_->historyId = run_;
    page_->nPoints = held_;
    controller.getLoudnessHistory(*page_);
    ASSERT_GE(page_->historyId, run_);
    ASSERT_LE(page_->nPoints, tamso::LoudnessHistory::MAX_HISTORY_POINTS);
    if (page_->historyId != run_) {
      run_ = page_->historyId;
      held_ = 0;
      ++runs_;
    }
    if (held_ == 0 && page_->nPoints > 0) {
      spacing_ = page_->time[0];
      widest_ = std::max(widest_, spacing_);
      const double tenths = spacing_ / 0.1;
      ASSERT_NEAR(std::exp2(std::round(std::log2(tenths))), tenths, 1e-6) << "run " << run_;
    }
    for (std::uint32_t i = 0; i < page_->nPoints; ++i) {
      ASSERT_NEAR(page_->time[i], (held_ + i + 1) * spacing_, 1e-6) << "run " << run_ << " point " << held_ + i;
      ASSERT_FALSE(std::isnan(page_->momentaryLoudness[i]));
      ASSERT_GE(page_->loudnessRange[i], 0.0);
    }
    held_ += page_->nPoints;
  }

  int getRuns() const { return runs_; }
  // The widest spacing of points seen: above 0.1 s once a compacted run was read.
  double getWidestSpacing() const { return widest_; }

 private:
  std::unique_ptr<tamso::LoudnessHistory> page_ = std::make_unique<tamso::LoudnessHistory>();
  std::int32_t run_ = 0;
  std::uint32_t held_ = 0;
  double spacing_ = 0.1;
  double widest_ = 0.1;
  int runs_ = 0;
};

enum class Toggler { AUDIO_THREAD, READING_THREAD };

struct ConcurrencyCase {
  const char* name;
  Toggler toggler;
  bool untilReset;
};

class Concurrency : public testing::TestWithParam<ConcurrencyCase> {};

TEST_P(Concurrency, ReadersNeverSeeHalfWrittenState) {
  const bool audioToggles = GetParam().toggler == Toggler::AUDIO_THREAD;
  // Measured until reset, six points fill in 0.6 s, well within the runs the toggling leaves.
  MeterHarness meter(2, kRate, plg::CHANNEL_LAYOUT_STEREO,
                     GetParam().untilReset ? 6 : tamso::Plugin::DEFAULT_HISTORY_CAPACITY);
  meter.controller->setMeasuringUntilReset(GetParam().untilReset);
  const std::vector<double> tone = sine(2, kRate, 997.0, 0.5, 1.0);
  std::atomic<bool> done{false};

  std::thread audio([&] {
    std::vector<double> buffer(std::size_t(kBlock) * 2);
    for (int block = 0; block < kBlocks; ++block) {
      if (audioToggles) {
        if (block % 173 == 0) {
          meter.controller->setRecording(false);
        } else if (block % 173 == 5) {
          meter.controller->setRecording(true);
        }
        if (block % 61 == 0) {
          meter.controller->setPaused(block % 122 == 0);
        }
      }
      const std::size_t offset = (std::size_t(block) * kBlock * 2) % tone.size();
      std::copy(tone.begin() + offset, tone.begin() + offset + buffer.size(), buffer.begin());
      bool flag = false;
      meter.plugin.prepareBlock(meter.values, plg::TransportInfo{});
      meter.plugin.process(buffer.data(), buffer.data(), kBlock, 2, &flag);
    }
    done.store(true);
  });

  HistoryFollower follower;
  for (int read = 0; !done.load(); ++read) {
    readEverything(*meter.controller);
    follower.follow(*meter.controller);
    if (!audioToggles && read % 50 == 0) {
      meter.controller->setRecording(true);
      meter.controller->setPaused(read % 100 == 0);
      meter.controller->resetMaxTruePeak(read % 2);
    }
    if (testing::Test::HasFatalFailure()) {
      break;
    }
  }
  audio.join();
  follower.follow(*meter.controller);
  EXPECT_GT(follower.getRuns(), 1);
  // The audio thread's runs last 1.73 s, long past the 0.6 s that fill the history; the reading
  // thread's resets come as fast as it reads, which may leave no run to compact.
  if (GetParam().untilReset && audioToggles) {
    EXPECT_GT(follower.getWidestSpacing(), 0.15);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Togglers, Concurrency,
    testing::Values(ConcurrencyCase{"FromTheAudioThread", Toggler::AUDIO_THREAD, false},
                    ConcurrencyCase{"FromTheReadingThread", Toggler::READING_THREAD, false},
                    ConcurrencyCase{"FromTheAudioThreadUntilReset", Toggler::AUDIO_THREAD, true},
                    ConcurrencyCase{"FromTheReadingThreadUntilReset", Toggler::READING_THREAD, true}),
    [](const testing::TestParamInfo<ConcurrencyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
