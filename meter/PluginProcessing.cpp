// tamso::Plugin's measurement: set-up, the audio thread's work per block, and the history clock.

#include <algorithm>
#include <cmath>

#include "dsp/Filter.h"
#include "dsp/IntegratedLuMeter.h"
#include "dsp/InterleavedKWeightingFilter.h"
#include "dsp/Loudness.h"
#include "dsp/WindowLoudnessMeter.h"
#include "meter/Kernel.h"
#include "meter/Plugin.h"

namespace tamso {

// Built for one sample rate. The lanes are weighted once, so the meters' own weighting is off.
struct Plugin::Meters {
  explicit Meters(double rate)
      : laneFilter(rate, 2), integrated(rate), momentary(rate, 0.4), shortTerm(rate, 3.0) {
    integrated.setWeightingEnabled(false);
    momentary.setWeightingEnabled(false);
    shortTerm.setWeightingEnabled(false);
  }

  dsp::InterleavedKWeightingFilter<double> laneFilter;
  dsp::IntegratedLuMeter<double> integrated;
  dsp::WindowLoudnessMeter<double> momentary;
  dsp::WindowLoudnessMeter<double> shortTerm;
};

namespace {

constexpr unsigned kLanes = 2;

}  // namespace

Plugin::Plugin(unsigned historyCapacity)
    : plg::Plugin<double>(getPluginInfo()),
      meters_(std::make_unique<Meters>(getSampleRate())),
      laneBuffer_(std::size_t(kLanes) * dsp::kMaxChunkFrames, 0.0),
      history_(historyCapacity) {
  publishFigures();
}

Plugin::~Plugin() = default;

std::unique_ptr<plg::Kernel<double>> Plugin::createKernel(double sampleRate) {
  return std::make_unique<Kernel<double>>(sampleRate);
}

Kernel<double>* Plugin::getMeterKernel(unsigned channel) const {
  return static_cast<Kernel<double>*>(getKernel(channel));
}

void Plugin::setChannelCount(unsigned count) {
  plg::Plugin<double>::setChannelCount(count);
  chooseLanes();
}

void Plugin::setChannelLayout(plg::CHANNEL_LAYOUT layout) {
  plg::Plugin<double>::setChannelLayout(layout);
  chooseLanes();
}

void Plugin::chooseLanes() {
  lanes_[0] = lanes_[1] = -1;
  const unsigned count = getChannelCount();
  for (unsigned c = 0; c < count; ++c) {
    const plg::SPEAKER_TYPE type = getSpeakerType(c);
    if (type == plg::SPEAKER_TYPE_LEFT && lanes_[0] < 0) {
      lanes_[0] = static_cast<int>(c);
    } else if (type == plg::SPEAKER_TYPE_RIGHT && lanes_[1] < 0) {
      lanes_[1] = static_cast<int>(c);
    }
  }
  if (lanes_[0] < 0 && lanes_[1] < 0) {
    lanes_[0] = count >= 1 ? 0 : -1;
    lanes_[1] = count >= 2 ? 1 : -1;
  }
  // A lane without a channel is never written, so it must start silent, and its filter must not ring on
  // from a channel it had before.
  std::fill(laneBuffer_.begin(), laneBuffer_.end(), 0.0);
  for (unsigned lane = 0; lane < kLanes; ++lane) {
    if (lanes_[lane] < 0) meters_->laneFilter.resetChannel(lane);
  }
}

void Plugin::setSampleRate(double rate) {
  if (rate == getSampleRate()) {
    return;
  }
  plg::Plugin<double>::setSampleRate(rate);
  meters_ = std::make_unique<Meters>(rate);
  publishedBlockCount_ = kUnknownBlockCount;
  publishFigures();
}

unsigned Plugin::getPointInterval() const {
  // Never 0, or process() would loop without advancing at a rate below 10 Hz.
  return std::max(1u, static_cast<unsigned>(getSampleRate() / 10.0));
}

void Plugin::prepareBlock(plg::ParameterList& values, const plg::TransportInfo& transport) {
  applyRequests();
  transportRunning_ = values.getParameterValueAsBoolean(PARAMETER_USE_HOST_TRANSPORT) && transport.valid
                          ? transport.playing
                          : true;
  // The gate of a run is settled by its first counted block.
  if (meters_->integrated.getBlockCount() == 0) {
    meters_->integrated.setGateEnabled(values.getParameterValueAsBoolean(PARAMETER_INTEGRATED_GATE));
  }
  blockRecording_ = recording_.load(std::memory_order_acquire);
  blockPaused_ = paused_.load(std::memory_order_acquire);
  for (unsigned c = 0; c < getChannelCount(); ++c) {
    getMeterKernel(c)->setFlags(blockRecording_, blockPaused_);
  }
}

void Plugin::applyRequests() {
  const std::int32_t requested = requestedHistoryId_.load(std::memory_order_acquire);
  if (requested != history_.getId()) {
    resetMeasurement(requested);
  }
  for (unsigned c = 0; c < getChannelCount(); ++c) {
    getMeterKernel(c)->applyRequests();
  }
}

void Plugin::resetMeasurement(std::int32_t historyId) {
  meters_->laneFilter.reset();
  meters_->integrated.reset();
  meters_->momentary.reset();
  meters_->shortTerm.reset();
  for (unsigned c = 0; c < getChannelCount(); ++c) {
    getMeterKernel(c)->clear();
  }
  countdown_ = getPointInterval();
  elapsed_ = 0.0;
  ticks_ = 0;
  ticksPerPoint_ = 1;
  measuredFrames_ = 0;
  range_.reset();
  rangeFigure_.store(0.0, std::memory_order_relaxed);
  maxMomentary_ = maxShortTerm_ = MISSING_READING;
  varianceRing_.fill(0.0);
  varianceSum_ = 0.0;
  variancePosition_ = 0;
  publishedBlockCount_ = kUnknownBlockCount;
  // The cleared figures go out before the new run is announced: a reader that sees the run sees them.
  publishFigures();
  history_.restart(historyId);
}

void Plugin::process(double* in, double* out, unsigned frames, unsigned channels, bool* flag) {
  if (in != out) {
    std::copy(in, in + std::size_t(frames) * channels, out);
  }
  if (!blockRecording_ || !transportRunning_) {
    return;
  }
  const double rate = getSampleRate();
  const bool untilReset = untilReset_.load(std::memory_order_acquire);
  for (unsigned done = 0; done < frames && (untilReset || !history_.isFull());) {
    const unsigned step = std::min({frames - done, dsp::kMaxChunkFrames, countdown_});
    countdown_ -= step;
    // While paused the figures stand still, but the history clock runs on.
    if (!blockPaused_) {
      measure(out + std::size_t(done) * channels, step, channels, flag);
    }
    done += step;
    if (countdown_ == 0) {
      tick(done / rate + elapsed_);
      countdown_ = getPointInterval();
    }
  }
  elapsed_ += frames / rate;
}

void Plugin::measure(double* frames, unsigned count, unsigned channels, bool* flag) {
  double* lanes = laneBuffer_.data();
  if (channels == kLanes && lanes_[0] == 0 && lanes_[1] == 1) {
    // The block is already the lanes, in order.
    meters_->laneFilter.process(frames, lanes, kLanes, count);
  } else {
    for (unsigned lane = 0; lane < kLanes; ++lane) {
      const int channel = lanes_[lane];
      if (channel < 0) {
        continue;
      }
      // A block that lacks the lane's channel leaves it silent; the filter weights both lanes at once.
      const bool present = static_cast<unsigned>(channel) < channels;
      for (unsigned f = 0; f < count; ++f) {
        lanes[f * kLanes + lane] = present ? frames[std::size_t(f) * channels + channel] : 0.0;
      }
    }
    meters_->laneFilter.process(lanes, lanes, kLanes, count);
  }
  meters_->integrated.process(lanes, kLanes, count);
  // The window meters in pieces of at most 10 ms, each followed by a look at the maxima.
  const unsigned piece = std::max(1u, static_cast<unsigned>(getSampleRate() / 100.0));
  for (unsigned f = 0; f < count; f += piece) {
    const unsigned frames = std::min(piece, count - f);
    meters_->momentary.process(lanes + std::size_t(f) * kLanes, kLanes, frames);
    meters_->shortTerm.process(lanes + std::size_t(f) * kLanes, kLanes, frames);
    maxMomentary_ = std::max(maxMomentary_, meters_->momentary.getLoudness());
    maxShortTerm_ = std::max(maxShortTerm_, meters_->shortTerm.getLoudness());
  }
  measuredFrames_ += count;
  const unsigned kernels = std::min(channels, getChannelCount());
  for (unsigned k = 0; k < kernels; ++k) {
    getMeterKernel(k)->process(frames + k, frames + k, count, channels, flag);
  }
  publishFigures();
}

void Plugin::publishFigures() {
  // The integrated figure changes only when a block enters the histogram; evaluating it is the
  // costly part, so it is done then.
  const unsigned blocks = meters_->integrated.getBlockCount();
  if (blocks != publishedBlockCount_) {
    integratedLoudness_ = meters_->integrated.getIntegratedLoudness();
    publishedBlockCount_ = blocks;
  }
  momentaryFigure_.store(meters_->momentary.getLoudness(), std::memory_order_relaxed);
  shortTermFigure_.store(meters_->shortTerm.getLoudness(), std::memory_order_relaxed);
  integratedFigure_.store(integratedLoudness_, std::memory_order_relaxed);
  maxMomentaryFigure_.store(maxMomentary_, std::memory_order_relaxed);
  maxShortTermFigure_.store(maxShortTerm_, std::memory_order_relaxed);
}

void Plugin::tick(double time) {
  // The loudness range takes the short-term loudness of whole 3 s windows, 10 a second.
  if (!blockPaused_ && measuredFrames_ >= static_cast<std::uint64_t>(3.0 * getSampleRate())) {
    range_.add(meters_->shortTerm.getLoudness());
    rangeFigure_.store(range_.getRange(), std::memory_order_relaxed);
  }
  ++ticks_;
  if (ticks_ % ticksPerPoint_ == 0 && makeRoom()) {
    appendPoint(time);
  }
}

bool Plugin::makeRoom() {
  if (!history_.isFull()) {
    return true;
  }
  if (!untilReset_.load(std::memory_order_acquire)) {
    return false;
  }
  const std::int32_t id = history_.getId() + 1;
  history_.compact(id);
  std::int32_t previous = id - 1;
  if (!requestedHistoryId_.compare_exchange_strong(previous, id, std::memory_order_acq_rel)) {
    // A reset was asked for meanwhile, under the identity the compacted history now has: it is
    // asked for again under the next, so that it still happens.
    requestedHistoryId_.fetch_add(1, std::memory_order_acq_rel);
  }
  ticksPerPoint_ *= 2;
  return ticks_ % ticksPerPoint_ == 0;
}

void Plugin::appendPoint(double time) {
  HistoryPoint point;
  point.momentaryLoudness = meters_->momentary.getLoudness();
  point.shortTermLoudness = meters_->shortTerm.getLoudness();
  point.integratedLoudness = integratedLoudness_;
  point.loudnessRange = rangeFigure_.load(std::memory_order_relaxed);
  const double difference = point.momentaryLoudness - point.shortTermLoudness;
  const double squared = difference * difference;
  varianceSum_ += squared - varianceRing_[variancePosition_];
  varianceRing_[variancePosition_] = squared;
  // Always over the whole ring: the first points count the empty slots as agreement.
  point.variance = std::sqrt(std::max(varianceSum_, 0.0) / varianceRing_.size());
  variancePosition_ = (variancePosition_ + 1) % varianceRing_.size();
  for (unsigned c = 0; c < kLanes; ++c) {
    point.truePeak[c] = c < getChannelCount() ? dsp::decibelsFromAmplitude(getMeterKernel(c)->getPeak())
                                              : MISSING_HISTORY_PEAK;
  }
  point.time = time;
  history_.append(point);
}

}  // namespace tamso
