#pragma once
// The meter run in-process with no host, for tools and tests: the plug-in outside any bundle, its
// parameter values at their defaults, and a controller over a direct delegate, read as the editor
// reads it. Blocks go through prepareBlock and process as a host sends them.
//
// Threads: one thread sets up and reads; process() may run on another, as long as no parameter is
// written meanwhile (see DirectControllerDelegate).

#include "meter/UnbundledPlugin.h"
#include "meter/controller/Controller.h"
#include "plg/BasicParameterList.h"
#include "plg/ChannelLayout.h"
#include "plg/TransportInfo.h"
#include "plg/controller/DirectControllerDelegate.h"
#include "util/Ref.h"

namespace tamso {

class InProcessMeter {
 public:
  explicit InProcessMeter(unsigned historyCapacity = Plugin::DEFAULT_HISTORY_CAPACITY);
  InProcessMeter(const InProcessMeter&) = delete;
  InProcessMeter& operator=(const InProcessMeter&) = delete;

  // What a host's processing set-up does: channels, layout, rate, then a reset.
  void setUp(unsigned channels, plg::CHANNEL_LAYOUT layout, double sampleRate);
  // One host block of interleaved frames, processed in place.
  void process(double* frames, unsigned count, const plg::TransportInfo& transport = {});

  UnbundledPlugin& getPlugin() { return plugin_; }
  plg::ParameterList& getValues() { return values_; }
  plg::ControllerDelegate& getDelegate() { return *delegate_; }
  Controller& getController() { return *controller_; }

 private:
  UnbundledPlugin plugin_;
  plg::BasicParameterList values_;
  util::Ref<plg::DirectControllerDelegate> delegate_;
  util::Ref<Controller> controller_;
};

}  // namespace tamso
