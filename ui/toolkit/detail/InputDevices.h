#pragma once
// What the platform layer tells about the keyboard and the pointer outside of events.
// Implemented under ui/platform/<name>/. User-interface thread; each call may block for a
// round trip to the display server.

#include <bitset>
#include <optional>

#include "ui/core/Point.h"
#include "ui/toolkit/events/KeyState.h"

namespace ui::detail {

// The keys held down, by toolkit key code; keys whose code is 128 or more are left out.
// Null without a display.
std::optional<std::bitset<KeyState::KEY_COUNT>> queryPressedKeys();

// The pointer in screen coordinates, origin at the top left of the primary screen. Null
// without a display.
std::optional<Point> queryPointerLocation();

}  // namespace ui::detail
