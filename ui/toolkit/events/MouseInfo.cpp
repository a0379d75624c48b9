/*
 * Reads the pointer's screen location from the platform into a new PointerInfo.
 */
#include "ui/toolkit/events/MouseInfo.h"

#include "ui/toolkit/detail/InputDevices.h"
#include "util/Log.h"

namespace ui {

util::Ref<PointerInfo> MouseInfo::createPointerInfo() {
  std::optional<Point> location = detail::queryPointerLocation();
  if (!location && util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "MouseInfo: no display; the pointer reads as (0, 0).";
  }
  // Without a location, a default-built Point is used, which the header gives as (0, 0).
  return util::Ref<PointerInfo>::adopt(new PointerInfo(location.value_or(Point())));
}

}  // namespace ui
