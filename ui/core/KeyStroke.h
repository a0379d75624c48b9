#pragma once

namespace ui {

enum FocusTraversalDirection : int {
  FOCUS_TRAVERSAL_DIRECTION_BACKWARD = 0,
  FOCUS_TRAVERSAL_DIRECTION_FORWARD = 1,
};

// A key with its character and input-event modifier bits, as used for focus traversal keys.
class KeyStroke {
 public:
  KeyStroke() = default;
  explicit KeyStroke(int keyCode) : keyCode_(keyCode) {}
  KeyStroke(int keyCode, char keyChar) : keyCode_(keyCode), keyChar_(keyChar) {}
  KeyStroke(int keyCode, char keyChar, unsigned int modifiers)
      : keyCode_(keyCode), modifiers_(modifiers), keyChar_(keyChar) {}

  int getKeyCode() const { return keyCode_; }
  char getKeyChar() const { return keyChar_; }
  unsigned int getModifiers() const { return modifiers_; }

  bool operator==(KeyStroke const&) const = default;

 private:
  int keyCode_ = 0;
  unsigned int modifiers_ = 0;
  char keyChar_ = 0;
};

}  // namespace ui
