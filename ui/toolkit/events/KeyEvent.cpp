/*
 * Answers questions about key events and maps key codes to the characters they type on a US ANSI
 * keyboard. The predicates read the event's id, key code, character and modifiers; the static
 * getKeyChar reads only the lookup table below and needs no event.
 */
#include "ui/toolkit/events/KeyEvent.h"

namespace ui {

namespace {

struct KeyCharacters {
  int keyCode;
  char plain;
  char shifted;
};

// Each key code appears once; Tab has no shifted character, so Shift-Tab types nothing, while
// Return and Space type the same character either way.
constexpr KeyCharacters kCharacters[] = {
    {KeyEvent::KEY_TAB, '\t', 0},
    {KeyEvent::KEY_RETURN, '\r', '\r'},
    {KeyEvent::KEY_SPACE, ' ', ' '},
    {KeyEvent::KEY_A, 'a', 'A'},
    {KeyEvent::KEY_B, 'b', 'B'},
    {KeyEvent::KEY_C, 'c', 'C'},
    {KeyEvent::KEY_D, 'd', 'D'},
    {KeyEvent::KEY_E, 'e', 'E'},
    {KeyEvent::KEY_F, 'f', 'F'},
    {KeyEvent::KEY_G, 'g', 'G'},
    {KeyEvent::KEY_H, 'h', 'H'},
    {KeyEvent::KEY_I, 'i', 'I'},
    {KeyEvent::KEY_J, 'j', 'J'},
    {KeyEvent::KEY_K, 'k', 'K'},
    {KeyEvent::KEY_L, 'l', 'L'},
    {KeyEvent::KEY_M, 'm', 'M'},
    {KeyEvent::KEY_N, 'n', 'N'},
    {KeyEvent::KEY_O, 'o', 'O'},
    {KeyEvent::KEY_P, 'p', 'P'},
    {KeyEvent::KEY_Q, 'q', 'Q'},
    {KeyEvent::KEY_R, 'r', 'R'},
    {KeyEvent::KEY_S, 's', 'S'},
    {KeyEvent::KEY_T, 't', 'T'},
    {KeyEvent::KEY_U, 'u', 'U'},
    {KeyEvent::KEY_V, 'v', 'V'},
    {KeyEvent::KEY_W, 'w', 'W'},
    {KeyEvent::KEY_X, 'x', 'X'},
    {KeyEvent::KEY_Y, 'y', 'Y'},
    {KeyEvent::KEY_Z, 'z', 'Z'},
    {KeyEvent::KEY_1, '1', '!'},
    {KeyEvent::KEY_2, '2', '@'},
    {KeyEvent::KEY_3, '3', '#'},
    {KeyEvent::KEY_4, '4', '$'},
    {KeyEvent::KEY_5, '5', '%'},
    {KeyEvent::KEY_6, '6', '^'},
    {KeyEvent::KEY_7, '7', '&'},
    {KeyEvent::KEY_8, '8', '*'},
    {KeyEvent::KEY_9, '9', '('},
    {KeyEvent::KEY_0, '0', ')'},
    {KeyEvent::KEY_MINUS, '-', '_'},
    {KeyEvent::KEY_EQUAL, '=', '+'},
    {KeyEvent::KEY_LEFT_BRACKET, '[', '{'},
    {KeyEvent::KEY_RIGHT_BRACKET, ']', '}'},
    {KeyEvent::KEY_BACKWARD_SLASH, '\\', '|'},
    {KeyEvent::KEY_SEMICOLON, ';', ':'},
    {KeyEvent::KEY_QUOTE, '\'', '"'},
    {KeyEvent::KEY_COMMA, ',', '<'},
    {KeyEvent::KEY_PERIOD, '.', '>'},
    {KeyEvent::KEY_FORWARD_SLASH, '/', '?'},
    {KeyEvent::KEY_GRAVE, '`', '~'},
};

}  // namespace

bool KeyEvent::isActionKey() const {
  // Typed events are judged by their character, pressed and released ones by their key code.
  return getId() == KEY_EVENT_TYPE_TYPED ? keyChar_ == '\r' : keyCode_ == KEY_RETURN;
}

bool KeyEvent::isCommandWith(int keyCode) const {
  // An exact match: Command together with Shift or any other modifier, a mouse button bit
  // included, does not count.
  return getModifiers() == EVENT_MODIFIER_META && keyCode_ == keyCode;
}

bool KeyEvent::isCopy() const {
  return isCommandWith(KEY_C);
}
bool KeyEvent::isCut() const {
  return isCommandWith(KEY_X);
}
bool KeyEvent::isPaste() const {
  return isCommandWith(KEY_V);
}

char KeyEvent::getKeyChar(int keyCode, unsigned int modifiers) {
  // Shift alone does not block a character, and mouse button bits are ignored.
  if ((modifiers & (EVENT_MODIFIER_ALT | EVENT_MODIFIER_CONTROL | EVENT_MODIFIER_META)) != 0) {
    return 0;
  }
  bool const shift = (modifiers & EVENT_MODIFIER_SHIFT) != 0;
  for (KeyCharacters const& key : kCharacters) {
    if (key.keyCode == keyCode) {
      // For example KEY_1 gives '1', or '!' with Shift.
      return shift ? key.shifted : key.plain;
    }
  }
  // Keys missing from the table, such as arrows or function keys, type nothing.
  return 0;
}

}  // namespace ui
