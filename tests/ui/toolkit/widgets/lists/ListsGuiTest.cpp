// Lists and combo boxes under real input: XTest events from a second X connection reach a
// shown panel, and the components are found by name.
//
//   content (0, 0, 400, 300)
//   +- combo (20, 20, 120, 24)   red, green, blue, cyan; red selected
//   +- list (200, 20, 100, 120)  one, two, three: rows fill the top, empty space below
//   +- long (20, 60, 120, 24)    item 0 to item 29, at most 10 rows shown; item 20 selected

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ShownPanel.h"
#include "tests/ui/support/XInputCodes.h"
#include "ui/core/String.h"
#include "ui/core/detail/WeakPointer.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/ItemEvent.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/lists/BasicComboPopup.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxUi.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/RootPane.h"

namespace {

using test::make;
using namespace test::x_input;

// Real pointer and key input drives two combo boxes and a list in a shown panel. SetUp builds them
// in a content pane without layout, keeps their String values alive and shows the panel. Only
// after that does it attach EventLog to the first combo box, so the initial selections log
// nothing. Helpers find components by dotted path through ComponentSearch, reach a combo box's
// popup through its UI delegate, and settle after each pointer move, click or key tap. Tests then
// read popup visibility, selections and the item and action events, which take() drains in order.
class EventLog : public ui::ActionListener, public ui::ItemListener {
 public:
  void actionPerformed(ui::ActionEvent&) override { lines.push_back("action"); }
  void itemStateChanged(ui::ItemEvent& e) override {
    lines.push_back(
        std::string(e.getStateChange() == ui::ITEM_EVENT_TYPE_SELECTED ? "selected " : "deselected ") +
        e.getItem()->toString());
  }
  // Returns the events logged since the last take and empties the log, so each check sees only
  // what the latest action caused.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

class ListsGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops the test in SetUp when the shown panel cannot be made ready, before anything is built.
    ASSERT_TRUE(shown.ready());
    ui::Container& content = shown.content();
    content.setName("content");
    // With no layout manager, the setBounds calls below decide the positions given in the header.
    content.setLayout(nullptr);
    auto combo = make<ui::ComboBox>();
    combo->setName("combo");
    for (char const* text : {"red", "green", "blue", "cyan"}) {
      combo->addItem(keep(text));
    }
    combo->setSelectedIndex(0);
    combo->setBounds(20, 20, 120, 24);
    content.add(combo.get());
    auto list = make<ui::List>();
    list->setName("list");
    ui::Object* values[] = {keep("one"), keep("two"), keep("three")};
    list->setListData(values, 3);
    list->setBounds(200, 20, 100, 120);
    content.add(list.get());
    auto longer = make<ui::ComboBox>();
    longer->setName("long");
    for (int i = 0; i < 30; ++i) {
      longer->addItem(keep(("item " + std::to_string(i)).c_str()));
    }
    longer->setSelectedIndex(20);
    longer->setBounds(20, 60, 120, 24);
    content.add(longer.get());
    // The search is rooted at content, so every path starts with "content." followed by a
    // component's name.
    search_ = make<ui::ComponentSearch>(&content);
    ASSERT_TRUE(shown.show());
    // Only the first combo box is logged here; the long one attaches the log in its own test.
    comboBox().addActionListener(&log);
    comboBox().addItemListener(&log);
  }

  // A dynamic_cast to a reference throws std::bad_cast if the component at the path is of another
  // type.
  ui::ComboBox& comboBox(char const* path = "content.combo") {
    return dynamic_cast<ui::ComboBox&>(*search_->findComponent(path));
  }
  ui::List& list() { return dynamic_cast<ui::List&>(*search_->findComponent("content.list")); }
  ui::BasicComboPopup& popup(ui::ComboBox& combo) {
    // The popup is reached through the combo box's UI delegate, which must be a ComboBoxUi.
    return *dynamic_cast<ui::ComboBoxUi&>(*combo.getUi()).getPopup();
  }
  ui::BasicComboPopup& popup() { return popup(comboBox()); }

  void clickAt(ui::Component const& c, ui::Point const& offset = ui::Point()) {
    // Settling after the move lets the pointer motion be handled before the press. Settling after
    // the click lets the press and release finish before the caller checks anything.
    shown.movePointerTo(c, offset);
    shown.settle();
    shown.click(kLeftButton);
    shown.settle();
  }
  // The offset of a row's centre from the list's centre.
  static ui::Point rowOffset(ui::List const& list, int row) {
    // For example, a cell (0, 40, 100, 20) in a 100 x 120 list gives (50 - 50, 50 - 60) = (0,
    // -10), an offset from the component's centre as movePointerTo takes it.
    ui::Rectangle const r = list.getCellBounds(row, row);
    return ui::Point(r.x + r.width / 2 - list.getWidth() / 2, r.y + r.height / 2 - list.getHeight() / 2);
  }
  void tap(unsigned int key) {
    shown.tapKey(key);
    shown.settle();
  }

  test::ShownPanel shown{400, 300};
  EventLog log;

 private:
  // Each value is held in values_ for the fixture's lifetime, and the components are given the raw
  // pointer.
  ui::Object* keep(char const* text) {
    values_.push_back(make<ui::String>(text));
    return values_.back().get();
  }

  std::vector<util::Ref<ui::String>> values_;
  util::Ref<ui::ComponentSearch> search_;
};

TEST_F(ListsGuiTest, ClickingTheComboBoxOpensItsListAndClickingARowCommitsIt) {
  clickAt(comboBox());
  ui::BasicComboPopup& menu = popup();
  ASSERT_TRUE(menu.isVisible());
  EXPECT_TRUE(comboBox().isPopupVisible());
  // The open popup is parented to the root pane's layered pane, not to the content.
  EXPECT_EQ(menu.getParent(), shown.panel().getRootPane()->getLayeredPane());
  EXPECT_TRUE(log.take().empty());
  ui::List& rows = *menu.getList();
  // Opening shows the combo box's current selection, red at 0, in the popup list.
  EXPECT_EQ(rows.getSelectedIndex(), 0);
  EXPECT_EQ(rows.getWidth(), comboBox().getWidth());

  clickAt(rows, rowOffset(rows, 2));
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(comboBox().getSelectedIndex(), 2);
  // Committing a row fires the item events, old selection first, then a single action.
  EXPECT_EQ(log.take(), (std::vector<std::string>{"deselected red", "selected blue", "action"}));
}

TEST_F(ListsGuiTest, ALongListScrollsAndOpensWithTheSelectedRowOverTheComboBox) {
  ui::ComboBox& longer = comboBox("content.long");
  longer.addActionListener(&log);
  longer.addItemListener(&log);
  clickAt(longer);
  ui::BasicComboPopup& menu = popup(longer);
  ASSERT_TRUE(menu.isVisible());
  ui::List& rows = *menu.getList();
  EXPECT_EQ(rows.getSelectedIndex(), 20);
  // Ten of the thirty rows are visible, and row 20 is among them.
  EXPECT_EQ(rows.getLastVisibleIndex() - rows.getFirstVisibleIndex() + 1, 10);
  EXPECT_LE(rows.getFirstVisibleIndex(), 20);
  EXPECT_GE(rows.getLastVisibleIndex(), 20);
  ui::RootPane& root = *shown.panel().getRootPane();
  ui::Rectangle const cell = rows.getCellBounds(20, 20);
  // Both points are converted into root pane coordinates so that a row inside the popup can be
  // compared with the combo box. The selected row's vertical centre must lie within one unit of
  // the combo box's, and their left edges must line up.
  ui::Point const rowCentre =
      ui::Utilities::convertPoint(rows, ui::Point(cell.x, cell.y + cell.height / 2), root);
  ui::Point const comboCentre =
      ui::Utilities::convertPoint(longer, ui::Point(0, longer.getHeight() / 2), root);
  EXPECT_NEAR(rowCentre.y, comboCentre.y, 1);
  EXPECT_EQ(rowCentre.getX(), comboCentre.getX());

  clickAt(rows, rowOffset(rows, 21));
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(longer.getSelectedIndex(), 21);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"deselected item 20", "selected item 21", "action"}));
}

TEST_F(ListsGuiTest, KeysSelectOpenCommitAndCancel) {
  shown.window().focus();
  shown.movePointerTo(comboBox());
  shown.settle();
  // The combo box must hold the keyboard focus for the taps below; the assert stops the test
  // otherwise.
  ASSERT_TRUE(comboBox().requestFocusInWindow());
  ui::BasicComboPopup& menu = popup();

  // With the popup closed, each arrow changes the combo box's selection at once and fires item and
  // action events.
  tap(kKeyDown);
  EXPECT_EQ(comboBox().getSelectedIndex(), 1);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"deselected red", "selected green", "action"}));
  tap(kKeyUp);
  EXPECT_EQ(comboBox().getSelectedIndex(), 0);
  // Discards the events of the Up tap.
  log.take();

  // Space opens; Down moves through the list only; Return commits and closes.
  tap(kKeySpace);
  ASSERT_TRUE(menu.isVisible());
  tap(kKeyDown);
  tap(kKeyDown);
  EXPECT_EQ(menu.getList()->getSelectedIndex(), 2);
  EXPECT_EQ(comboBox().getSelectedIndex(), 0);
  EXPECT_TRUE(log.take().empty());
  tap(kKeyReturn);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(comboBox().getSelectedIndex(), 2);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"deselected red", "selected blue", "action"}));

  // Escape closes without a change.
  tap(kKeySpace);
  ASSERT_TRUE(menu.isVisible());
  tap(kKeyUp);
  EXPECT_EQ(menu.getList()->getSelectedIndex(), 1);
  tap(kKeyEscape);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(comboBox().getSelectedIndex(), 2);
  EXPECT_TRUE(log.take().empty());

  // Alt+Down opens as well.
  shown.pressKey(kKeyAlt, true);
  shown.tapKey(kKeyDown);
  shown.pressKey(kKeyAlt, false);
  shown.settle();
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(comboBox().getSelectedIndex(), 2);
  tap(kKeyEscape);
  EXPECT_FALSE(menu.isVisible());

  // A typed letter selects the next element starting with it.
  tap(kKeyC);
  EXPECT_EQ(comboBox().getSelectedIndex(), 3);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"deselected blue", "selected cyan", "action"}));
}

// Under AddressSanitizer: the popup goes with its combo box, and the pointer finds nothing
// left of either.
TEST_F(ListsGuiTest, AComboBoxDestroyedWhileItsPopupIsOpenLeavesNothingBehind) {
  // The Ref keeps the combo box alive after its removal from content, so it is destroyed only when
  // the Ref is cleared.
  util::Ref<ui::ComboBox> combo(&comboBox());
  clickAt(*combo);
  ui::List& rows = *popup(*combo).getList();
  // The pointer is left over a popup row, so it still points where the popup was when both are
  // destroyed.
  shown.movePointerTo(rows, rowOffset(rows, 1));
  shown.settle();
  ui::LayeredPane& layers = *shown.panel().getRootPane()->getLayeredPane();
  // Counts the layered pane's children that are combo popups.
  auto popupsIn = [](ui::LayeredPane const& pane) {
    int popups = 0;
    for (unsigned int i = 0; i < pane.getComponentCount(); ++i) {
      popups += dynamic_cast<ui::BasicComboPopup*>(pane.getComponent(i)) != nullptr ? 1 : 0;
    }
    return popups;
  };
  EXPECT_EQ(popupsIn(layers), 1);
  // The weak pointer reads null once the combo box is gone, and the assert makes sure destruction
  // happened before the checks that follow.
  ui::detail::WeakPointer<ui::Component> watch;
  watch.reset(combo.get());
  shown.content().remove(combo.get());
  combo = nullptr;
  ASSERT_EQ(watch.get(), nullptr);
  EXPECT_EQ(popupsIn(layers), 0);
  // A click where the popup row was, then a click on the plain list, must still be handled
  // normally.
  shown.click(kLeftButton);
  shown.settle();
  clickAt(list(), rowOffset(list(), 0));
  EXPECT_EQ(list().getSelectedIndex(), 0);
}

TEST_F(ListsGuiTest, ClickingAListRowSelectsItAndClickingBelowTheRowsDoesNot) {
  ui::List& rows = list();
  // Clicking row 1 and then row 2 moves a single selection.
  clickAt(rows, rowOffset(rows, 1));
  EXPECT_EQ(rows.getSelectedIndex(), 1);
  clickAt(rows, rowOffset(rows, 2));
  EXPECT_EQ(rows.getSelectedIndex(), 2);
  // 10 units above the list's bottom edge, well below the third row.
  clickAt(rows, ui::Point(0, rows.getHeight() / 2 - 10));
  EXPECT_EQ(rows.getSelectedIndex(), 2);
  EXPECT_EQ(rows.getSelectedIndices(), (std::vector<int>{2}));
}

}  // namespace
