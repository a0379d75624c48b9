// The VST key table: every virtual key code of the SDK against the toolkit's key code it must
// give, and the modifier bits.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "plg/view/VstKeys.h"
#include "ui/toolkit/events/InputEvent.h"
#include "ui/toolkit/events/KeyEvent.h"

namespace {

using Key = ui::KeyEvent;

// A code absent from this map must translate to 255, so the map is also the list of codes that
// have a key. Some targets repeat: 4 and 19 both give KEY_RETURN, and 18 and 20 both give KEY_F13.
TEST(VstKeysTest, EveryVirtualKeyGivesItsToolkitKey) {
  // The SDK's VirtualKeyCodes with a toolkit key; every other code has none.
  std::map<int, int> const mapped = {
      {1, Key::KEY_BACKSPACE},   {2, Key::KEY_TAB},           {4, Key::KEY_RETURN},
      {5, Key::KEY_F15},         {6, Key::KEY_ESCAPE},        {7, Key::KEY_SPACE},
      {9, Key::KEY_END},         {10, Key::KEY_HOME},         {11, Key::KEY_LEFT},
      {12, Key::KEY_UP},         {13, Key::KEY_RIGHT},        {14, Key::KEY_DOWN},
      {15, Key::KEY_PAGE_UP},    {16, Key::KEY_PAGE_DOWN},    {18, Key::KEY_F13},
      {19, Key::KEY_RETURN},     {20, Key::KEY_F13},          {21, Key::KEY_INSERT},
      {22, Key::KEY_DELETE},     {40, Key::KEY_F1},           {41, Key::KEY_F2},
      {42, Key::KEY_F3},         {43, Key::KEY_F4},           {44, Key::KEY_F5},
      {45, Key::KEY_F6},         {46, Key::KEY_F7},           {47, Key::KEY_F8},
      {48, Key::KEY_F9},         {49, Key::KEY_F10},          {50, Key::KEY_F11},
      {51, Key::KEY_F12},        {52, Key::KEY_NUM_LOCK},     {53, Key::KEY_SCROLL},
      {54, Key::KEY_LEFT_SHIFT}, {55, Key::KEY_LEFT_CONTROL}, {56, Key::KEY_APPLE},
      {57, Key::KEY_EQUAL},
  };
  // The range starts two below zero and ends three past 57, the last mapped code. It therefore
  // checks negative codes, codes past the end and the gaps 0, 3, 8, 17 and 23 to 39, all of which
  // must give 255.
  for (int code = -2; code <= 60; ++code) {
    // Names the failing code, since one loop holds every check.
    SCOPED_TRACE(code);
    auto const found = mapped.find(code);
    EXPECT_EQ(plg::translate_vst_key_code(code), found != mapped.end() ? found->second : 255);
  }
  // A code far past any in the table must also give 255.
  EXPECT_EQ(plg::translate_vst_key_code(32767), 255);
}

TEST(VstKeysTest, ModifierBitsBecomeEventModifiers) {
  struct Case {
    int vst;
    unsigned int expected;
  };
  // Each defined modifier bit is checked alone and then all together. 15 sets the four low bits
  // and must give all four event modifiers. 16|32|64, which is 112, sets only higher bits and must
  // give 0.
  for (Case const& c : std::vector<Case>{
           {0, 0},
           {plg::VST_KEY_MODIFIER_SHIFT, ui::EVENT_MODIFIER_SHIFT},
           {plg::VST_KEY_MODIFIER_ALTERNATE, ui::EVENT_MODIFIER_ALT},
           {plg::VST_KEY_MODIFIER_COMMAND, ui::EVENT_MODIFIER_META},
           {plg::VST_KEY_MODIFIER_CONTROL, ui::EVENT_MODIFIER_CONTROL},
           {15, ui::EVENT_MODIFIER_SHIFT | ui::EVENT_MODIFIER_ALT | ui::EVENT_MODIFIER_META |
                    ui::EVENT_MODIFIER_CONTROL},
           // Bits the SDK does not define carry nothing.
           {16 | 32 | 64, 0},
       }) {
    // Names the failing input, since every case shares this loop.
    SCOPED_TRACE(c.vst);
    EXPECT_EQ(plg::translate_vst_modifiers(c.vst), c.expected);
  }
}

}  // namespace
