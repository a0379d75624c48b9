#pragma once
// VST keyboard input in the toolkit's terms: the SDK's virtual key codes (VirtualKeyCodes,
// 1 to 57) and modifier bits (KeyModifier), as hosts hand them to an editor view, turned into
// ui::KeyEvent key codes and event modifiers. The SDK copy we build against lacks keycodes.h,
// so the numbers are written out here.
//
// Known limits: the numeric keypad, Clear, Next, Select and Help have no toolkit key and give
// the undefined key code; so does every code outside 1 to 57.

namespace plg {

// The toolkit's key code for a key without one: the byte of ui::KeyEvent::CHAR_UNDEFINED.
constexpr int UNDEFINED_KEY_CODE = 255;

// The VST modifier bits.
enum VstKeyModifier : int {
  VST_KEY_MODIFIER_SHIFT = 1,
  VST_KEY_MODIFIER_ALTERNATE = 2,
  VST_KEY_MODIFIER_COMMAND = 4,
  VST_KEY_MODIFIER_CONTROL = 8,
};

// The ui::KeyEvent key code of a VST virtual key code; UNDEFINED_KEY_CODE when it has none.
int translate_vst_key_code(int virtualKey);

// The ui::EventModifier bits of VST modifier bits. Command (Ctrl off macOS) is the toolkit's
// META and Control its CONTROL, so Ctrl+C from a Linux host copies.
unsigned int translate_vst_modifiers(int modifiers);

}  // namespace plg
