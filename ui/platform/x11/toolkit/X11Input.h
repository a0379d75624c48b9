#pragma once
// X11 input in the toolkit's terms: key codes, modifiers, buttons and typed characters.
// Pure functions over the numbers of X events, so the mapping can be checked without a
// server. The key table assumes evdev keycodes (Xorg, XWayland and Xvfb all use them).
//
// Control maps to META and Super (Mod4) to CONTROL: META is the command key, which is Ctrl
// off macOS, so Ctrl+C copies.

namespace ui::x11 {

// Key code for X keycodes the table does not know.
constexpr int UNKNOWN_KEY_CODE = 255;
// The rotation every wheel step reports; its scroll amount gives the direction.
constexpr int WHEEL_ROTATION = 5;

// The toolkit key code of an X keycode, UNKNOWN_KEY_CODE for any keycode not in the table.
int translateKeyCode(unsigned int x11KeyCode);

// The modifier bits (EventModifier) of an X event state: keyboard modifiers and held
// buttons 1 to 3.
unsigned int translateModifiers(unsigned int x11State);

// What an X button number means.
struct ButtonAction {
  enum Kind {
    BUTTON_PRESS_RELEASE,  // a press or release of a mouse button
    WHEEL_STEP,            // one wheel step, sent on press only
    IGNORED,               // horizontal scrolling and unknown buttons
  };
  Kind kind;
  // For BUTTON_PRESS_RELEASE: the EventModifier button bit.
  unsigned int buttonModifier;
  // For WHEEL_STEP: -1 away from the user (button 4), +1 towards (button 5).
  int scrollAmount;
};
ButtonAction translateButton(unsigned int x11Button);

// The modifiers of a press or release: the keyboard modifiers of the state and the event's
// own button only, so that getButton() names the button that went down or up.
unsigned int translateButtonModifiers(unsigned int x11State, unsigned int x11Button);

// MOUSE_EVENT_TYPE_DRAGGED when a button is held in the state, else MOUSE_EVENT_TYPE_MOVED.
unsigned int translateMotionId(unsigned int x11State);

// The character of a typed event, from the bytes XLookupString gave; 0 when no typed
// event is due: Ctrl or Super held, no bytes, a byte of 128 or more, or a first byte that
// is neither tab, line feed, carriage return nor printable.
char translateTypedCharacter(unsigned int x11State, char const* bytes, int count);

}  // namespace ui::x11
