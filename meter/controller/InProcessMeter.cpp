/*
 * Builds a host-free meter in fixed order: parameter values from the plug-in's own defaults, then
 * a delegate over plug-in and values, then a controller over the delegate. setUp must run before
 * process, which uses the channel count setUp stores.
 */
#include "meter/controller/InProcessMeter.h"

namespace tamso {

InProcessMeter::InProcessMeter(unsigned historyCapacity)
    : plugin_(historyCapacity), values_(PARAMETER__count) {
  for (unsigned i = 0; i < PARAMETER__count; ++i) {
    plg::ParameterInfo info;
    plugin_.getParameterInfo(i, info);
    values_.setParameterValue(i, info.defaultValue);
  }
  // initParameters runs only after every value holds its default.
  plugin_.initParameters(values_);
  delegate_ =
      util::Ref<plg::DirectControllerDelegate>::adopt(new plg::DirectControllerDelegate(plugin_, values_));
  controller_ = util::Ref<Controller>::adopt(new Controller(delegate_.get()));
}

void InProcessMeter::setUp(unsigned channels, plg::CHANNEL_LAYOUT layout, double sampleRate) {
  plugin_.setChannelCount(channels);
  plugin_.setChannelLayout(layout);
  plugin_.setSampleRate(sampleRate);
  plugin_.reset();
}

void InProcessMeter::process(double* frames, unsigned count, const plg::TransportInfo& transport) {
  bool flag = false;
  // The current values and transport are handed over before the block; the same buffer serves as
  // input and output.
  plugin_.prepareBlock(values_, transport);
  plugin_.process(frames, frames, count, plugin_.getChannelCount(), &flag);
}

}  // namespace tamso
