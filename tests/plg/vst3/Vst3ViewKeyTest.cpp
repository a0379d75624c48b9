// Keys a VST 3 host forwards to the editor: what a focused component of the open document
// receives for each key, and what the host hears back. Only a key the editor consumed is
// reported as handled, so that the host keeps its own shortcuts for everything else.

#include <gtest/gtest.h>

#include <vector>

#include "tests/plg/vst3/EditorFixture.h"
#include "ui/core/Event.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/InputEvent.h"
#include "ui/toolkit/windows/Global.h"

namespace {

using namespace Steinberg;
using test::EditorFixture;
using test::KeyProbe;

// VST 3 virtual key codes and modifier bits (the SDK's keycodes.h, which its Debian copy lacks).
constexpr int16 kVstBack = 1;
constexpr int16 kVstTab = 2;
constexpr int16 kVstReturn = 4;
constexpr int16 kVstPause = 5;
constexpr int16 kVstEscape = 6;
constexpr int16 kVstSpace = 7;
constexpr int16 kVstUp = 12;
constexpr int16 kVstNumpad5 = 29;
constexpr int16 kVstF1 = 40;
constexpr int16 kVstAlt = 56;
constexpr int16 kVstEquals = 57;
constexpr int16 kShift = 1;
constexpr int16 kAlternate = 2;
constexpr int16 kCommand = 4;
constexpr int16 kControl = 8;

constexpr unsigned int kPressed = ui::KEY_EVENT_TYPE_PRESSED;
constexpr unsigned int kTyped = ui::KEY_EVENT_TYPE_TYPED;
constexpr int kNoKey = 255;

struct KeyCase {
  char const* name;
  char16 character;
  int16 virtualKey;
  int16 modifiers;
  std::vector<KeyProbe::Seen> expected;
};

class EditorKeyTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_EQ(attach(), kResultOk);
    probe = find<KeyProbe>("keys");
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(probe->requestFocusInWindow());
  }

  KeyProbe* probe = nullptr;
};

class EditorKeyDownTest : public EditorKeyTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeyDownTest, TheFocusedComponentSeesTheTranslatedKey) {
  KeyCase const& c = GetParam();
  tresult const result = view->onKeyDown(c.character, c.virtualKey, c.modifiers);
  EXPECT_EQ(probe->seen, c.expected);
  // The probe consumes whatever it sees.
  EXPECT_EQ(result, c.expected.empty() ? kResultFalse : kResultTrue);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditorKeyDownTest,
    testing::Values(
        KeyCase{"ShiftF1", 0, kVstF1, kShift, {{kPressed, 122, 0, ui::EVENT_MODIFIER_SHIFT}}},
        KeyCase{"CharacterOnly", u'a', 0, 0, {{kTyped, kNoKey, 'a', 0}}},
        KeyCase{"ReturnTypesCarriageReturn",
                u'\r',
                kVstReturn,
                0,
                {{kPressed, 36, 0, 0}, {kTyped, kNoKey, '\r', 0}}},
        KeyCase{"BackspaceWithoutCharacter", 0, kVstBack, 0, {{kPressed, 51, 0, 0}}},
        KeyCase{"PauseIsF15", 0, kVstPause, 0, {{kPressed, 113, 0, 0}}},
        KeyCase{"Escape", 0, kVstEscape, 0, {{kPressed, 53, 0, 0}}},
        KeyCase{"AltIsTheCommandKey", 0, kVstAlt, 0, {{kPressed, 55, 0, 0}}},
        KeyCase{"EqualsTypesToo", u'=', kVstEquals, 0, {{kPressed, 24, 0, 0}, {kTyped, kNoKey, '=', 0}}},
        KeyCase{"CommandChordTypesNothing",
                u' ',
                kVstSpace,
                kCommand,
                {{kPressed, 49, 0, ui::EVENT_MODIFIER_META}}},
        KeyCase{"ControlChordTypesNothing",
                0,
                kVstUp,
                kControl,
                {{kPressed, 126, 0, ui::EVENT_MODIFIER_CONTROL}}},
        KeyCase{"AlternateStillTypes", u'x', 0, kAlternate, {{kTyped, kNoKey, 'x', ui::EVENT_MODIFIER_ALT}}},
        KeyCase{"CodeOutsideTheTable", u'q', 99, 0, {{kTyped, kNoKey, 'q', 0}}},
        KeyCase{"CommandCharacterAlone", u'c', 0, kCommand, {}},
        KeyCase{"KeypadHasNoKey", 0, kVstNumpad5, 0, {}},
        KeyCase{"NonAsciiTypesNothing", u'\u00e9', 0, 0, {}},
        KeyCase{"ControlCharacterTypesNothing", u'\x1b', 0, 0, {}}),
    [](testing::TestParamInfo<KeyCase> const& info) { return info.param.name; });

TEST_F(EditorKeyTest, AKeyReleaseReachesTheFocusedComponentUnlessItHasNoKeyCode) {
  EXPECT_EQ(view->onKeyUp(0, kVstF1, kShift), kResultTrue);
  EXPECT_EQ(view->onKeyUp(u'a', 0, 0), kResultFalse);
  ASSERT_EQ(probe->seen.size(), 1u);
  EXPECT_EQ(probe->seen[0], (KeyProbe::Seen{ui::KEY_EVENT_TYPE_RELEASED, 122, 0, ui::EVENT_MODIFIER_SHIFT}));
}

TEST_F(EditorKeyTest, KeysTheEditorLeavesAloneGoBackToTheHost) {
  probe->consumes = false;
  EXPECT_EQ(view->onKeyDown(u' ', kVstSpace, 0), kResultFalse);
  EXPECT_EQ(view->onKeyUp(u' ', kVstSpace, 0), kResultFalse);
  // Seen, yet not used.
  EXPECT_EQ(probe->seen.size(), 3u);
}

TEST_F(EditorKeyTest, TabMovesTheFocusAndIsHandled) {
  ui::Component* pause = find("pause");
  pause->setFocusable(true);
  EXPECT_EQ(view->onKeyDown(u'\t', kVstTab, 0), kResultTrue);
  EXPECT_TRUE(probe->seen.empty());
  EXPECT_TRUE(pause->hasFocus());
}

TEST_F(EditorKeyTest, WithoutAFocusOwnerOrADocumentNoKeyIsHandled) {
  ui::Global* global = view->getDocument()->getNativePanel()->getGlobal();
  global->getEventDispatcher()->getKeyboardFocusManager().setFocusOwner(nullptr);
  EXPECT_EQ(view->onKeyDown(u'a', kVstSpace, 0), kResultFalse);
  ASSERT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(view->onKeyDown(u'a', kVstSpace, 0), kResultFalse);
  EXPECT_EQ(view->onKeyUp(u'a', kVstSpace, 0), kResultFalse);
}

}  // namespace
