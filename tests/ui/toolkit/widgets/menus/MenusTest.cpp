// Popup menus, menu items and the menu selection manager, driven through the panel's event
// dispatcher on a root pane that lends them panel services. Text measures 7 units a
// character and 14 high.
//
//   root pane (0, 0, 400, 300)
//   +- content: invoker (10, 10, 80, 20), outside (200, 200, 80, 20)
//   +- layers, popup layer: menu "one", "two", separator, "three" (shown at invoker + (0, 20))

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/WidgetProbes.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/KeyboardFocusManager.h"
#include "ui/toolkit/events/MenuDragMouseEvent.h"
#include "ui/toolkit/events/MenuKeyEvent.h"
#include "ui/toolkit/events/PopupMenuEvent.h"
#include "ui/toolkit/widgets/Separator.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/MenuItemUi.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/windows/LayeredPane.h"

namespace {

using test::ActionLog;
using test::make;
using ui::MenuElement;
using ui::Point;
using Path = util::Vector<MenuElement*>;

// Popup menu behaviour is driven by synthetic mouse events sent through the root pane's own event
// dispatcher, in root pane coordinates. Results are read back from the menu selection manager's
// path, each item's armed state, ActionLog and PopupLog. The fixture places two buttons with no
// layout, builds a menu of three items and a separator, then validates the root. show() opens the
// menu from the invoker, and helpers turn a component's centre into root coordinates for moveTo,
// button and click. Separate tests drive a bare MenuSelectionManager with logging elements, route
// key and drag events through a MenuItem, and check painting through the root's recorder.
class PopupLog : public ui::PopupMenuListener {
 public:
  void popupMenuCanceled(ui::PopupMenuEvent&) override { calls.push_back("canceled"); }
  void popupMenuWillBecomeInvisible(ui::PopupMenuEvent&) override { calls.push_back("invisible"); }
  void popupMenuWillBecomeVisible(ui::PopupMenuEvent&) override { calls.push_back("visible"); }

  std::vector<std::string> calls;
};

// Elements go in the order given, outermost first, which matches the order of the manager's
// selected paths.
Path pathOf(std::initializer_list<MenuElement*> elements) {
  Path path;
  for (MenuElement* element : elements) {
    path.append(element);
  }
  return path;
}

class MenuTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without a layout, the buttons keep the bounds that place gives them.
    root->getContentPane()->setLayout(nullptr);
    place(*invoker, "invoker", 10, 10);
    place(*outside, "outside", 200, 200);
    // add returns the item it creates. The separator becomes component 2 and is no menu element,
    // so three is component 3 but sub-element 2.
    one = menu->add("one");
    two = menu->add("two");
    menu->addSeparator();
    three = menu->add("three");
    // The cast gives null if component 2 is not a Separator.
    separator = dynamic_cast<ui::Separator*>(menu->getComponent(2));
    for (ui::MenuItem* item : {one, two, three}) {
      item->addActionListener(&actions);
    }
    outside->addActionListener(&actions);
    menu->addPopupMenuListener(&popups);
    // Lays out the root pane so positions are settled before any events arrive.
    root->validate();
  }

  void place(ui::Button& button, char const* name, int x, int y) {
    button.setName(name);
    button.setBounds(x, y, 80, 20);
    root->getContentPane()->add(&button);
  }

  // Both come from the root's Global, so every component under this root shares one manager and
  // one dispatcher.
  ui::MenuSelectionManager& manager() { return *root->getGlobal()->getMenuSelectionManager(); }
  ui::EventDispatcher& dispatcher() { return *root->getGlobal()->getEventDispatcher(); }

  // The centre of `c` in the root pane's coordinates.
  Point centreOf(ui::Component const& c) {
    // For the invoker at (10, 10, 80, 20) this is (50, 20).
    return ui::Utilities::convertPoint(c, Point(c.getWidth() / 2, c.getHeight() / 2), *root);
  }
  void moveTo(Point const& p, bool dragging = false) {
    // A drag carries the BUTTON1 modifier; a plain move carries none.
    dispatcher().dispatchMouseMotionEvent(
        *root, dragging ? ui::MOUSE_EVENT_TYPE_DRAGGED : ui::MOUSE_EVENT_TYPE_MOVED, 0,
        dragging ? static_cast<unsigned int>(ui::EVENT_MODIFIER_BUTTON1) : 0u, p, 0);
  }
  void button(unsigned int id, Point const& p) {
    // Sends a press or release with button 1 and a click count of 1, at a point in root pane
    // coordinates.
    dispatcher().dispatchMouseEvent(*root, id, 0, ui::EVENT_MODIFIER_BUTTON1, p, 1);
  }
  void click(Point const& p) {
    button(ui::MOUSE_EVENT_TYPE_PRESSED, p);
    button(ui::MOUSE_EVENT_TYPE_RELEASED, p);
  }
  // The offset is from the invoker's origin, so with the invoker at (10, 10) the menu opens at
  // (10, 30).
  void show() { menu->show(invoker.get(), 0, 20); }

  std::vector<bool> armed() {
    return {one->getModel()->isArmed(), two->getModel()->isArmed(), three->getModel()->isArmed()};
  }

  util::Ref<test::ServedRootPane> root = make<test::ServedRootPane>();
  util::Ref<ui::Button> invoker = make<ui::Button>("Edit");
  util::Ref<ui::Button> outside = make<ui::Button>("Other");
  util::Ref<ui::PopupMenu> menu = make<ui::PopupMenu>();
  // These are set in SetUp from menu->add, and a test that removes an item sets its pointer to
  // null.
  ui::MenuItem* one = nullptr;
  ui::MenuItem* two = nullptr;
  ui::MenuItem* three = nullptr;
  ui::Separator* separator = nullptr;
  ActionLog actions;
  PopupLog popups;
};

TEST_F(MenuTest, ShowPutsTheMenuOnThePopupLayerOnceAndOpensIt) {
  EXPECT_FALSE(menu->isVisible());
  // Showing twice adds the menu only once, on the popup layer and in front. It fires a single
  // visible call and selects a path holding just the menu.
  show();
  show();
  ui::LayeredPane& layers = *root->getLayeredPane();
  int copies = 0;
  for (unsigned int i = 0; i < layers.getComponentCount(); ++i) {
    copies += layers.getComponent(i) == menu.get() ? 1 : 0;
  }
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(layers.getLayer(menu.get()), ui::PopupMenu::POPUP_LAYER);
  EXPECT_EQ(layers.getComponent(0), menu.get());
  EXPECT_EQ(menu->getLocation(), Point(10, 30));
  // When shown, the menu is sized to its preferred size.
  EXPECT_EQ(menu->getSize(), menu->getPreferredSize());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->getInvoker(), invoker.get());
  EXPECT_EQ(manager().getSelectedPath(), pathOf({menu.get()}));
  EXPECT_EQ(popups.calls, std::vector<std::string>{"visible"});
}

TEST_F(MenuTest, ShowingFromAnInvokerOutsideAnyWindowDoesNothing) {
  auto loose = make<ui::Button>("loose");
  // The first button is in no root pane, and the second call has no invoker at all. Neither call
  // parents the menu, shows it or records an invoker.
  menu->show(loose.get(), 0, 0);
  menu->show(nullptr, 0, 0);
  EXPECT_EQ(menu->getParent(), nullptr);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(menu->getInvoker(), nullptr);
  EXPECT_TRUE(popups.calls.empty());
}

TEST_F(MenuTest, SubElementsSkipTheSeparator) {
  // There are three sub-elements for four components: index 2 is three, and 3 is past the end.
  EXPECT_EQ(menu->getSubElementCount(), 3u);
  EXPECT_EQ(menu->getSubElement(2), three);
  EXPECT_EQ(menu->getSubElement(3), nullptr);
  auto small = make<ui::PopupMenu>("small");
  small->add("a");
  small->addSeparator();
  small->add("b");
  EXPECT_EQ(small->getSubElementCount(), 2u);
  // The fixture's separator is not a child of small, hence -1.
  EXPECT_EQ(small->getComponentIndex(separator), -1);
  EXPECT_EQ(menu->getComponentIndex(separator), 2);
}

TEST_F(MenuTest, MovingFromItemToItemLeavesExactlyOneArmed) {
  show();
  // Entering an item arms it, extends the path to it and selects its sub-element index.
  moveTo(centreOf(*one));
  EXPECT_EQ(armed(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(manager().getSelectedPath(), pathOf({menu.get(), one}));
  EXPECT_EQ(menu->getSelectionModel()->getSelectedIndex(), 0);
  moveTo(centreOf(*two));
  EXPECT_EQ(armed(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(manager().getSelectedPath(), pathOf({menu.get(), two}));
  EXPECT_EQ(menu->getSelectionModel()->getSelectedIndex(), 1);
  // Over the separator no item is armed, the path drops back to the menu alone and the selection
  // index is -1.
  moveTo(centreOf(*separator));
  EXPECT_EQ(armed(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(manager().getSelectedPath(), pathOf({menu.get()}));
  EXPECT_EQ(menu->getSelectionModel()->getSelectedIndex(), -1);
  // Moves alone never fire an action.
  EXPECT_TRUE(actions.commands.empty());
}

TEST_F(MenuTest, ReleasingOverAnItemFiresOnceAndClosesTheMenu) {
  two->setActionCommand("two");
  show();
  moveTo(centreOf(*two));
  // A press and release over an armed item fire it once. The menu closes, the path empties and the
  // item disarms. Listeners hear visible then invisible, with no cancel.
  click(centreOf(*two));
  EXPECT_EQ(actions.commands, std::vector<std::string>{"two"});
  EXPECT_TRUE(manager().getSelectedPath().isEmpty());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(armed(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(popups.calls, (std::vector<std::string>{"visible", "invisible"}));
  // Hidden, it stays in the layered pane.
  EXPECT_EQ(menu->getParent(), root->getLayeredPane());
}

TEST_F(MenuTest, PressingTheInvokerAndReleasingOverAnItemFires) {
  // The press lands on the invoker before the menu opens, as when a press is what opens a menu.
  button(ui::MOUSE_EVENT_TYPE_PRESSED, centreOf(*invoker));
  show();
  // Dragging with the button held arms the item under the pointer.
  moveTo(centreOf(*three), true);
  EXPECT_EQ(armed(), (std::vector<bool>{false, false, true}));
  // Releasing over the armed item fires it and closes the menu.
  button(ui::MOUSE_EVENT_TYPE_RELEASED, centreOf(*three));
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{three});
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(MenuTest, PressingOutsideClosesTheMenuWithoutDeliveringThePress) {
  // Each round reopens the menu. The press on outside only closes the menu, whether that button is
  // enabled or not, so the button neither arms nor fires on the release.
  for (bool outsideEnabled : {true, false}) {
    SCOPED_TRACE(outsideEnabled ? "enabled" : "disabled");
    outside->setEnabled(outsideEnabled);
    show();
    moveTo(centreOf(*one));
    button(ui::MOUSE_EVENT_TYPE_PRESSED, centreOf(*outside));
    EXPECT_FALSE(outside->getModel()->isArmed());
    EXPECT_TRUE(manager().getSelectedPath().isEmpty());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(armed(), (std::vector<bool>{false, false, false}));
    button(ui::MOUSE_EVENT_TYPE_RELEASED, centreOf(*outside));
    EXPECT_TRUE(actions.commands.empty());
  }
  // With the menu closed, presses reach the button again.
  click(centreOf(*outside));
  // The loop ended with outside disabled, so that click fired nothing; once enabled again, the
  // button fires.
  EXPECT_TRUE(actions.commands.empty());
  outside->setEnabled(true);
  click(centreOf(*outside));
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{outside.get()});
}

TEST_F(MenuTest, APressInsideTheOpenMenuLeavesTheFocusAlone) {
  outside->setFocusable(true);
  ui::KeyboardFocusManager& focus = dispatcher().getKeyboardFocusManager();
  // outside is made focusable and owns the focus before the menu opens.
  focus.setFocusOwner(outside.get());
  show();
  moveTo(centreOf(*one));
  // Clicking an item fires it and closes the menu, yet the focus stays with outside.
  click(centreOf(*one));
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{one});
  EXPECT_EQ(focus.getFocusOwner(), outside.get());
  // With the menu closed, a press on a component that takes no focus clears it as usual.
  click(centreOf(*invoker));
  EXPECT_EQ(focus.getFocusOwner(), nullptr);
}

TEST_F(MenuTest, ReleasingOverTheSeparatorDoesNothing) {
  button(ui::MOUSE_EVENT_TYPE_PRESSED, centreOf(*invoker));
  show();
  // The press was on the invoker and the release is over the separator: no action fires, and the
  // menu stays open with the path back at the menu.
  moveTo(centreOf(*separator), true);
  button(ui::MOUSE_EVENT_TYPE_RELEASED, centreOf(*separator));
  EXPECT_TRUE(actions.commands.empty());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(manager().getSelectedPath(), pathOf({menu.get()}));

  // Nor when the press was on an item: the item holds the capture, but the release is not
  // over it.
  moveTo(centreOf(*one));
  button(ui::MOUSE_EVENT_TYPE_PRESSED, centreOf(*one));
  // Dragging off item one leaves no item armed when the button is released.
  moveTo(centreOf(*separator), true);
  button(ui::MOUSE_EVENT_TYPE_RELEASED, centreOf(*separator));
  EXPECT_TRUE(actions.commands.empty());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(armed(), (std::vector<bool>{false, false, false}));

  // A click on the separator is inside the menu: it neither fires nor closes it.
  click(centreOf(*separator));
  EXPECT_TRUE(actions.commands.empty());
  EXPECT_TRUE(menu->isVisible());
}

TEST_F(MenuTest, ADisabledItemDoesNotArmAndShowsLighterText) {
  two->setEnabled(false);
  show();
  moveTo(centreOf(*two));
  // A disabled item is skipped on entry, and a click on it fires nothing.
  EXPECT_EQ(armed(), (std::vector<bool>{false, false, false}));
  click(centreOf(*two));
  EXPECT_TRUE(actions.commands.empty());
  ui::Color const foreground = two->getForegroundColor();
  // Each channel of the disabled text colour is the foreground's plus 0.3, so a foreground red of
  // 0.2 gives 0.5.
  ui::Color const text = ui::MenuItemUi::getTextColor(*two);
  EXPECT_NEAR(text.getRed(), foreground.getRed() + 0.3f, 1e-5);
  EXPECT_NEAR(text.getGreen(), foreground.getGreen() + 0.3f, 1e-5);
  EXPECT_NEAR(text.getBlue(), foreground.getBlue() + 0.3f, 1e-5);
}

// Nothing may dangle when the open menu's items, the menu or its invoker die (run under
// AddressSanitizer).
TEST_F(MenuTest, AnItemDestroyedOnThePathLeavesIt) {
  show();
  moveTo(centreOf(*two));
  Point const where = centreOf(*two);
  // Removing two while it is on the path drops it from the path, leaving the menu alone.
  menu->remove(two);
  two = nullptr;
  EXPECT_EQ(manager().getSelectedPath(), pathOf({menu.get()}));
  // Moving over where two was must reach nothing removed; after that, one arms and fires as usual.
  moveTo(where);
  moveTo(centreOf(*one));
  EXPECT_EQ(manager().getSelectedPath(), pathOf({menu.get(), one}));
  click(centreOf(*one));
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{one});
  EXPECT_TRUE(manager().getSelectedPath().isEmpty());
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(MenuTest, TheMenuDestroyedWhileOpenLeavesThePath) {
  show();
  moveTo(centreOf(*one));
  Point const where = centreOf(*one);
  // Removing the menu and dropping the last Ref clears the selected path.
  root->getLayeredPane()->remove(menu.get());
  menu = nullptr;
  EXPECT_TRUE(manager().getSelectedPath().isEmpty());
  // Events at the old item's place and on outside are handled normally, and only outside fires.
  moveTo(where);
  click(where);
  click(centreOf(*outside));
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{outside.get()});
}

TEST_F(MenuTest, TheInvokerDestroyedWhileOpenIsForgotten) {
  show();
  // The menu forgets an invoker destroyed while it is open, and its items still fire.
  root->getContentPane()->remove(invoker.get());
  invoker = nullptr;
  EXPECT_EQ(menu->getInvoker(), nullptr);
  moveTo(centreOf(*one));
  click(centreOf(*one));
  EXPECT_EQ(actions.sources, std::vector<ui::Object*>{one});
}

// --- The manager alone -------------------------------------------------------------------

class NamedElement : public MenuElement {
 public:
  // Each element logs its name with "in" or "out" whenever the manager includes or drops it, and
  // has no component or sub-elements. It keeps a reference to the log, so the log must outlive it,
  // which is why the tests declare the log first.
  NamedElement(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  ui::Component* getComponent() override { return nullptr; }
  ui::Component const* getComponent() const override { return nullptr; }
  MenuElement* getSubElement(unsigned int) override { return nullptr; }
  unsigned int getSubElementCount() override { return 0; }
  void menuSelectionChanged(bool isIncluded) override {
    log_.push_back(name_ + (isIncluded ? " in" : " out"));
  }
  void processKeyEvent(ui::KeyEvent&, Path const&, ui::MenuSelectionManager*) override {}
  void processMouseEvent(ui::MouseEvent&, Path const&, ui::MenuSelectionManager*) override {}

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(MenuSelectionManagerTest, ElementsLeaveInnermostFirstAndJoinOutermostFirst) {
  std::vector<std::string> log;
  NamedElement a("a", log);
  NamedElement b("b", log);
  NamedElement c("c", log);
  NamedElement d("d", log);
  NamedElement e("e", log);
  auto manager = make<ui::MenuSelectionManager>();
  test::ChangeCount changes;
  manager->addChangeListener(&changes);
  // A path set on an empty selection adds its elements outermost first.
  manager->setSelectedPath(pathOf({&a, &b, &c}));
  EXPECT_EQ(log, (std::vector<std::string>{"a in", "b in", "c in"}));
  log.clear();
  // a is common to both paths and hears nothing. c then b leave, innermost first, and then d and e
  // join, outermost first. Each setSelectedPath notifies the change listeners once, with the
  // manager as source.
  manager->setSelectedPath(pathOf({&a, &d, &e}));
  EXPECT_EQ(log, (std::vector<std::string>{"c out", "b out", "d in", "e in"}));
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(changes.lastSource, manager.get());
  log.clear();
  // Clearing takes every element out, innermost first.
  manager->clearSelectedPath();
  EXPECT_EQ(log, (std::vector<std::string>{"e out", "d out", "a out"}));
  EXPECT_TRUE(manager->getSelectedPath().isEmpty());
}

TEST(MenuSelectionManagerTest, AnElementThatDiesTakesTheInnerOnesOffThePath) {
  std::vector<std::string> log;
  NamedElement a("a", log);
  NamedElement c("c", log);
  auto manager = make<ui::MenuSelectionManager>();
  {
    NamedElement b("b", log);
    manager->setSelectedPath(pathOf({&a, &b, &c}));
  }
  // Losing b takes c off the path too, though c is still alive; the outer a remains.
  EXPECT_EQ(manager->getSelectedPath(), pathOf({&a}));
  log.clear();
  manager->clearSelectedPath();
  // Only a is left to be told it is out.
  EXPECT_EQ(log, std::vector<std::string>{"a out"});
}

// --- Menu item events --------------------------------------------------------------------

class MenuEventLog : public ui::MenuKeyListener, public ui::MenuDragMouseListener {
 public:
  // Logs each key event with its key character and keeps the event's path and manager; drag events
  // are logged by kind.
  void menuKeyPressed(ui::MenuKeyEvent& e) override { key("keyPressed", e); }
  void menuKeyReleased(ui::MenuKeyEvent& e) override { key("keyReleased", e); }
  void menuKeyTyped(ui::MenuKeyEvent& e) override { key("keyTyped", e); }
  void menuDragMouseDragged(ui::MenuDragMouseEvent&) override { calls.push_back("dragged"); }
  void menuDragMouseEntered(ui::MenuDragMouseEvent&) override { calls.push_back("entered"); }
  void menuDragMouseExited(ui::MenuDragMouseEvent&) override { calls.push_back("exited"); }
  void menuDragMouseReleased(ui::MenuDragMouseEvent&) override { calls.push_back("released"); }

  std::vector<std::string> calls;
  Path lastPath;
  ui::MenuSelectionManager* lastManager = nullptr;

 private:
  void key(char const* what, ui::MenuKeyEvent& e) {
    calls.push_back(std::string(what) + " " + e.getKeyChar());
    lastPath = e.getPath();
    lastManager = e.getMenuSelectionManager();
  }
};

TEST(MenuItemEventsTest, KeyAndDragEventsReachTheListenerOfTheirKind) {
  auto item = make<ui::MenuItem>("item");
  auto manager = make<ui::MenuSelectionManager>();
  MenuEventLog log;
  item->addMenuKeyListener(&log);
  item->addMenuDragMouseListener(&log);
  Path const path = pathOf({item.get()});
  // Each key event id goes to the matching MenuKeyListener method, with the path and manager
  // passed to processKeyEvent.
  for (unsigned int id :
       {ui::KEY_EVENT_TYPE_PRESSED, ui::KEY_EVENT_TYPE_RELEASED, ui::KEY_EVENT_TYPE_TYPED}) {
    ui::KeyEvent event(item.get(), id, 0, 0, ui::KeyEvent::KEY_X, 'x');
    item->processKeyEvent(event, path, manager.get());
  }
  EXPECT_EQ(log.lastPath, path);
  EXPECT_EQ(log.lastManager, manager.get());
  // Five mouse ids give four calls, because a plain MOVED event reaches no drag listener method.
  for (unsigned int id :
       {ui::MOUSE_EVENT_TYPE_DRAGGED, ui::MOUSE_EVENT_TYPE_ENTERED, ui::MOUSE_EVENT_TYPE_EXITED,
        ui::MOUSE_EVENT_TYPE_RELEASED, ui::MOUSE_EVENT_TYPE_MOVED}) {
    ui::MenuDragMouseEvent event(item.get(), id, 0, 0, 1, 1, 0, false, path, manager.get());
    item->processMenuDragMouseEvent(event);
  }
  EXPECT_EQ(log.calls, (std::vector<std::string>{"keyPressed x", "keyReleased x", "keyTyped x", "dragged",
                                                 "entered", "exited", "released"}));
}

// --- Painting ----------------------------------------------------------------------------

TEST_F(MenuTest, ItemsMeasureTheirLabelPlusPaddingAndPaintAFaceOnlyWhileArmed) {
  show();
  // "one" is 21 x 14 once the item measures through the panel's graphics.
  EXPECT_EQ(one->getPreferredSize(), ui::Dimension(21 + 40, 14 + 4));
  one->setBounds(0, 5, 75, 18);
  for (bool isArmed : {false, true}) {
    SCOPED_TRACE(isArmed ? "armed" : "idle");
    one->getModel()->setArmed(isArmed);
    // The recorder is cleared before each paint, so only this paint's calls are checked.
    test::GradientRecorder& recorder = root->recorder;
    recorder.calls.clear();
    recorder.gradients.clear();
    one->paint(recorder);
    // Each paint makes exactly one gradient. Its first colour is the face: transparent when idle
    // and blue when armed.
    ASSERT_EQ(recorder.gradients.size(), 1u);
    ui::Color const face = recorder.gradients[0].getColor1();
    EXPECT_EQ(face, isArmed ? ui::Color(0.37f, 0.53f, 0.98f, 1.0f) : ui::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // No border: the face reaches the margin's 3 units past each edge.
    EXPECT_EQ(recorder.whats("fillRect"), std::vector<std::string>{"fillRect -3 -3 81 24"});
    std::vector<test::MonospaceRecorder::Call> const texts = recorder.callsOf("drawString 'one'");
    ASSERT_EQ(texts.size(), 1u);
    // The label is drawn translated 20 units right, and near-white while the item is armed.
    EXPECT_EQ(texts[0].translateX, 20);
    EXPECT_EQ(texts[0].color, isArmed ? ui::Color(0.95f, 0.95f, 0.95f, 1.0f) : one->getForegroundColor());
  }
}

TEST_F(MenuTest, TheMenuPaintsARoundedPanelWithAGreyOutline) {
  show();
  test::GradientRecorder& recorder = root->recorder;
  recorder.calls.clear();
  menu->paint(recorder);
  // The panel fills and outlines its full bounds with corner arcs of 4.
  std::string const size = std::to_string(menu->getWidth()) + " " + std::to_string(menu->getHeight());
  std::vector<test::MonospaceRecorder::Call> const fills = recorder.callsOf("fillRoundRect");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].what, "fillRoundRect 0 0 " + size + " 4 4");
  // The fill is near-white and the single outline is mid grey.
  EXPECT_EQ(fills[0].color, ui::Color(0.98f, 0.98f, 0.98f, 1.0f));
  std::vector<test::MonospaceRecorder::Call> const outlines = recorder.callsOf("drawRoundRect");
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(outlines[0].what, "drawRoundRect 0 0 " + size + " 4 4");
  EXPECT_EQ(outlines[0].color, ui::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // Not opaque: no square background fill under the rounded corners.
  EXPECT_TRUE(recorder.callsOf("fillRect 0 0 " + size).empty());
}

}  // namespace
