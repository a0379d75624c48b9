#pragma once
// Key presses, releases and typed characters. Key codes name physical key positions
// (US ANSI names); the native layer maps its own codes onto them, and a key without a name
// here arrives with whatever code the native layer gives it.

#include "ui/toolkit/events/InputEvent.h"

namespace ui {

class KeyEvent : public InputEvent {
 public:
  enum KeyCode : int {
    KEY_A = 0,
    KEY_S = 1,
    KEY_D = 2,
    KEY_F = 3,
    KEY_H = 4,
    KEY_G = 5,
    KEY_Z = 6,
    KEY_X = 7,
    KEY_C = 8,
    KEY_V = 9,
    KEY_B = 11,
    KEY_Q = 12,
    KEY_W = 13,
    KEY_E = 14,
    KEY_R = 15,
    KEY_Y = 16,
    KEY_T = 17,
    KEY_1 = 18,
    KEY_2 = 19,
    KEY_3 = 20,
    KEY_4 = 21,
    KEY_6 = 22,
    KEY_5 = 23,
    KEY_EQUAL = 24,
    KEY_9 = 25,
    KEY_7 = 26,
    KEY_MINUS = 27,
    KEY_8 = 28,
    KEY_0 = 29,
    KEY_RIGHT_BRACKET = 30,
    KEY_O = 31,
    KEY_U = 32,
    KEY_LEFT_BRACKET = 33,
    KEY_I = 34,
    KEY_P = 35,
    KEY_RETURN = 36,
    KEY_L = 37,
    KEY_J = 38,
    KEY_QUOTE = 39,
    KEY_K = 40,
    KEY_SEMICOLON = 41,
    KEY_BACKWARD_SLASH = 42,
    KEY_COMMA = 43,
    KEY_FORWARD_SLASH = 44,
    KEY_N = 45,
    KEY_M = 46,
    KEY_PERIOD = 47,
    KEY_TAB = 48,
    KEY_SPACE = 49,
    KEY_GRAVE = 50,
    KEY_BACKSPACE = 51,
    KEY_ESCAPE = 53,
    KEY_APPLE = 55,
    KEY_LEFT_SHIFT = 56,
    KEY_CAPS_LOCK = 57,
    KEY_LEFT_ALT = 58,
    KEY_LEFT_CONTROL = 59,
    KEY_RIGHT_SHIFT = 60,
    KEY_RIGHT_ALT = 61,
    KEY_RIGHT_CONTROL = 62,
    KEY_NUM_LOCK = 71,
    KEY_F5 = 96,
    KEY_F6 = 97,
    KEY_F7 = 98,
    KEY_F3 = 99,
    KEY_F8 = 100,
    KEY_F9 = 101,
    KEY_F11 = 103,
    KEY_F13 = 105,
    KEY_F16 = 106,
    KEY_F14 = 107,
    KEY_F10 = 109,
    KEY_F12 = 111,
    KEY_F15 = 113,
    KEY_INSERT = 114,
    KEY_HOME = 115,
    KEY_PAGE_UP = 116,
    KEY_DELETE = 117,
    KEY_F4 = 118,
    KEY_END = 119,
    KEY_F2 = 120,
    KEY_PAGE_DOWN = 121,
    KEY_F1 = 122,
    KEY_LEFT = 123,
    KEY_RIGHT = 124,
    KEY_DOWN = 125,
    KEY_UP = 126,
    KEY_SCROLL = 145,
  };

  // The byte 255: no character.
  static constexpr char CHAR_UNDEFINED = static_cast<char>(255);

  KeyEvent(Component* source, unsigned int id, double when, unsigned int modifiers, int keyCode, char keyChar)
      : InputEvent(source, id, when, modifiers), keyCode_(keyCode), keyChar_(keyChar) {}

  int getKeyCode() const { return keyCode_; }
  char getKeyChar() const { return keyChar_; }

  // Return (as a key) or carriage return (as a typed character).
  bool isActionKey() const;
  // The command key alone with C, X or V.
  bool isCopy() const;
  bool isCut() const;
  bool isPaste() const;

  // The character a key gives on a US ANSI keyboard, or 0 for a key that types nothing or
  // when Alt, Control or Meta is held. Scripts use it to read keys without typed events.
  static char getKeyChar(int keyCode, unsigned int modifiers);

 private:
  bool isCommandWith(int keyCode) const;

  int keyCode_;
  char keyChar_;
};

}  // namespace ui
