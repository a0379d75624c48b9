/*
 * Takes a snapshot of held keys from the platform and answers per-key queries, rejecting key codes
 * outside the bitset.
 */
#include "ui/toolkit/events/KeyState.h"

#include "ui/toolkit/detail/InputDevices.h"
#include "util/Log.h"

namespace ui {

KeyState::KeyState() {
  // On failure the bitset stays all false, so every key reads as released.
  if (auto keys = detail::queryPressedKeys()) {
    pressed_ = *keys;
  } else if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << "KeyState: no display; no key reads as pressed.";
  }
}

bool KeyState::isRecorded(int keyCode) {
  if (keyCode >= 0 && keyCode < KEY_COUNT) {
    return true;
  }
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "KeyState: key code " << keyCode << " is outside 0 to " << KEY_COUNT - 1 << ".";
  }
  return false;
}

bool KeyState::isPressed(int keyCode) const {
  // The range check comes first because the bitset's subscript does not check bounds.
  return isRecorded(keyCode) && pressed_[keyCode];
}

bool KeyState::isChanged(KeyState const& other, int keyCode) const {
  return isRecorded(keyCode) && pressed_[keyCode] != other.pressed_[keyCode];
}

}  // namespace ui
