#pragma once
// The meter in-process as a host runs it and the editor reads it, with a signal fed in host blocks.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "meter/controller/InProcessMeter.h"
#include "meter/controller/ReadHistory.h"

namespace test {

class MeterHarness : public tamso::InProcessMeter {
 public:
  MeterHarness(unsigned channels, double rate, plg::CHANNEL_LAYOUT layout,
               unsigned historyCapacity = tamso::Plugin::DEFAULT_HISTORY_CAPACITY)
      : tamso::InProcessMeter(historyCapacity) {
    setUp(channels, layout, rate);
  }

  // Interleaved frames, in host blocks of `block` frames.
  void feed(const std::vector<double>& signal, unsigned block = 512,
            const plg::TransportInfo& transport = {}) {
    const std::size_t step = std::size_t(block) * plugin.getChannelCount();
    std::vector<double> buffer;
    for (std::size_t first = 0; first < signal.size(); first += step) {
      buffer.assign(signal.begin() + first, signal.begin() + std::min(signal.size(), first + step));
      process(buffer.data(), static_cast<unsigned>(buffer.size() / plugin.getChannelCount()), transport);
    }
  }

  std::vector<tamso::HistoryPoint> readHistory(std::int32_t* run = nullptr) const {
    return tamso::read_history(*controller, run);
  }

  tamso::UnbundledPlugin& plugin = getPlugin();
  plg::ParameterList& values = getValues();
  plg::ControllerDelegate* delegate = &getDelegate();
  tamso::Controller* controller = &getController();
};

}  // namespace test
