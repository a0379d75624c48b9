/*
 * Table-driven checks of the X11Input translations, with no server involved: X keycodes to
 * KeyEvent codes, modifier masks to event modifiers, button numbers to press, wheel or ignored
 * actions, motion to a move or a drag, and key bytes to one typed character. SCOPED_TRACE makes a
 * failing row name itself. X Control is reported as Meta and Super (Mod4) as Control.
 */
#include <gtest/gtest.h>

// After GoogleTest, whose templates use a name Xlib defines as a macro (None).
#include <X11/X.h>

#include <string>

#include "ui/platform/x11/toolkit/X11Input.h"
#include "ui/toolkit/events/KeyEvent.h"

namespace {

using ui::KeyEvent;
namespace x11 = ui::x11;

TEST(X11InputTest, KeycodesMapThroughTheEvdevTable) {
  struct Row {
    char const* name;
    unsigned int x11KeyCode;  // evdev code + 8
    int keyCode;
  };
  // Codes map only from 8 up and only where the table has an entry: 92 is a gap, and 255 and 1000
  // both come back unknown.
  Row const rows[] = {
      {"escape", 9, KeyEvent::KEY_ESCAPE},
      {"1", 10, KeyEvent::KEY_1},
      {"tab", 23, KeyEvent::KEY_TAB},
      {"q", 24, KeyEvent::KEY_Q},
      {"return", 36, KeyEvent::KEY_RETURN},
      {"left control", 37, KeyEvent::KEY_LEFT_CONTROL},
      {"a", 38, KeyEvent::KEY_A},
      {"space", 65, KeyEvent::KEY_SPACE},
      {"f1", 67, KeyEvent::KEY_F1},
      {"print is f13", 107, KeyEvent::KEY_F13},
      {"pause is f15", 127, KeyEvent::KEY_F15},
      {"left arrow", 113, KeyEvent::KEY_LEFT},
      {"left super", 133, KeyEvent::KEY_APPLE},
      {"nothing below 8", 0, x11::UNKNOWN_KEY_CODE},
      {"gap in the table", 92, x11::UNKNOWN_KEY_CODE},
      {"last keycode", 255, x11::UNKNOWN_KEY_CODE},
      {"beyond keycodes", 1000, x11::UNKNOWN_KEY_CODE},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(x11::translateKeyCode(row.x11KeyCode), row.keyCode);
  }
  // UNKNOWN_KEY_CODE is 255, the same number as the highest X keycode, which still translates to
  // unknown.
  EXPECT_EQ(x11::UNKNOWN_KEY_CODE, 255);
}

TEST(X11InputTest, ModifiersPutTheCommandKeyOnControl) {
  struct Row {
    char const* name;
    unsigned int state;
    unsigned int modifiers;
  };
  // Caps Lock and Num Lock add nothing, and each button mask maps to the event bit of the same
  // button number.
  Row const rows[] = {
      {"shift", ShiftMask, ui::EVENT_MODIFIER_SHIFT},
      {"control is meta", ControlMask, ui::EVENT_MODIFIER_META},
      {"mod1 is alt", Mod1Mask, ui::EVENT_MODIFIER_ALT},
      {"super is control", Mod4Mask, ui::EVENT_MODIFIER_CONTROL},
      {"caps lock and num lock are ignored", LockMask | Mod2Mask, 0},
      {"buttons", Button1Mask | Button3Mask, ui::EVENT_MODIFIER_BUTTON1 | ui::EVENT_MODIFIER_BUTTON3},
      {"middle button", Button2Mask, ui::EVENT_MODIFIER_BUTTON2},
      {"all at once", ShiftMask | ControlMask | Mod1Mask,
       ui::EVENT_MODIFIER_SHIFT | ui::EVENT_MODIFIER_META | ui::EVENT_MODIFIER_ALT},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(x11::translateModifiers(row.state), row.modifiers);
  }
}

TEST(X11InputTest, ButtonsWheelAndIgnoredButtons) {
  struct Row {
    unsigned int button;
    x11::ButtonAction::Kind kind;
    unsigned int modifier;
    int scrollAmount;
  };
  // Buttons 4 and 5 are wheel steps of -1 and +1 with no button modifier; 8 and 9 act as button 2;
  // 6, 7 and 10 are ignored.
  Row const rows[] = {
      {1, x11::ButtonAction::BUTTON_PRESS_RELEASE, ui::EVENT_MODIFIER_BUTTON1, 0},
      {2, x11::ButtonAction::BUTTON_PRESS_RELEASE, ui::EVENT_MODIFIER_BUTTON2, 0},
      {3, x11::ButtonAction::BUTTON_PRESS_RELEASE, ui::EVENT_MODIFIER_BUTTON3, 0},
      {4, x11::ButtonAction::WHEEL_STEP, 0, -1},
      {5, x11::ButtonAction::WHEEL_STEP, 0, 1},
      {6, x11::ButtonAction::IGNORED, 0, 0},
      {7, x11::ButtonAction::IGNORED, 0, 0},
      {8, x11::ButtonAction::BUTTON_PRESS_RELEASE, ui::EVENT_MODIFIER_BUTTON2, 0},
      {9, x11::ButtonAction::BUTTON_PRESS_RELEASE, ui::EVENT_MODIFIER_BUTTON2, 0},
      {10, x11::ButtonAction::IGNORED, 0, 0},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.button);
    x11::ButtonAction const action = x11::translateButton(row.button);
    EXPECT_EQ(action.kind, row.kind);
    EXPECT_EQ(action.buttonModifier, row.modifier);
    EXPECT_EQ(action.scrollAmount, row.scrollAmount);
  }
  // A step up scrolls by -5 units, a step down by +5.
  EXPECT_EQ(x11::translateButton(4).scrollAmount * x11::WHEEL_ROTATION, -5);
}

TEST(X11InputTest, PressesAndReleasesNameOnlyTheirOwnButton) {
  // X reports the state before the event: a press lacks its own button, a release has it,
  // and other held buttons are there too.
  EXPECT_EQ(x11::translateButtonModifiers(ShiftMask | Button1Mask, 3),
            ui::EVENT_MODIFIER_SHIFT | ui::EVENT_MODIFIER_BUTTON3);
  // In the row above, the held button 1 is not reported: the result holds the keyboard modifiers
  // and the event's own button only.
  EXPECT_EQ(x11::translateButtonModifiers(Button1Mask, 1), ui::EVENT_MODIFIER_BUTTON1);
  // Button 4 is a wheel step, so it adds no button bit and only Control, as Meta, remains.
  EXPECT_EQ(x11::translateButtonModifiers(ControlMask, 4), ui::EVENT_MODIFIER_META);
}

TEST(X11InputTest, MotionIsADragWhileAButtonIsHeld) {
  // Any button mask makes a motion a drag; keyboard modifiers alone, like Shift, leave it a move.
  EXPECT_EQ(x11::translateMotionId(0), ui::MOUSE_EVENT_TYPE_MOVED);
  EXPECT_EQ(x11::translateMotionId(ShiftMask), ui::MOUSE_EVENT_TYPE_MOVED);
  EXPECT_EQ(x11::translateMotionId(Button1Mask), ui::MOUSE_EVENT_TYPE_DRAGGED);
  EXPECT_EQ(x11::translateMotionId(Button3Mask | ShiftMask), ui::MOUSE_EVENT_TYPE_DRAGGED);
}

TEST(X11InputTest, TypedCharactersArePrintableAsciiAndTheThreeControls) {
  struct Row {
    char const* name;
    unsigned int state;
    std::string bytes;
    char expected;
  };
  // Printable ASCII, tab, line feed and carriage return come through. Escape, delete and empty
  // input give 0, as does holding Control or Super, while Shift and Alt still let the character
  // through. Both two-byte rows give 0, whether or not the first byte is ASCII.
  Row const rows[] = {
      {"letter", 0, "a", 'a'},
      {"shifted letter", ShiftMask, "A", 'A'},
      {"alt letter", Mod1Mask, "a", 'a'},
      {"control letter", ControlMask, "a", 0},
      {"super letter", Mod4Mask, "a", 0},
      {"tab", 0, "\t", '\t'},
      {"line feed", 0, "\n", '\n'},
      {"carriage return", 0, "\r", '\r'},
      {"tilde", 0, "~", '~'},
      {"escape", 0, "\x1b", 0},
      {"delete", 0, "\x7f", 0},
      {"utf-8 e acute", 0, "\xc3\xa9", 0},
      {"ascii then high byte", 0, "a\xa9", 0},
      {"nothing", 0, "", 0},
  };
  for (Row const& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(x11::translateTypedCharacter(row.state, row.bytes.data(), static_cast<int>(row.bytes.size())),
              row.expected);
  }
  // A null pointer with a length of 1 also gives 0.
  EXPECT_EQ(x11::translateTypedCharacter(0, nullptr, 1), 0);
}

}  // namespace
