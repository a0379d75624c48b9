/*
 * Unit tests for the event classes. They check each family's numeric id range, how events hold or
 * copy what they carry, and the queries that KeyEvent, InputEvent, MouseEvent and MouseWheelEvent
 * derive from their modifiers and fields. Reference counts are read directly to show which objects
 * an event holds. Chooser and Bar are the smallest ItemSelectable and Adjustable that can serve as
 * event sources. AdjustmentRecorder captures what an adjustment event reports.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ui/core/IndexedPropertyChangeEvent.h"
#include "ui/core/PropertyChangeEvent.h"
#include "ui/core/String.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/AdjustmentEvent.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/events/FocusEvent.h"
#include "ui/toolkit/events/ItemEvent.h"
#include "ui/toolkit/events/ItemSelectable.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/ListDataEvent.h"
#include "ui/toolkit/events/ListSelectionEvent.h"
#include "ui/toolkit/events/MouseWheelEvent.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/scrolling/Adjustable.h"

namespace {

using ui::KeyEvent;

// Checks each family's first and last id against the table, and checks that the families tile the
// ids from 1 upward: change ends at 3, so component must start at 4, and next then becomes 8 for
// focus.
TEST(EventIdTest, FamiliesKeepTheirRanges) {
  struct Range {
    char const* name;
    unsigned int first, last, expectedFirst, expectedLast;
  };
  Range const ranges[] = {
      {"action", ui::ACTION_EVENT__first, ui::ACTION_EVENT__last, 1, 1},
      {"adjustment", ui::ADJUSTMENT_EVENT__first, ui::ADJUSTMENT_EVENT__last, 2, 2},
      {"change", ui::CHANGE_EVENT__first, ui::CHANGE_EVENT__last, 3, 3},
      {"component", ui::COMPONENT_EVENT__first, ui::COMPONENT_EVENT__last, 4, 7},
      {"focus", ui::FOCUS_EVENT__first, ui::FOCUS_EVENT__last, 8, 9},
      {"item", ui::ITEM_EVENT__first, ui::ITEM_EVENT__last, 10, 11},
      {"list data", ui::LIST_DATA_EVENT__first, ui::LIST_DATA_EVENT__last, 12, 14},
      {"list selection", ui::LIST_SELECTION_EVENT__first, ui::LIST_SELECTION_EVENT__last, 15, 15},
      {"key", ui::KEY_EVENT__first, ui::KEY_EVENT__last, 16, 18},
      {"mouse", ui::MOUSE_EVENT__first, ui::MOUSE_EVENT__last, 19, 26},
      {"property change", ui::PROPERTY_CHANGE_EVENT__first, ui::PROPERTY_CHANGE_EVENT__last, 27, 27},
      {"window", ui::WINDOW_EVENT__first, ui::WINDOW_EVENT__last, 28, 37},
  };
  unsigned int next = 1;
  for (Range const& r : ranges) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.first, r.expectedFirst);
    EXPECT_EQ(r.last, r.expectedLast);
    // The families follow one another without gaps.
    EXPECT_EQ(r.first, next);
    next = r.last + 1;
  }
  // The wheel and state-changed ids close the mouse and window families, so they equal those
  // families' last ids.
  EXPECT_EQ(ui::MOUSE_EVENT_TYPE_WHEEL, 26u);
  EXPECT_EQ(ui::WINDOW_EVENT_TYPE_STATE_CHANGED, 37u);
}

// adopt leaves the count at 1; the event adds a reference and its copy adds another, and both are
// released at the end of the block.
TEST(EventTest, HoldsItsSourceWhileItLives) {
  auto source = util::Ref<ui::String>::adopt(new ui::String("model"));
  {
    ui::ChangeEvent event(source.get());
    EXPECT_EQ(source->getRefCount(), 2);
    ui::ChangeEvent copy = event;
    EXPECT_EQ(source->getRefCount(), 3);
    EXPECT_EQ(copy.getSource(), source.get());
    EXPECT_EQ(copy.getId(), ui::CHANGE_EVENT);
  }
  EXPECT_EQ(source->getRefCount(), 1);
}

// One getKeyChar case: a key code and modifier mask, and the character expected, with 0 meaning
// none.
struct KeyCharCase {
  char const* name;
  int keyCode;
  unsigned int modifiers;
  char expected;
};

class KeyCharTest : public ::testing::TestWithParam<KeyCharCase> {};

// Modifiers other than Shift yield no character, and Shift picks the upper symbol of a US key.
// Shift with Tab gives none, while Shift with Return still gives the carriage return, and a code
// that names no key gives nothing.
TEST_P(KeyCharTest, TranslatesOnAUsAnsiLayout) {
  KeyCharCase const& c = GetParam();
  EXPECT_EQ(KeyEvent::getKeyChar(c.keyCode, c.modifiers), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    KeyEventTest, KeyCharTest,
    ::testing::Values(KeyCharCase{"a", KeyEvent::KEY_A, 0, 'a'},
                      KeyCharCase{"shift_a", KeyEvent::KEY_A, ui::EVENT_MODIFIER_SHIFT, 'A'},
                      KeyCharCase{"meta_a", KeyEvent::KEY_A, ui::EVENT_MODIFIER_META, 0},
                      KeyCharCase{"alt_a", KeyEvent::KEY_A, ui::EVENT_MODIFIER_ALT, 0},
                      KeyCharCase{"control_a", KeyEvent::KEY_A, ui::EVENT_MODIFIER_CONTROL, 0},
                      KeyCharCase{"f1", KeyEvent::KEY_F1, 0, 0},
                      KeyCharCase{"tab", KeyEvent::KEY_TAB, 0, '\t'},
                      KeyCharCase{"shift_tab", KeyEvent::KEY_TAB, ui::EVENT_MODIFIER_SHIFT, 0},
                      KeyCharCase{"shift_return", KeyEvent::KEY_RETURN, ui::EVENT_MODIFIER_SHIFT, '\r'},
                      KeyCharCase{"space", KeyEvent::KEY_SPACE, 0, ' '},
                      KeyCharCase{"shift_1", KeyEvent::KEY_1, ui::EVENT_MODIFIER_SHIFT, '!'},
                      KeyCharCase{"shift_6", KeyEvent::KEY_6, ui::EVENT_MODIFIER_SHIFT, '^'},
                      KeyCharCase{"shift_0", KeyEvent::KEY_0, ui::EVENT_MODIFIER_SHIFT, ')'},
                      KeyCharCase{"7", KeyEvent::KEY_7, 0, '7'},
                      KeyCharCase{"shift_quote", KeyEvent::KEY_QUOTE, ui::EVENT_MODIFIER_SHIFT, '"'},
                      KeyCharCase{"backslash", KeyEvent::KEY_BACKWARD_SLASH, 0, '\\'},
                      KeyCharCase{"shift_grave", KeyEvent::KEY_GRAVE, ui::EVENT_MODIFIER_SHIFT, '~'},
                      KeyCharCase{"shift_slash", KeyEvent::KEY_FORWARD_SLASH, ui::EVENT_MODIFIER_SHIFT, '?'},
                      KeyCharCase{"unnamed_code", 10, 0, 0}),
    [](::testing::TestParamInfo<KeyCharCase> const& info) { return std::string(info.param.name); });

// Copy, cut and paste need Meta with no other modifier; adding Shift, or using Control instead,
// matches none of them.
TEST(KeyEventTest, CopyCutAndPasteNeedTheCommandKeyAlone) {
  struct Case {
    char const* name;
    int keyCode;
    unsigned int modifiers;
    bool copy, cut, paste;
  };
  Case const cases[] = {
      {"command c", KeyEvent::KEY_C, ui::EVENT_MODIFIER_META, true, false, false},
      {"command x", KeyEvent::KEY_X, ui::EVENT_MODIFIER_META, false, true, false},
      {"command v", KeyEvent::KEY_V, ui::EVENT_MODIFIER_META, false, false, true},
      {"command shift c", KeyEvent::KEY_C, ui::EVENT_MODIFIER_META | ui::EVENT_MODIFIER_SHIFT, false, false,
       false},
      {"control c", KeyEvent::KEY_C, ui::EVENT_MODIFIER_CONTROL, false, false, false},
      {"plain c", KeyEvent::KEY_C, 0, false, false, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    // The arguments are source, type, time, modifiers, key code and character; a character of 0 is
    // enough for these three queries.
    KeyEvent event(nullptr, ui::KEY_EVENT_TYPE_PRESSED, 0, c.modifiers, c.keyCode, 0);
    EXPECT_EQ(event.isCopy(), c.copy);
    EXPECT_EQ(event.isCut(), c.cut);
    EXPECT_EQ(event.isPaste(), c.paste);
  }
}

// A typed event counts by its character alone, a pressed one by its key code, and a released one
// never counts.
TEST(KeyEventTest, ActionKeyIsReturnOrCarriageReturn) {
  EXPECT_TRUE(KeyEvent(nullptr, ui::KEY_EVENT_TYPE_TYPED, 0, 0, KeyEvent::KEY_A, '\r').isActionKey());
  EXPECT_FALSE(KeyEvent(nullptr, ui::KEY_EVENT_TYPE_TYPED, 0, 0, KeyEvent::KEY_RETURN, 'a').isActionKey());
  EXPECT_TRUE(KeyEvent(nullptr, ui::KEY_EVENT_TYPE_PRESSED, 0, 0, KeyEvent::KEY_RETURN, 0).isActionKey());
  EXPECT_FALSE(KeyEvent(nullptr, ui::KEY_EVENT_TYPE_RELEASED, 0, 0, KeyEvent::KEY_A, '\r').isActionKey());
  EXPECT_EQ(static_cast<unsigned char>(KeyEvent::CHAR_UNDEFINED), 255);
}

// Each modifier query tests a single bit of the mask, so Alt and Shift together leave Control
// unset; consumption is a flag that starts false.
TEST(InputEventTest, ModifierTestsAndConsumption) {
  ui::InputEvent event(nullptr, ui::KEY_EVENT_TYPE_PRESSED, 2.5,
                       ui::EVENT_MODIFIER_ALT | ui::EVENT_MODIFIER_SHIFT);
  EXPECT_TRUE(event.isAltDown());
  EXPECT_TRUE(event.isShiftDown());
  EXPECT_FALSE(event.isControlDown());
  EXPECT_DOUBLE_EQ(event.getWhen(), 2.5);
  EXPECT_FALSE(event.isConsumed());
  event.consume();
  EXPECT_TRUE(event.isConsumed());
}

// getButton reports the lowest-numbered button bit in the modifiers and ignores other bits such as
// Shift; with no button held it gives MOUSE_BUTTON_NONE.
TEST(MouseEventTest, ButtonIsTheLowestHeldButton) {
  struct Case {
    unsigned int modifiers;
    int button;
  };
  Case const cases[] = {
      {0, ui::MOUSE_BUTTON_NONE},
      {ui::EVENT_MODIFIER_BUTTON1, ui::MOUSE_BUTTON1},
      {ui::EVENT_MODIFIER_BUTTON2 | ui::EVENT_MODIFIER_SHIFT, ui::MOUSE_BUTTON2},
      {ui::EVENT_MODIFIER_BUTTON3, ui::MOUSE_BUTTON3},
      {ui::EVENT_MODIFIER_BUTTON1 | ui::EVENT_MODIFIER_BUTTON3, ui::MOUSE_BUTTON1},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.modifiers);
    // After the type come the time, modifiers, x, y, click count and popup-trigger flag.
    EXPECT_EQ(
        ui::MouseEvent(nullptr, ui::MOUSE_EVENT_TYPE_PRESSED, 0, c.modifiers, 0, 0, 1, false).getButton(),
        c.button);
  }
}

// translatePoint adds the offset: (3, -4) moved by (10, 20) gives (13, 16).
TEST(MouseEventTest, TranslatesItsPoint) {
  ui::MouseEvent event(nullptr, ui::MOUSE_EVENT_TYPE_MOVED, 0, 0, 3, -4, 0, true);
  event.translatePoint(10, 20);
  EXPECT_EQ(event.getPoint(), ui::Point(13, 16));
  EXPECT_EQ(event.getX(), 13);
  EXPECT_EQ(event.getY(), 16);
  EXPECT_TRUE(event.isPopupTrigger());
}

// getUnitsToScroll multiplies the last two arguments, so -2 times 5 gives -10. A wheel event fixes
// its own id, a click count of 1 and no popup trigger.
TEST(MouseWheelEventTest, UnitsAreAmountTimesRotation) {
  ui::MouseWheelEvent event(nullptr, 0, 0, 1, 2, ui::SCROLL_TYPE_WHEEL, -2, 5);
  EXPECT_EQ(event.getUnitsToScroll(), -10);
  EXPECT_EQ(event.getId(), ui::MOUSE_EVENT_TYPE_WHEEL);
  EXPECT_EQ(event.getClickCount(), 1);
  EXPECT_FALSE(event.isPopupTrigger());
  EXPECT_EQ(event.getScrollType(), ui::SCROLL_TYPE_WHEEL);
}

TEST(FocusEventTest, CarriesItsOppositeAndTemporaryFlag) {
  auto source = util::Ref<ui::Component>::adopt(new ui::Component());
  auto opposite = util::Ref<ui::Component>::adopt(new ui::Component());
  ui::FocusEvent event(source.get(), ui::FOCUS_EVENT_TYPE_LOST, true, opposite.get());
  EXPECT_EQ(event.getComponent(), source.get());
  EXPECT_EQ(event.getOppositeComponent(), opposite.get());
  EXPECT_TRUE(event.isTemporary());
  // The opposite is not held.
  EXPECT_EQ(opposite->getRefCount(), 1);
  // Without an opposite argument, the opposite is null.
  EXPECT_EQ(ui::FocusEvent(source.get(), ui::FOCUS_EVENT_TYPE_GAINED).getOppositeComponent(), nullptr);
}

// The event copies the command when it is built, so overwriting the caller's buffer afterwards
// leaves play in place; a null command stays null.
TEST(ActionEventTest, OwnsACopyOfItsCommand) {
  char command[] = "play";
  ui::ActionEvent event(nullptr, 1.0, 0, command);
  std::strcpy(command, "stop");
  EXPECT_STREQ(event.getActionCommand(), "play");
  EXPECT_EQ(event.getId(), ui::ACTION_EVENT);
  EXPECT_EQ(ui::ActionEvent(nullptr, 1.0, 0, nullptr).getActionCommand(), nullptr);
}

// The indexed event is copied into its base type. Each of the two events holds both values, taking
// each count from 1 to 3.
TEST(PropertyChangeEventTest, HoldsBothValuesAndCopiesTheName) {
  auto oldValue = util::Ref<ui::String>::adopt(new ui::String("old"));
  auto newValue = util::Ref<ui::String>::adopt(new ui::String("new"));
  {
    ui::IndexedPropertyChangeEvent event(nullptr, "font", oldValue.get(), newValue.get(), 4);
    ui::PropertyChangeEvent copy = event;
    EXPECT_EQ(oldValue->getRefCount(), 3);
    EXPECT_EQ(newValue->getRefCount(), 3);
    EXPECT_STREQ(copy.getPropertyName(), "font");
    // Distinct pointers show that the copy owns its own copy of the name rather than sharing the
    // original's.
    EXPECT_NE(copy.getPropertyName(), event.getPropertyName());
    EXPECT_EQ(copy.getOldValue(), oldValue.get());
    EXPECT_EQ(event.getNewValue(), newValue.get());
    EXPECT_EQ(event.getIndex(), 4);
    EXPECT_EQ(event.getId(), ui::PROPERTY_CHANGE_EVENT);
  }
  EXPECT_EQ(oldValue->getRefCount(), 1);
  // A null property name reads back as an empty string.
  EXPECT_STREQ(ui::PropertyChangeEvent(nullptr, nullptr, nullptr, nullptr).getPropertyName(), "");
}

// Implements ItemSelectable with empty members only so that it can be an item event's source.
class Chooser : public ui::Object, public ui::ItemSelectable {
 public:
  void addItemListener(ui::ItemListener*) override {}
  ui::Object* getSelectedObject() const override { return nullptr; }
  unsigned int getSelectedObjectCount() const override { return 0; }
  void removeItemListener(ui::ItemListener*) override {}
};

TEST(ItemEventTest, TheStateChangeIsTheIdAndTheItemIsHeld) {
  auto chooser = util::Ref<Chooser>::adopt(new Chooser());
  auto item = util::Ref<ui::String>::adopt(new ui::String("item"));
  ui::ItemEvent event(chooser.get(), item.get(), ui::ITEM_EVENT_TYPE_SELECTED);
  // The state change doubles as the id: 11 is the item family's second id in the range test.
  EXPECT_EQ(event.getId(), 11u);
  EXPECT_EQ(event.getStateChange(), ui::ITEM_EVENT_TYPE_SELECTED);
  EXPECT_EQ(event.getSource(), static_cast<ui::Object*>(chooser.get()));
  EXPECT_EQ(event.getItemSelectable(), chooser.get());
  EXPECT_EQ(event.getItem(), item.get());
  // The event adds one reference to the item.
  EXPECT_EQ(item->getRefCount(), 2);
}

// An Adjustable whose setValue stores the value and fires a track adjustment, with the adjusting
// flag set, through the base class's listener list.
class Bar : public ui::Object, public ui::Adjustable {
 public:
  int getBlockIncrement() const override { return 0; }
  int getMaximum() const override { return 0; }
  int getMinimum() const override { return 0; }
  ui::Orientation getOrientation() const override { return ui::ORIENT_VERTICAL; }
  int getUnitIncrement() const override { return 0; }
  int getValue() const override { return value_; }
  int getVisibleAmount() const override { return 0; }
  void setBlockIncrement(int) override {}
  void setMaximum(int) override {}
  void setMinimum(int) override {}
  void setUnitIncrement(int) override {}
  void setValue(int value) override {
    value_ = value;
    ui::AdjustmentEvent event(this, ui::ADJUSTMENT_TYPE_TRACK, value, true);
    fireAdjustmentValueChanged(event);
  }
  void setVisibleAmount(int) override {}

 private:
  int value_ = 0;
};

// Copies each field of the last adjustment event it hears and appends each value.
class AdjustmentRecorder : public ui::AdjustmentListener {
 public:
  void adjustmentValueChanged(ui::AdjustmentEvent& e) override {
    source = e.getSource();
    adjustable = e.getAdjustable();
    values.push_back(e.getValue());
    adjusting = e.isValueAdjusting();
    type = e.getAdjustmentType();
  }
  ui::Object* source = nullptr;
  ui::Adjustable* adjustable = nullptr;
  std::vector<int> values;
  bool adjusting = false;
  // Starts at a type the test never sends, so the later check shows the field was written.
  ui::AdjustmentType type = ui::ADJUSTMENT_TYPE_BLOCK_DECREMENT;
};

// The same listener added twice gets one delivery per event, yet needs two removals: after one
// removal it still hears 8, and after the second it misses 9.
TEST(AdjustmentEventTest, ReachesCountedListenersWithTheAdjustableAsSource) {
  auto bar = util::Ref<Bar>::adopt(new Bar());
  AdjustmentRecorder recorder;
  bar->addAdjustmentListener(&recorder);
  bar->addAdjustmentListener(&recorder);
  bar->setValue(7);
  EXPECT_EQ(recorder.values, std::vector<int>{7});
  EXPECT_EQ(recorder.source, static_cast<ui::Object*>(bar.get()));
  EXPECT_EQ(recorder.adjustable, bar.get());
  EXPECT_TRUE(recorder.adjusting);
  EXPECT_EQ(recorder.type, ui::ADJUSTMENT_TYPE_TRACK);

  bar->removeAdjustmentListener(&recorder);
  bar->setValue(8);
  bar->removeAdjustmentListener(&recorder);
  bar->setValue(9);
  EXPECT_EQ(recorder.values, (std::vector<int>{7, 8}));
}

// List data ids run from 12 to 14, with interval added at 13; list selection has the single id 15.
TEST(ListEventTest, CarryTheirIntervals) {
  ui::ListDataEvent data(nullptr, ui::LIST_DATA_EVENT_TYPE_INTERVAL_ADDED, 2, 5);
  EXPECT_EQ(data.getId(), 13u);
  EXPECT_EQ(data.getIndex0(), 2);
  EXPECT_EQ(data.getIndex1(), 5);
  ui::ListSelectionEvent selection(nullptr, 1, 3, true);
  EXPECT_EQ(selection.getId(), 15u);
  EXPECT_EQ(selection.getFirstIndex(), 1);
  EXPECT_EQ(selection.getLastIndex(), 3);
  EXPECT_TRUE(selection.getValueIsAdjusting());
}

}  // namespace
