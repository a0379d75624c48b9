#include "plg/vst3/HostTimer.h"

#include <utility>

namespace plg {

using namespace Steinberg;

HostTimer::HostTimer(std::function<void()> callback) : callback_(std::move(callback)) {}

HostTimer::~HostTimer() {
  stop();
}

bool HostTimer::start(std::initializer_list<FUnknown*> candidates, uint64 milliseconds) {
  if (runLoop_) {
    return true;
  }
  for (FUnknown* candidate : candidates) {
    FUnknownPtr<Linux::IRunLoop> loop(candidate);
    if (loop && loop->registerTimer(this, milliseconds) == kResultOk) {
      runLoop_ = loop;
      return true;
    }
  }
  return false;
}

void HostTimer::stop() {
  if (runLoop_) {
    runLoop_->unregisterTimer(this);
    runLoop_ = nullptr;
  }
}

void PLUGIN_API HostTimer::onTimer() {
  callback_();
}

}  // namespace plg
