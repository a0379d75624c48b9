#pragma once
// The key and button codes that GUI tests inject through ShownPanel (tapKey, pressButton):
// X keycodes of a US keyboard as Xvfb maps it (evdev codes + 8), and pointer buttons. A test
// takes them with `using namespace test::x_input;`.

namespace test::x_input {

constexpr unsigned int kKeyA = 38;
constexpr unsigned int kKeyB = 56;
constexpr unsigned int kKeyC = 54;
constexpr unsigned int kKeyV = 55;
constexpr unsigned int kKeyX = 53;
constexpr unsigned int kKey1 = 10;
constexpr unsigned int kKeyAlt = 64;
constexpr unsigned int kKeyBackspace = 22;
constexpr unsigned int kKeyControl = 37;
constexpr unsigned int kKeyDelete = 119;
constexpr unsigned int kKeyDown = 116;
constexpr unsigned int kKeyEscape = 9;
constexpr unsigned int kKeyLeft = 113;
constexpr unsigned int kKeyReturn = 36;
constexpr unsigned int kKeyRight = 114;
constexpr unsigned int kKeyShift = 50;
constexpr unsigned int kKeySpace = 65;
constexpr unsigned int kKeyTab = 23;
constexpr unsigned int kKeyUp = 111;

constexpr unsigned int kLeftButton = 1;
constexpr unsigned int kRightButton = 3;
constexpr unsigned int kWheelUp = 4;
constexpr unsigned int kWheelDown = 5;

}  // namespace test::x_input
