// Buttons and a popup menu under real input: XTest button and pointer events from a second
// connection reach a shown panel. Components are found by name; the models are checked after
// each step.
//
//   content (0, 0, 400, 300)
//   +- push     (10, 10, 100, 30)    +- invoker (200, 10, 100, 30)  shows the menu below it
//   +- toggle   (10, 50, 100, 30)
//   +- disabled (10, 90, 100, 30)    a disabled toggle button
//   +- check    (10, 130, 100, 30)
//   menu on the popup layer: "one", "two", a separator, "three"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ShownPanel.h"
#include "tests/ui/support/WidgetProbes.h"
#include "tests/ui/support/XInputCodes.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/CheckBox.h"
#include "ui/toolkit/widgets/buttons/ToggleButton.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/LayeredPane.h"

namespace {

using test::ActionLog;
using test::make;
using test::ShownPanel;
using namespace test::x_input;

// Shows the menu under the invoker when the invoker fires.
class MenuOpener : public ui::ActionListener {
 public:
  // Only a reference to the menu is kept, so the menu must outlive the opener. The fixture makes
  // sure of this by declaring menu before opener.
  explicit MenuOpener(ui::PopupMenu& menu) : menu_(menu) {}

  void actionPerformed(ui::ActionEvent& event) override {
    // The source must be a Component, because the cast result is used unchecked.
    auto* invoker = dynamic_cast<ui::Component*>(event.getSource());
    // Point (0, height) in the invoker's coordinates is its bottom-left corner, so the menu opens
    // directly under it.
    menu_.show(invoker, 0, invoker->getHeight());
  }

 private:
  ui::PopupMenu& menu_;
};

class ButtonsGuiTest : public testing::Test {
 protected:
  // A fatal failure in SetUp stops the test before its body runs, so no test drives input without
  // a display.
  void SetUp() override {
    ASSERT_TRUE(shown.ready());
    // Buttons are searched from the layered pane, so their paths run through "layers.content.".
    search = make<ui::ComponentSearch>(shown.panel().getLayeredPane());
    menuSearch = make<ui::ComponentSearch>(menu.get());
    ui::Container& content = shown.content();
    content.setLayout(nullptr);
    place(content, make<ui::Button>("Push"), "push", 10, 10);
    place(content, make<ui::ToggleButton>("Toggle"), "toggle", 10, 50);
    place(content, make<ui::ToggleButton>("Off"), "disabled", 10, 90);
    place(content, make<ui::CheckBox>("Check"), "check", 10, 130);
    place(content, make<ui::Button>("Menu"), "invoker", 200, 10);
    // The button can be disabled only after place, because button() finds it by name under the
    // content pane.
    button("disabled").setEnabled(false);
    menu->setName("menu");
    for (char const* name : {"one", "two"}) {
      menu->add(name)->setName(name);
    }
    menu->addSeparator();
    // "one" and "two" take indices 0 and 1, so the separator just added is child 2. It is named
    // through that index so that tests can find it.
    menu->getComponent(2)->setName("separator");
    menu->add("three")->setName("three");
    for (char const* name : {"one", "two", "three"}) {
      // Menu items report to menuActions while the buttons report to actions. This keeps the two
      // logs apart, so a test can tell whether a press reached the menu or the content.
      item(name).addActionListener(&menuActions);
    }
    button("invoker").addActionListener(&opener);
    // The panel is shown last, once every component exists, is named and is wired.
    ASSERT_TRUE(shown.show());
  }

  // The buttons are found from the layered pane, the menu's children from the menu (which
  // joins the layered pane when first shown).
  static ui::Component& find(ui::ComponentSearch const& from, std::string const& path) {
    ui::Component* found = from.findComponent(path.c_str());
    // The path is put into the failure message, so a bad name is easy to spot.
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  ui::AbstractButton& button(char const* name) {
    // The reference dynamic_cast throws std::bad_cast if the named component is not a button.
    return dynamic_cast<ui::AbstractButton&>(find(*search, std::string("layers.content.") + name));
  }
  ui::Component& inMenu(char const* name) { return find(*menuSearch, std::string("menu.") + name); }
  ui::MenuItem& item(char const* name) { return dynamic_cast<ui::MenuItem&>(inMenu(name)); }

  void moveTo(ui::Component& c, ui::Point const& offset = ui::Point()) {
    // Each input is followed by settle(), so its events are handled before the models are checked.
    shown.movePointerTo(c, offset);
    shown.settle();
  }
  void press(bool down) {
    shown.pressButton(kLeftButton, down);
    shown.settle();
  }
  void clickOn(ui::Component& c) {
    moveTo(c);
    press(true);
    press(false);
  }

  // Which of the menu's items are armed, as "one two".
  std::string armedItems() {
    std::string armed;
    for (char const* name : {"one", "two", "three"}) {
      if (item(name).getModel()->isArmed()) {
        // Names are joined with single spaces and no leading space. No armed item gives "".
        armed += armed.empty() ? name : std::string(" ") + name;
      }
    }
    return armed;
  }
  ui::MenuSelectionManager& manager() { return *shown.panel().getGlobal()->getMenuSelectionManager(); }
  void openMenu() {
    clickOn(button("invoker"));
    ASSERT_TRUE(menu->isVisible());
  }

  // Members are built in declaration order. The menu exists before opener binds to it, and before
  // SetUp fills it.
  ShownPanel shown{400, 300};
  util::Ref<ui::PopupMenu> menu = make<ui::PopupMenu>();
  util::Ref<ui::ComponentSearch> search;
  util::Ref<ui::ComponentSearch> menuSearch;
  MenuOpener opener{*menu};
  ActionLog actions;
  ActionLog menuActions;

 private:
  template <typename T>
  void place(ui::Container& parent, util::Ref<T> const& b, char const* name, int x, int y) {
    // Each button gets a fixed 100 x 30 rectangle, because the content pane has no layout. Every
    // one reports to the shared actions log.
    b->setName(name);
    b->setBounds(x, y, 100, 30);
    b->addActionListener(&actions);
    parent.add(b.get());
  }
};

TEST_F(ButtonsGuiTest, AClickFiresOnceAndDraggingOutBeforeTheReleaseFiresNone) {
  ui::AbstractButton& push = button("push");
  moveTo(push);
  press(true);
  EXPECT_TRUE(push.getModel()->isArmed());
  press(false);
  EXPECT_FALSE(push.getModel()->isArmed());
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{&push});

  // Pressing on push and dragging off disarms it, and releasing away from it fires nothing. The
  // log still holds one action.
  press(true);
  moveTo(button("toggle"));
  EXPECT_FALSE(push.getModel()->isArmed());
  press(false);
  EXPECT_EQ(actions.sources.size(), 1u);

  // Dragging back in re-arms, and the release then fires.
  moveTo(push);
  press(true);
  moveTo(button("toggle"));
  EXPECT_FALSE(push.getModel()->isArmed());
  // Moving back inside while the button is still held arms it again, and the release then fires a
  // second time.
  moveTo(push, ui::Point(10, 0));
  EXPECT_TRUE(push.getModel()->isArmed());
  press(false);
  EXPECT_EQ(actions.sources, (std::vector<ui::Object*>{&push, &push}));
}

// Each click on the toggle flips its selection and fires once, and pressed is clear afterwards. A
// disabled toggle neither arms, flips nor fires. A check box behaves like the toggle.
TEST_F(ButtonsGuiTest, ToggleButtonsFlipOncePerClickUnlessDisabled) {
  ui::AbstractButton& toggle = button("toggle");
  clickOn(toggle);
  EXPECT_TRUE(toggle.isSelected());
  EXPECT_FALSE(toggle.getModel()->isPressed());
  clickOn(toggle);
  EXPECT_FALSE(toggle.isSelected());
  EXPECT_EQ(actions.sources, (std::vector<ui::Object*>{&toggle, &toggle}));

  ui::AbstractButton& disabled = button("disabled");
  clickOn(disabled);
  EXPECT_FALSE(disabled.isSelected());
  EXPECT_FALSE(disabled.getModel()->isArmed());
  // The disabled click added nothing, so the log still holds the two toggle actions.
  EXPECT_EQ(actions.sources.size(), 2u);

  ui::AbstractButton& check = button("check");
  clickOn(check);
  EXPECT_TRUE(check.isSelected());
  EXPECT_EQ(actions.sources.back(), &check);
}

// Only the item under the pointer is armed, and a press keeps that item armed. The release fires
// it, hides the menu, empties the selection path and disarms every item.
TEST_F(ButtonsGuiTest, MovingOverTheMenuArmsOneItemAndAReleaseOverItFiresAndCloses) {
  openMenu();
  EXPECT_EQ(menu->getInvoker(), &button("invoker"));
  moveTo(item("one"));
  EXPECT_EQ(armedItems(), "one");
  moveTo(item("two"));
  EXPECT_EQ(armedItems(), "two");
  moveTo(item("three"));
  EXPECT_EQ(armedItems(), "three");
  press(true);
  EXPECT_EQ(armedItems(), "three");
  press(false);
  EXPECT_EQ(menuActions.sources, std::vector<ui::Object*>{&item("three")});
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(manager().getSelectedPath().isEmpty());
  EXPECT_EQ(armedItems(), "");
}

// A press outside the open menu only closes it. Neither the menu nor the button under the pointer
// fires, so the log still holds only the click that opened the menu. Once the menu is closed, the
// next click on push fires normally.
TEST_F(ButtonsGuiTest, PressingOutsideClosesTheMenuWithoutAnAction) {
  openMenu();
  moveTo(item("one"));
  ui::AbstractButton& push = button("push");
  clickOn(push);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(manager().getSelectedPath().isEmpty());
  EXPECT_TRUE(menuActions.sources.empty());
  // The press only closed the menu: the button under it did not fire either.
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{&button("invoker")});
  clickOn(push);
  EXPECT_EQ(actions.sources.back(), &push);
}

// The separator cannot be armed. A click on it leaves the menu open with nothing armed.
TEST_F(ButtonsGuiTest, ReleasingOverTheSeparatorDoesNothing) {
  openMenu();
  ui::Component& separator = inMenu("separator");
  clickOn(separator);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(armedItems(), "");

  // Pressing on "two" and dragging onto the separator disarms "two". The release there fires
  // nothing and keeps the menu open, and a later click on "one" still works.
  moveTo(item("two"));
  press(true);
  moveTo(separator);
  EXPECT_EQ(armedItems(), "");
  press(false);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(menuActions.sources.empty());
  clickOn(item("one"));
  EXPECT_EQ(menuActions.sources, std::vector<ui::Object*>{&item("one")});
}

TEST_F(ButtonsGuiTest, TheOpenMenuIsDrawnOverTheContentWithTheArmedItemHighlighted) {
  openMenu();
  moveTo(item("two"));
  ASSERT_TRUE(shown.waitForFrame());
  test::Frame const frame = shown.readPixels();
  // Left of the text, half-way down each item (the window shows panel units 1:1).
  auto const sample = [&](char const* name) {
    ui::Component& c = item(name);
    // The point sits 3 units in from the item's left edge and halfway down it. It is converted
    // into panel coordinates to index the frame.
    ui::Point const p = ui::Utilities::convertPoint(c, ui::Point(3, c.getHeight() / 2), shown.panel());
    return frame.at(p.getX(), p.getY());
  };
  // The armed item's face is the highlight blue (0.37, 0.53, 0.98) darkening downwards.
  test::Pixel const armed = sample("two");
  // At the top of the face, blue 0.98 is about 250 and red 0.37 about 94. The thresholds of more
  // than 180 blue, and blue more than 100 above red, leave room for the face darkening further
  // down.
  EXPECT_GT(armed.b, 180) << armed.r << "," << armed.g << "," << armed.b;
  EXPECT_GT(armed.b - armed.r, 100) << armed.r << "," << armed.g << "," << armed.b;
  // An idle item shows the menu's near-white (0.98) panel.
  test::Pixel const idle = sample("one");
  for (int channel : {idle.r, idle.g, idle.b}) {
    // 0.98 of 255 is about 250, so each channel may differ from that by 2.
    EXPECT_NEAR(channel, 250, 2);
  }
}

}  // namespace
