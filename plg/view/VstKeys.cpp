#include "plg/view/VstKeys.h"

#include <iterator>

#include "ui/toolkit/events/InputEvent.h"
#include "ui/toolkit/events/KeyEvent.h"

namespace plg {

namespace {

using Key = ui::KeyEvent;

static_assert(static_cast<unsigned char>(Key::CHAR_UNDEFINED) == UNDEFINED_KEY_CODE);

constexpr int U = UNDEFINED_KEY_CODE;

// Indexed by the VST virtual key code. Print and Snapshot are F13 and Pause is F15, the keys
// that stand in their place on a Mac keyboard; Alt becomes the toolkit's command key.
constexpr int kKeyCodes[] = {
    U,                      // 0: no virtual key
    Key::KEY_BACKSPACE,     // KEY_BACK
    Key::KEY_TAB,           // KEY_TAB
    U,                      // KEY_CLEAR
    Key::KEY_RETURN,        // KEY_RETURN
    Key::KEY_F15,           // KEY_PAUSE
    Key::KEY_ESCAPE,        // KEY_ESCAPE
    Key::KEY_SPACE,         // KEY_SPACE
    U,                      // KEY_NEXT
    Key::KEY_END,           // KEY_END
    Key::KEY_HOME,          // KEY_HOME
    Key::KEY_LEFT,          // KEY_LEFT
    Key::KEY_UP,            // KEY_UP
    Key::KEY_RIGHT,         // KEY_RIGHT
    Key::KEY_DOWN,          // KEY_DOWN
    Key::KEY_PAGE_UP,       // KEY_PAGEUP
    Key::KEY_PAGE_DOWN,     // KEY_PAGEDOWN
    U,                      // KEY_SELECT
    Key::KEY_F13,           // KEY_PRINT
    Key::KEY_RETURN,        // KEY_ENTER
    Key::KEY_F13,           // KEY_SNAPSHOT
    Key::KEY_INSERT,        // KEY_INSERT
    Key::KEY_DELETE,        // KEY_DELETE
    U,                      // KEY_HELP
    U,                      // KEY_NUMPAD0
    U,                      // KEY_NUMPAD1
    U,                      // KEY_NUMPAD2
    U,                      // KEY_NUMPAD3
    U,                      // KEY_NUMPAD4
    U,                      // KEY_NUMPAD5
    U,                      // KEY_NUMPAD6
    U,                      // KEY_NUMPAD7
    U,                      // KEY_NUMPAD8
    U,                      // KEY_NUMPAD9
    U,                      // KEY_MULTIPLY
    U,                      // KEY_ADD
    U,                      // KEY_SEPARATOR
    U,                      // KEY_SUBTRACT
    U,                      // KEY_DECIMAL
    U,                      // KEY_DIVIDE
    Key::KEY_F1,            // KEY_F1
    Key::KEY_F2,            // KEY_F2
    Key::KEY_F3,            // KEY_F3
    Key::KEY_F4,            // KEY_F4
    Key::KEY_F5,            // KEY_F5
    Key::KEY_F6,            // KEY_F6
    Key::KEY_F7,            // KEY_F7
    Key::KEY_F8,            // KEY_F8
    Key::KEY_F9,            // KEY_F9
    Key::KEY_F10,           // KEY_F10
    Key::KEY_F11,           // KEY_F11
    Key::KEY_F12,           // KEY_F12
    Key::KEY_NUM_LOCK,      // KEY_NUMLOCK
    Key::KEY_SCROLL,        // KEY_SCROLL
    Key::KEY_LEFT_SHIFT,    // KEY_SHIFT
    Key::KEY_LEFT_CONTROL,  // KEY_CONTROL
    Key::KEY_APPLE,         // KEY_ALT
    Key::KEY_EQUAL,         // KEY_EQUALS
};

static_assert(std::size(kKeyCodes) == 58, "one entry per VST virtual key code 0 to 57");

}  // namespace

int translate_vst_key_code(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= static_cast<int>(std::size(kKeyCodes))) {
    return UNDEFINED_KEY_CODE;
  }
  return kKeyCodes[virtualKey];
}

unsigned int translate_vst_modifiers(int modifiers) {
  unsigned int result = 0;
  if ((modifiers & VST_KEY_MODIFIER_SHIFT) != 0) {
    result |= ui::EVENT_MODIFIER_SHIFT;
  }
  if ((modifiers & VST_KEY_MODIFIER_ALTERNATE) != 0) {
    result |= ui::EVENT_MODIFIER_ALT;
  }
  if ((modifiers & VST_KEY_MODIFIER_COMMAND) != 0) {
    result |= ui::EVENT_MODIFIER_META;
  }
  if ((modifiers & VST_KEY_MODIFIER_CONTROL) != 0) {
    result |= ui::EVENT_MODIFIER_CONTROL;
  }
  return result;
}

}  // namespace plg
