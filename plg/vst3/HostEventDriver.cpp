#include "plg/vst3/HostEventDriver.h"

#include <algorithm>

namespace plg {

using namespace Steinberg;

HostEventDriver::HostEventDriver() = default;

HostEventDriver::~HostEventDriver() {
  stop();
}

bool HostEventDriver::start(Linux::IRunLoop* runLoop) {
  if (runLoop_) {
    return true;
  }
  ui::RunLoop* loop = ui::RunLoop::getCurrent();
  if (runLoop == nullptr || loop == nullptr) {
    return false;
  }
  runLoop_ = runLoop;
  // Hears the descriptors of the connections open now at once.
  loop->attachDriver(this);
  return true;
}

void HostEventDriver::stop() {
  if (!runLoop_) {
    return;
  }
  // Detaching unwatches every descriptor.
  if (ui::RunLoop* loop = ui::RunLoop::getCurrent()) {
    loop->detachDriver(this);
  }
  runLoop_ = nullptr;
}

void PLUGIN_API HostEventDriver::onFDIsSet(Linux::FileDescriptor) {
  if (ui::RunLoop* loop = ui::RunLoop::getCurrent()) {
    loop->dispatch();
  }
}

void HostEventDriver::watchFileDescriptor(int fd) {
  if (!runLoop_ || std::find(descriptors_.begin(), descriptors_.end(), fd) != descriptors_.end()) {
    return;
  }
  descriptors_.push_back(fd);
  runLoop_->registerEventHandler(this, fd);
}

void HostEventDriver::unwatchFileDescriptor(int fd) {
  auto const found = std::find(descriptors_.begin(), descriptors_.end(), fd);
  if (!runLoop_ || found == descriptors_.end()) {
    return;
  }
  descriptors_.erase(found);
  // A host's loop unregisters a handler from all its descriptors at once: the others go back.
  runLoop_->unregisterEventHandler(this);
  for (int other : descriptors_) {
    runLoop_->registerEventHandler(this, other);
  }
}

}  // namespace plg
