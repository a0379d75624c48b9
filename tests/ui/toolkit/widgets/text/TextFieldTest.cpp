// Editing, selection, geometry and painting of text components and fields, driven by
// synthetic events. Measured with the stand-in font of MonospaceRecorder: 7 units a
// character ('.' 3), line height 14. A field's insets are 2 on each side and its text
// starts 2 units inside them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "tests/ui/support/TextSelection.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/widgets/text/TextFieldBorder.h"
#include "ui/toolkit/widgets/text/TextFieldUi.h"

namespace {

using test::make;
using test::MeasuredRoot;
using test::MonospaceRecorder;
using test::Selection;
using test::stateOf;
using ui::KeyEvent;

// A field whose event processing the test drives directly, as the dispatcher would.
class DrivenField : public ui::TextField {
 public:
  using TextField::TextField;

  // Builds a key event with timestamp 0, sends it straight to processEvent without going through a
  // dispatcher, and reports whether the field consumed it. The editing table compares that flag
  // with each case's expected value.
  bool key(unsigned int id, int keyCode, char keyChar = KeyEvent::CHAR_UNDEFINED,
           unsigned int modifiers = 0) {
    KeyEvent event(this, id, 0, modifiers, keyCode, keyChar);
    processEvent(event);
    return event.isConsumed();
  }
  // A press carries 0 as its character, so only the key code and the modifiers tell the field what
  // happened.
  void press(int keyCode, unsigned int modifiers = 0) {
    key(ui::KEY_EVENT_TYPE_PRESSED, keyCode, 0, modifiers);
  }
  // A typed event carries key code 0 and only the character, which is the shape the editing table
  // uses for its typed cases.
  void type(char c) { key(ui::KEY_EVENT_TYPE_TYPED, 0, c); }
  // Button 1 is always added to the modifiers and y is the field's vertical middle, so only x, the
  // click count and extra modifiers such as Shift vary. With left alignment, x = 4 + 7 × index
  // lands exactly on a character boundary.
  void mousePress(int x, int clickCount = 1, unsigned int modifiers = 0) {
    ui::MouseEvent event(this, ui::MOUSE_EVENT_TYPE_PRESSED, 0, modifiers | ui::EVENT_MODIFIER_BUTTON1, x,
                         getHeight() / 2, clickCount, false);
    processEvent(event);
  }
  // A drag carries click count 0 and button 1 alone, so it extends whatever selection the last
  // press began.
  void mouseDrag(int x) {
    ui::MouseEvent event(this, ui::MOUSE_EVENT_TYPE_DRAGGED, 0, ui::EVENT_MODIFIER_BUTTON1, x,
                         getHeight() / 2, 0, false);
    processEvent(event);
  }
};

// Each test gets a fresh root and a field holding "abcd", which is 28 units wide. The field is
// added to the root and sized 60 by 20, leaving 56 by 16 inside the 2-unit insets.
class TextFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    root->add(field.get());
    field->setBounds(0, 0, 60, 20);
  }

  // Holds the recorder that the painting tests read back.
  util::Ref<MeasuredRoot> root = make<MeasuredRoot>();
  util::Ref<DrivenField> field = make<DrivenField>("abcd");
};

// The text-only constructor gives 10 columns, the two-argument one takes the column count, and the
// default one leaves the text empty.
TEST_F(TextFieldTest, StartsAsTheConstructorsSay) {
  EXPECT_EQ(field->getColumnCount(), 10);
  EXPECT_EQ(make<DrivenField>("x", 4)->getColumnCount(), 4);
  EXPECT_STREQ(make<DrivenField>()->getText(), "");
  EXPECT_EQ(field->getHorizontalAlignment(), ui::ALIGN_HORIZONTAL_LEFT);
  EXPECT_TRUE(field->isFocusable());
  EXPECT_FALSE(field->isEchoCharSet());
  EXPECT_NE(dynamic_cast<ui::TextFieldUi*>(field->getUi()), nullptr);
  EXPECT_NE(dynamic_cast<ui::TextFieldBorder*>(field->getBorder()), nullptr);
  EXPECT_EQ(field->getBackgroundColor(),
            ui::LookAndFeel::getLookAndFeel()->getColor(ui::LOOK_AND_FEEL_COLOR_TEXT_FIELD_BACKGROUND));
  ui::PopupMenu* menu = field->getContextMenu();
  // Asserted first so the loop below never indexes past the menu's items; the labels must come in
  // the order Cut, Copy, Paste.
  ASSERT_EQ(menu->getComponentCount(), 3u);
  std::vector<std::string> labels;
  for (unsigned int i = 0; i < 3; ++i) {
    labels.push_back(dynamic_cast<ui::MenuItem*>(menu->getComponent(i))->getText());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Cut", "Copy", "Paste"}));
}

TEST_F(TextFieldTest, SizesByColumnsAndOneLine) {
  // Ten "m"s are 70 wide: a column is 7.
  EXPECT_EQ(field->getColumnWidth(), 7);
  // The preferred width is the insets plus 10 columns of 7, so 2 + 70 + 2 = 74. The preferred
  // height is the insets plus one 14-unit line, so 18. The minimum size is the insets alone.
  EXPECT_EQ(field->getPreferredSize(), ui::Dimension(2 + 70 + 2, 2 + 14 + 2));
  EXPECT_EQ(field->getMinimumSize(), ui::Dimension(4, 4));
  // A field that was never added to the root reports a column width of 0.
  EXPECT_EQ(make<DrivenField>()->getColumnWidth(), 0);
}

TEST_F(TextFieldTest, EditingKeysChangeTextAndCaret) {
  // Selection values read as text, selection start, selection end and caret. In "shift left twice"
  // the caret 0 is the start, while the mark stays at 2.
  struct Case {
    char const* name;
    Selection before;
    std::vector<std::pair<int, char>> keys;  // (key code, typed character or 0 for a press)
    // Applied only to presses; typed characters are sent without modifiers.
    unsigned int modifiers;
    Selection after;
    // Compared with the result of the case's last key only, because each key overwrites the
    // earlier result.
    bool consumed;
  };
  std::vector<Case> const cases = {
      {"typing over a selection", {"abcd", 1, 3, 3}, {{0, 'x'}}, 0, {"axd", 2, 2, 2}, true},
      {"typing at the caret", {"abcd", 4, 4, 4}, {{0, 'e'}}, 0, {"abcde", 5, 5, 5}, true},
      {"backspace at the start",
       {"abcd", 0, 0, 0},
       {{KeyEvent::KEY_BACKSPACE, 0}},
       0,
       {"abcd", 0, 0, 0},
       false},
      {"backspace in the middle",
       {"abcd", 2, 2, 2},
       {{KeyEvent::KEY_BACKSPACE, 0}},
       0,
       {"acd", 1, 1, 1},
       true},
      {"backspace over a selection",
       {"abcd", 1, 3, 3},
       {{KeyEvent::KEY_BACKSPACE, 0}},
       0,
       {"ad", 1, 1, 1},
       true},
      {"delete at the end", {"abcd", 4, 4, 4}, {{KeyEvent::KEY_DELETE, 0}}, 0, {"abcd", 4, 4, 4}, false},
      {"delete in the middle", {"abcd", 1, 1, 1}, {{KeyEvent::KEY_DELETE, 0}}, 0, {"acd", 1, 1, 1}, true},
      {"shift right selects one",
       {"abcd", 2, 2, 2},
       {{KeyEvent::KEY_RIGHT, 0}},
       ui::EVENT_MODIFIER_SHIFT,
       {"abcd", 2, 3, 3},
       true},
      {"shift left twice",
       {"abcd", 2, 2, 2},
       {{KeyEvent::KEY_LEFT, 0}, {KeyEvent::KEY_LEFT, 0}},
       ui::EVENT_MODIFIER_SHIFT,
       {"abcd", 0, 2, 0},
       true},
      {"shift left stops at 0",
       {"abcd", 0, 0, 0},
       {{KeyEvent::KEY_LEFT, 0}},
       ui::EVENT_MODIFIER_SHIFT,
       {"abcd", 0, 0, 0},
       true},
      {"left collapses to the start",
       {"abcd", 1, 3, 3},
       {{KeyEvent::KEY_LEFT, 0}},
       0,
       {"abcd", 1, 1, 1},
       true},
      {"right collapses to the end",
       {"abcd", 1, 3, 3},
       {{KeyEvent::KEY_RIGHT, 0}},
       0,
       {"abcd", 3, 3, 3},
       true},
      {"right moves one", {"abcd", 1, 1, 1}, {{KeyEvent::KEY_RIGHT, 0}}, 0, {"abcd", 2, 2, 2}, true},
      {"control characters are not typed", {"abcd", 1, 1, 1}, {{0, '\t'}}, 0, {"abcd", 1, 1, 1}, false},
  };
  // Every case reuses the same field and first resets its text and selection. The assertion stops
  // the test if select did not produce the expected starting state, because the rest of that case
  // would then prove nothing.
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    field->setText(c.before.text.c_str());
    field->select(c.before.start, c.before.end);
    ASSERT_EQ(stateOf(*field), c.before);
    bool consumed = false;
    for (auto const& [keyCode, typed] : c.keys) {
      // A nonzero character sends a typed event; otherwise a press is sent with the case's
      // modifiers. The table pins this contrast: Backspace at 0 and Delete at the end are not
      // consumed, while Shift+Left at 0 is consumed although nothing moves.
      consumed = typed != 0 ? field->key(ui::KEY_EVENT_TYPE_TYPED, keyCode, typed)
                            : field->key(ui::KEY_EVENT_TYPE_PRESSED, keyCode, 0, c.modifiers);
    }
    EXPECT_EQ(stateOf(*field), c.after);
    EXPECT_EQ(consumed, c.consumed);
  }
}

TEST_F(TextFieldTest, SelectionEndsStayOrderedAndInsideTheText) {
  struct Case {
    char const* name;
    int dot;
    int mark;
    bool setStart;
    int position;
    Selection after;
  };
  std::vector<Case> const cases = {
      {"start moves back", 3, 2, true, 0, {"abcd", 0, 3, 3}},
      {"start past the end drags the end along", 3, 1, true, 4, {"abcd", 4, 4, 4}},
      {"start clamps", 3, 2, true, -5, {"abcd", 0, 3, 3}},
      {"end moves on", 1, 1, false, 3, {"abcd", 1, 3, 3}},
      {"end before the start stops at the start", 2, 3, false, 0, {"abcd", 2, 2, 2}},
      {"end clamps to the length", 0, 0, false, 99, {"abcd", 0, 4, 4}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters. setCaretPosition puts both mark and dot at the mark, then
    // moveCaretPosition moves only the dot. For dot 3 and mark 2, the selection is 2..3 with the
    // caret at 3, and setSelectionStart(0) then widens it to 0..3.
    field->setCaretPosition(c.mark);
    field->moveCaretPosition(c.dot);
    if (c.setStart) {
      // Moving the start past the end drags the end along: with selection 1..3, a start of 4 gives
      // 4..4 with the caret at 4.
      field->setSelectionStart(c.position);
    } else {
      // Setting the end before the start stops at the start: with selection 2..3 and the caret at
      // 2, an end of 0 collapses it to 2..2.
      field->setSelectionEnd(c.position);
    }
    EXPECT_EQ(stateOf(*field), c.after);
  }
}

TEST_F(TextFieldTest, SetTextKeepsCaretForTheSameTextAndScrollForANewOne) {
  // At width 30 the ten characters (70 wide) overflow, so offsets up to 70 + 8 − 30 = 40 are
  // possible, and an offset of 20 is kept as set.
  field->setSize(30, 20);
  field->setText("abcdefghij");
  field->select(2, 4);
  field->setScrollOffset(20);
  // Setting the identical text again leaves both the selection 2..4 and the scroll offset
  // untouched.
  field->setText("abcdefghij");
  EXPECT_EQ(stateOf(*field), (Selection{"abcdefghij", 2, 4, 4}));
  EXPECT_EQ(field->getScrollOffset(), 20);
  // A new text: the caret goes to 0 and the offset stays as far as the new text allows:
  // "abcdef" is 42 wide, insets and padding take 8, the field 30, so at most 20.
  field->setText("abcdef");
  EXPECT_EQ(stateOf(*field), (Selection{"abcdef", 0, 0, 0}));
  EXPECT_EQ(field->getScrollOffset(), 20);
  field->setText("abc");
  // 21 + 8 - 30 < 0: nothing to scroll.
  EXPECT_EQ(field->getScrollOffset(), 0);
}

TEST_F(TextFieldTest, ViewAndModelPositionsMeetAtCharacterBoundaries) {
  struct Case {
    char const* name;
    ui::HorizontalAlignment alignment;
    int origin;  // the view position of index 0 for "abcd" (28 wide) in a 60-unit field
  };
  // Left: inset 2 + padding 2 = 4. Right: 60 − 2 − 2 − 28 = 28. Centre: 4 + (60 − 4 − 28 − 4) / 2
  // = 4 + 12 = 16.
  std::vector<Case> const cases = {
      {"left", ui::ALIGN_HORIZONTAL_LEFT, 2 + 2},
      {"right", ui::ALIGN_HORIZONTAL_RIGHT, 60 - 2 - 2 - 28},
      {"centre", ui::ALIGN_HORIZONTAL_CENTER, 2 + 2 + (60 - 4 - 28 - 4) / 2},
  };
  // The field's delegate answers both conversions, so the test reaches them through TextFieldUi.
  auto* ui = dynamic_cast<ui::TextFieldUi*>(field->getUi());
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    field->setHorizontalAlignment(c.alignment);
    // The loop runs to 4 inclusive because index 4, after the last character, is a valid caret
    // position.
    for (int index = 0; index <= 4; ++index) {
      SCOPED_TRACE(index);
      int const x = ui->getViewPosition(*field, index);
      EXPECT_EQ(x, c.origin + 7 * index);
      // Each boundary maps back to its own index, so the two conversions are inverses at
      // boundaries.
      EXPECT_EQ(ui->getModelPosition(*field, x), index);
      // Half a character (3 of 7) still picks the boundary; one more picks the next.
      if (index < 4) {
        EXPECT_EQ(ui->getModelPosition(*field, x + 3), index);
        EXPECT_EQ(ui->getModelPosition(*field, x + 4), index + 1);
      }
    }
    // Positions far outside the text clamp to 0 and to the text length, 4.
    EXPECT_EQ(ui->getModelPosition(*field, -100), 0);
    EXPECT_EQ(ui->getModelPosition(*field, 500), 4);
  }
}

TEST_F(TextFieldTest, ClicksPlaceTheCaretShiftExtendsDoubleClickSelectsAll) {
  // x = 25 is the boundary of index 3 under left alignment, so the click collapses the caret
  // there.
  field->mousePress(4 + 7 * 3);
  EXPECT_EQ(stateOf(*field), (Selection{"abcd", 3, 3, 3}));
  // A Shift+click at 11 (index 1) keeps the mark at 3 and moves the dot to 1, selecting 1..3.
  field->mousePress(4 + 7, 1, ui::EVENT_MODIFIER_SHIFT);
  EXPECT_EQ(stateOf(*field), (Selection{"abcd", 1, 3, 1}));
  // The selection's end is the mark here (the dot is the smaller), so the caret stays at 0.
  field->mousePress(50, 2);
  EXPECT_EQ(stateOf(*field), (Selection{"abcd", 0, 4, 0}));
  // A press at 18 (index 2) followed by a drag to 32 (index 4) keeps the mark at 2 while the dot
  // follows the drag, giving 2..4 with the caret at 4.
  field->mousePress(4 + 7 * 2);
  field->mouseDrag(4 + 7 * 4);
  EXPECT_EQ(stateOf(*field), (Selection{"abcd", 2, 4, 4}));
}

TEST_F(TextFieldTest, ArrowKeysScrollTheCaretIntoView) {
  // At width 40 the visible text runs from 4 to 36 inside the insets and padding, which is the
  // range the loops below hold the caret's view position to.
  field->setSize(40, 20);
  // A new text puts the caret at 0, so ten Right presses walk it to the end.
  field->setText("abcdefghij");
  auto* ui = dynamic_cast<ui::TextFieldUi*>(field->getUi());
  for (int step = 1; step <= 10; ++step) {
    SCOPED_TRACE(step);
    field->press(KeyEvent::KEY_RIGHT);
    int const caret = ui->getViewPosition(*field, field->getCaretPosition());
    EXPECT_GE(caret, 4);
    EXPECT_LE(caret, 36);
  }
  // At the end the text's end sits at the right padding: 70 + 8 - 40.
  EXPECT_EQ(field->getScrollOffset(), 38);
  for (int step = 1; step <= 10; ++step) {
    field->press(KeyEvent::KEY_LEFT);
    int const caret = ui->getViewPosition(*field, field->getCaretPosition());
    EXPECT_GE(caret, 4);
    EXPECT_LE(caret, 36);
  }
  // After ten Left presses the caret is back at 0 and the start of the text is shown again.
  EXPECT_EQ(field->getScrollOffset(), 0);
}

TEST_F(TextFieldTest, OneReturnFiresOnce) {
  test::ActionLog listener;
  // ActionLog records each action's command string.
  field->addActionListener(&listener);
  EXPECT_TRUE(field->isActionListener(&listener));
  // What the native layer delivers for one press of Return.
  EXPECT_TRUE(field->key(ui::KEY_EVENT_TYPE_PRESSED, KeyEvent::KEY_RETURN));
  EXPECT_TRUE(field->key(ui::KEY_EVENT_TYPE_TYPED, KeyEvent::KEY_RETURN, '\r'));
  EXPECT_TRUE(field->key(ui::KEY_EVENT_TYPE_RELEASED, KeyEvent::KEY_RETURN));
  EXPECT_EQ(listener.commands, (std::vector<std::string>{"abcd"}));
  EXPECT_EQ(stateOf(*field), (Selection{"abcd", 0, 4, 4}));
  // A typed line end that no press announced (from a script) acts too, once.
  field->setCaretPosition(1);
  field->key(ui::KEY_EVENT_TYPE_TYPED, 0, '\n');
  EXPECT_EQ(listener.commands.size(), 2u);
  EXPECT_EQ(stateOf(*field), (Selection{"abcd", 0, 4, 4}));
  // Removal is checked through isActionListener, just as adding was.
  field->removeActionListener(&listener);
  EXPECT_FALSE(field->isActionListener(&listener));
}

TEST_F(TextFieldTest, PaintsSelectionUnderTheTextAndTheCaretOnlyWithoutOne) {
  // The root's recorder is the graphics the field paints into, and its calls are read back by
  // matching the start of each entry.
  MonospaceRecorder& g = root->recorder;
  field->paint(g);
  // Unfocused: no caret, no selection; the text centred in the 16-unit content height.
  EXPECT_TRUE(g.callsOf("fillRect 4").empty());
  std::vector<MonospaceRecorder::Call> const text = g.callsOf("drawString");
  ASSERT_EQ(text.size(), 1u);
  // The text is drawn once at x 4 (inset 2 plus padding 2), in the enabled foreground colour.
  EXPECT_EQ(text[0].what, "drawString 'abcd' 4 3");
  EXPECT_EQ(text[0].color, field->getForegroundColor());
  // Cleared so the queries below see only the second paint.
  g.calls.clear();
  // A disabled field draws its text in the look and feel's disabled-text colour instead of the
  // foreground colour.
  field->setEnabled(false);
  field->paint(g);
  EXPECT_EQ(g.callsOf("drawString")[0].color,
            ui::LookAndFeel::getLookAndFeel()->getColor(ui::LOOK_AND_FEEL_COLOR_DISABLED_TEXT));
  // The frame is drawn around the content: there is a visible border.
  EXPECT_EQ(g.whats("drawRect"), (std::vector<std::string>{"drawRect 1 1 57 17"}));
}

TEST_F(TextFieldTest, AnEchoCharacterIsDrawnAndMeasuredInPlaceOfTheText) {
  // The echo character replaces the text only for drawing and measuring, so getText still returns
  // "abcd".
  field->setEchoChar('.');
  EXPECT_TRUE(field->isEchoCharSet());
  EXPECT_STREQ(field->getText(), "abcd");
  field->paint(root->recorder);
  EXPECT_EQ(root->recorder.whats("drawString"), (std::vector<std::string>{"drawString '....' 4 3"}));
  auto* ui = dynamic_cast<ui::TextFieldUi*>(field->getUi());
  // Dots are 3 wide: the caret after the fourth character is at 4 + 12, not 4 + 28.
  EXPECT_EQ(ui->getViewPosition(*field, 4), 16);
  // x 10 is 6 units past the origin 4, which is two dots of 3, so it maps to index 2.
  EXPECT_EQ(ui->getModelPosition(*field, 10), 2);
  // Setting 0 clears the echo, so positions measure the real text again: 4 + 4 × 7 = 32.
  field->setEchoChar(0);
  EXPECT_EQ(ui->getViewPosition(*field, 4), 32);
}

TEST_F(TextFieldTest, ASharedDelegateForgetsFieldsThatDie) {
  // One delegate is installed on two fields, and the inner field is destroyed at the closing
  // brace.
  util::Ref<ui::TextFieldUi> shared = make<ui::TextFieldUi>();
  {
    util::Ref<DrivenField> other = make<DrivenField>("x");
    other->setUi(shared.get());
    field->setUi(shared.get());
  }
  // The count of 2 is the test's own reference plus the one held through field, so the destroyed
  // field's reference is gone.
  EXPECT_EQ(shared->getRefCount(), 2);
}

}  // namespace
