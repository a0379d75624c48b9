/*
 * Turns X event numbers into toolkit terms. A 256-entry key table is built at compile time from
 * keycode pairs, with every unlisted keycode left unknown. The modifier masks are mapped bit by
 * bit through a small table. Buttons map to a press-or-release, a wheel step or nothing. A typed
 * character passes only when it is a single printable ASCII byte, tab, line feed or carriage
 * return, with neither Control nor Super held.
 */
#include "ui/platform/x11/toolkit/X11Input.h"

#include <X11/X.h>

#include <array>
#include <cstdint>

#include "ui/toolkit/events/InputEvent.h"

namespace ui::x11 {

namespace {

// Both codes fit in a byte, so a keycode can index the 256-entry table directly.
struct KeyPair {
  std::uint8_t x11KeyCode;
  std::uint8_t keyCode;
};

// Print is F13 and Pause F15, as hosts forward them; the keypad keeps its own codes.
constexpr KeyPair kKeyPairs[] = {
    {9, 53},    {10, 18},   {11, 19},   {12, 20},   {13, 21},   {14, 23},   {15, 22},   {16, 26},
    {17, 28},   {18, 25},   {19, 29},   {20, 27},   {21, 24},   {22, 51},   {23, 48},   {24, 12},
    {25, 13},   {26, 14},   {27, 15},   {28, 17},   {29, 16},   {30, 32},   {31, 34},   {32, 31},
    {33, 35},   {34, 33},   {35, 30},   {36, 36},   {37, 59},   {38, 0},    {39, 1},    {40, 2},
    {41, 3},    {42, 5},    {43, 4},    {44, 38},   {45, 40},   {46, 37},   {47, 41},   {48, 39},
    {49, 50},   {50, 56},   {51, 42},   {52, 6},    {53, 7},    {54, 8},    {55, 9},    {56, 11},
    {57, 45},   {58, 46},   {59, 43},   {60, 47},   {61, 44},   {62, 60},   {63, 67},   {64, 58},
    {65, 49},   {66, 57},   {67, 122},  {68, 120},  {69, 99},   {70, 118},  {71, 96},   {72, 97},
    {73, 98},   {74, 100},  {75, 101},  {76, 109},  {77, 71},   {78, 145},  {79, 89},   {80, 91},
    {81, 92},   {82, 78},   {83, 86},   {84, 87},   {85, 88},   {86, 69},   {87, 83},   {88, 84},
    {89, 85},   {90, 82},   {91, 65},   {94, 10},   {95, 103},  {96, 111},  {104, 76},  {105, 62},
    {106, 75},  {107, 105}, {108, 61},  {110, 115}, {111, 126}, {112, 116}, {113, 123}, {114, 124},
    {115, 119}, {116, 125}, {117, 121}, {118, 114}, {119, 117}, {125, 81},  {127, 113}, {133, 55},
    {134, 54},  {191, 105}, {192, 107}, {193, 113}, {194, 106},
};

constexpr std::array<std::uint8_t, 256> makeKeyTable() {
  // Starts with every entry unknown; only listed keycodes are overwritten, and a keycode listed
  // twice keeps its last pair.
  std::array<std::uint8_t, 256> table{};
  for (std::uint8_t& code : table) {
    code = UNKNOWN_KEY_CODE;
  }
  for (KeyPair const& pair : kKeyPairs) {
    table[pair.x11KeyCode] = pair.keyCode;
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kKeyTable = makeKeyTable();

// Keyboard masks only: press and release modifiers drop the button bits of the state.
constexpr unsigned int kKeyboardMasks = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;

}  // namespace

int translateKeyCode(unsigned int x11KeyCode) {
  // A keycode past the table's end is unknown rather than read out of bounds.
  return x11KeyCode < kKeyTable.size() ? kKeyTable[x11KeyCode] : UNKNOWN_KEY_CODE;
}

unsigned int translateModifiers(unsigned int x11State) {
  struct MaskPair {
    unsigned int x11Mask;
    unsigned int modifier;
  };
  // Buttons 4 and 5 have no entry, so wheel buttons never appear as held buttons.
  static constexpr MaskPair kMasks[] = {
      {ShiftMask, EVENT_MODIFIER_SHIFT},     {Mod1Mask, EVENT_MODIFIER_ALT},
      {ControlMask, EVENT_MODIFIER_META},    {Mod4Mask, EVENT_MODIFIER_CONTROL},
      {Button1Mask, EVENT_MODIFIER_BUTTON1}, {Button2Mask, EVENT_MODIFIER_BUTTON2},
      {Button3Mask, EVENT_MODIFIER_BUTTON3},
  };
  unsigned int modifiers = 0;
  for (MaskPair const& mask : kMasks) {
    if ((x11State & mask.x11Mask) != 0) {
      modifiers |= mask.modifier;
    }
  }
  return modifiers;
}

ButtonAction translateButton(unsigned int x11Button) {
  switch (x11Button) {
    case Button1:
      return {ButtonAction::BUTTON_PRESS_RELEASE, EVENT_MODIFIER_BUTTON1, 0};
    case Button2:
    case 8:  // back
    case 9:  // forward
      // Buttons 8 and 9 are both reported as button 2.
      return {ButtonAction::BUTTON_PRESS_RELEASE, EVENT_MODIFIER_BUTTON2, 0};
    case Button3:
      return {ButtonAction::BUTTON_PRESS_RELEASE, EVENT_MODIFIER_BUTTON3, 0};
    case Button4:
      // Sent on press only (see the header); the amount gives the direction.
      return {ButtonAction::WHEEL_STEP, 0, -1};
    case Button5:
      return {ButtonAction::WHEEL_STEP, 0, 1};
    default:
      return {ButtonAction::IGNORED, 0, 0};
  }
}

unsigned int translateButtonModifiers(unsigned int x11State, unsigned int x11Button) {
  // Example: releasing button 1 with Shift held and button 3 down gives SHIFT plus BUTTON1 only;
  // the bits for buttons 1 and 3 in the state are both dropped.
  return translateModifiers(x11State & kKeyboardMasks) | translateButton(x11Button).buttonModifier;
}

unsigned int translateMotionId(unsigned int x11State) {
  constexpr unsigned int kButtonMasks = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
  // Buttons 4 and 5 count too, so motion with either mask set reports a drag.
  return (x11State & kButtonMasks) != 0 ? MOUSE_EVENT_TYPE_DRAGGED : MOUSE_EVENT_TYPE_MOVED;
}

char translateTypedCharacter(unsigned int x11State, char const* bytes, int count) {
  // Alt does not suppress the character; Control and Super do.
  if ((x11State & (ControlMask | Mod4Mask)) != 0 || bytes == nullptr || count < 1) {
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    // A byte of 128 or more means a multi-byte or non-ASCII result, which a single char cannot
    // carry.
    if (static_cast<unsigned char>(bytes[i]) >= 128) {
      return 0;
    }
  }
  char const first = bytes[0];
  // Only the first byte is returned. Example: "a" gives 'a', while a byte of 127 is outside
  // 32..126 and gives 0.
  bool const typable = first == '\t' || first == '\n' || first == '\r' || (first >= 32 && first <= 126);
  return typable ? first : 0;
}

}  // namespace ui::x11
