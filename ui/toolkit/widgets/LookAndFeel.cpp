#include "ui/toolkit/widgets/LookAndFeel.h"

#include <mutex>

#include "ui/toolkit/widgets/DefaultLookAndFeel.h"
#include "util/Log.h"
#include "util/Ref.h"

namespace ui {

namespace {

struct Current {
  std::mutex lock;
  util::Ref<LookAndFeel> lookAndFeel = util::Ref<LookAndFeel>::adopt(new DefaultLookAndFeel());
};

// Made on first use and kept for the life of the process, so that components created by
// static objects still find colours while the process ends.
Current& current() {
  static Current* const record = new Current();
  return *record;
}

}  // namespace

LookAndFeel* LookAndFeel::getLookAndFeel() {
  Current& record = current();
  std::lock_guard<std::mutex> guard(record.lock);
  return record.lookAndFeel.get();
}

void LookAndFeel::setLookAndFeel(LookAndFeel* lookAndFeel) {
  if (lookAndFeel == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "LookAndFeel::setLookAndFeel: a null look-and-feel is refused.");
    return;
  }
  Current& record = current();
  util::Ref<LookAndFeel> old;
  {
    std::lock_guard<std::mutex> guard(record.lock);
    old = std::move(record.lookAndFeel);
    record.lookAndFeel.reset(lookAndFeel);
  }
}

}  // namespace ui
