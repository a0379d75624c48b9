/*
 * Checks the base component: its defaults, geometry that keeps fractional bounds but reports
 * integer location and size, and listener calls on moves and resizes. Further tests check the
 * order in which size hints come from set values and a UI delegate, the reference counts taken for
 * delegates, borders and fonts, font property events, point containment and listener enumeration.
 * The last tests use a container subclass that exposes event processing and records which per-kind
 * hook runs. They show that listeners can consume an event, that unconsumed mouse presses bubble
 * to the parent, and that wheel events skip to the nearest ancestor that accepts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/core/PropertyChangeEvent.h"
#include "ui/core/PropertyChangeListener.h"
#include "ui/graphics/Font.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/KeyListener.h"
#include "ui/toolkit/events/MouseAdapter.h"
#include "ui/toolkit/events/MouseWheelEvent.h"
#include "ui/toolkit/events/MouseWheelListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "ui/toolkit/widgets/EmptyBorder.h"

namespace {

using test::make;
using test::makeNamed;
using ui::Component;
using ui::Dimension;
using ui::Point;
using ui::Rectangle;

// A new component has no parent, global object, bounds or tooltip, is visible, enabled and opaque
// but neither focusable nor valid, and carries the default font and colours.
TEST(ComponentTest, StartsDetachedWithDefaults) {
  util::Ref<Component> c = make<Component>();
  EXPECT_STREQ(c->getName(), "");
  EXPECT_EQ(c->getToolTipText(), nullptr);
  EXPECT_EQ(c->getParent(), nullptr);
  EXPECT_EQ(c->getGlobal(), nullptr);
  EXPECT_FALSE(c->isDisplayable());
  EXPECT_EQ(c->getBounds(), Rectangle());
  EXPECT_EQ(c->getEventMask(), 0xFFFFFF7Fu);
  EXPECT_TRUE(c->isEnabled());
  EXPECT_FALSE(c->isFocusable());
  EXPECT_TRUE(c->isOpaque());
  EXPECT_FALSE(c->isValid());
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(c->getAlignmentX(), 0.0f);
  EXPECT_EQ(c->getAlignmentY(), 0.0f);
  EXPECT_EQ(c->getInsets(), ui::Insets(0, 0, 0, 0));
  // The default look-and-feel's component colours.
  EXPECT_EQ(c->getBackgroundColor(), ui::Color(0.93f, 0.93f, 0.93f, 1.0f));
  EXPECT_EQ(c->getForegroundColor(), ui::Color(0.0f, 0.0f, 0.0f, 1.0f));
  ASSERT_NE(c->getFont(), nullptr);
  EXPECT_STREQ(c->getFont()->getFamily(), "SansSerif");
  EXPECT_EQ(c->getFont()->getStyle(), 0);
  EXPECT_EQ(c->getFont()->getSize(), 12);
  // Tab forward, Shift-Tab backward.
  EXPECT_EQ(c->getFocusTraversalKey(ui::FOCUS_TRAVERSAL_DIRECTION_FORWARD), ui::KeyStroke(48, '\t', 0));
  EXPECT_EQ(c->getFocusTraversalKey(ui::FOCUS_TRAVERSAL_DIRECTION_BACKWARD), ui::KeyStroke(48, '\t', 64));
}

// Each new component gets its own font object rather than a shared one.
TEST(ComponentTest, EachComponentHasItsOwnFont) {
  util::Ref<Component> a = make<Component>();
  util::Ref<Component> b = make<Component>();
  EXPECT_NE(a->getFont(), b->getFont());
}

// Bounds keep the given doubles, while location and size truncate toward zero: -0.5 becomes 0,
// -3.9 becomes -3 and 0.99 becomes 0.
TEST(ComponentTest, IntegerGeometryTruncatesTowardZero) {
  struct Case {
    Rectangle bounds;
    Point location;
    Dimension size;
  };
  std::vector<Case> const cases = {
      {Rectangle(0.0, 0.0, 10.9, 3.2), Point(0, 0), Dimension(10, 3)},
      {Rectangle(-0.5, 2.7, 1.0, 1.0), Point(0, 2), Dimension(1, 1)},
      {Rectangle(-3.9, -1.1, 0.99, 7.0), Point(-3, -1), Dimension(0, 7)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bounds.x << "," << c.bounds.y);
    util::Ref<Component> component = make<Component>();
    component->setBounds(c.bounds);
    EXPECT_EQ(component->getBounds(), c.bounds);
    EXPECT_EQ(component->getLocation(), c.location);
    EXPECT_EQ(component->getSize(), c.size);
    EXPECT_EQ(component->getX(), c.location.getX());
    EXPECT_EQ(component->getWidth(), c.size.getWidth());
  }
}

// setSize truncates 10.7 x 20.2 to 10 x 20 and keeps the fractional origin, while setLocation
// stores its fractions unchanged and keeps the size.
TEST(ComponentTest, SetSizeTruncatesAndKeepsTheOrigin) {
  util::Ref<Component> c = make<Component>();
  c->setBounds(Rectangle(1.5, 2.5, 3.0, 4.0));
  c->setSize(Dimension(10.7, 20.2));
  EXPECT_EQ(c->getBounds(), Rectangle(1.5, 2.5, 10.0, 20.0));
  c->setLocation(Point(-1.25, 0.75));
  EXPECT_EQ(c->getBounds(), Rectangle(-1.25, 0.75, 10.0, 20.0));
}

// An unchanged rectangle fires nothing; a change of both origin and size fires moved first and
// resized second, each recorded with the component's name.
TEST(ComponentTest, BoundsChangesNotifyMovedBeforeResized) {
  struct Case {
    char const* name;
    Rectangle next;
    std::vector<std::string> calls;
  };
  Rectangle const start(10, 20, 30, 40);
  std::vector<Case> const cases = {
      {"same", start, {}},
      {"move x", Rectangle(11, 20, 30, 40), {"moved:c"}},
      {"move y", Rectangle(10, 21, 30, 40), {"moved:c"}},
      {"resize width", Rectangle(10, 20, 31, 40), {"resized:c"}},
      {"resize height", Rectangle(10, 20, 30, 41), {"resized:c"}},
      {"both", Rectangle(0, 0, 1, 1), {"moved:c", "resized:c"}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<Component> component = makeNamed("c");
    component->setBounds(start);
    // A fresh listener per case, so recorded calls never mix between cases.
    test::RecordingComponentListener listener;
    component->addComponentListener(&listener);
    component->setBounds(c.next);
    EXPECT_EQ(listener.calls, c.calls);
  }
}

// Hiding and showing again reach no component listener at all.
TEST(ComponentTest, VisibilityChangesDeliverNoShownOrHiddenEvents) {
  util::Ref<Component> c = makeNamed("c");
  test::RecordingComponentListener listener;
  c->addComponentListener(&listener);
  c->setVisible(false);
  c->setVisible(true);
  EXPECT_TRUE(listener.calls.empty());
}

// A delegate with fixed preferred and minimum sizes that keeps the base maximum.
class FixedSizeUi : public ui::ComponentUi {
 public:
  Dimension getPreferredSize(Component const&) const override { return Dimension(20, 10); }
  Dimension getMinimumSize(Component const&) const override { return Dimension(5, 6); }
};

TEST(ComponentTest, SizeHintsPreferSetValuesThenTheDelegateThenThePreferredSize) {
  util::Ref<Component> c = make<Component>();
  // With no delegate and nothing set, every hint is zero.
  EXPECT_EQ(c->getPreferredSize(), Dimension(0, 0));
  EXPECT_EQ(c->getMinimumSize(), Dimension(0, 0));
  EXPECT_EQ(c->getMaximumSize(), Dimension(0, 0));
  c->setPreferredSize(7, 8);
  // Minimum and maximum fall back to the set preferred size when nothing else supplies them.
  EXPECT_EQ(c->getMinimumSize(), Dimension(7, 8));
  EXPECT_EQ(c->getMaximumSize(), Dimension(7, 8));

  util::Ref<FixedSizeUi> ui = make<FixedSizeUi>();
  c->setUi(ui.get());
  // A set preferred size wins over the delegate's.
  EXPECT_EQ(c->getPreferredSize(), Dimension(7, 8));
  EXPECT_EQ(c->getMinimumSize(), Dimension(5, 6));
  // The delegate's maximum defaults to its preferred size.
  EXPECT_EQ(c->getMaximumSize(), Dimension(20, 10));
  c->clearPreferredSize();
  // Clearing the set value hands the preferred size back to the delegate.
  EXPECT_EQ(c->getPreferredSize(), Dimension(20, 10));
  c->setMinimumSize(1, 1);
  c->setMaximumSize(Dimension(100, 200));
  // Set minimum and maximum sizes override the delegate.
  EXPECT_EQ(c->getMinimumSize(), Dimension(1, 1));
  EXPECT_EQ(c->getMaximumSize(), Dimension(100, 200));
}

// A delegate that appends install and uninstall entries, with its own name and the component's, to
// a log the test owns.
class RecordingUi : public ui::ComponentUi {
 public:
  explicit RecordingUi(std::vector<std::string>* log, char const* name) : log_(log), name_(name) {}
  void installUi(Component& c) override { log_->push_back(name_ + " install " + c.getName()); }
  void uninstallUi(Component& c) override { log_->push_back(name_ + " uninstall " + c.getName()); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

TEST(ComponentTest, SetUiUninstallsTheOldDelegateAndInstallsTheNew) {
  std::vector<std::string> log;
  util::Ref<Component> c = makeNamed("c");
  util::Ref<RecordingUi> first = make<RecordingUi>(&log, "first");
  util::Ref<RecordingUi> second = make<RecordingUi>(&log, "second");
  c->setUi(first.get());
  EXPECT_EQ(first->getRefCount(), 2);
  // Setting the installed delegate again adds no log entry, as the four-entry log below shows.
  c->setUi(first.get());
  c->setUi(second.get());
  // Replacing the delegate uninstalls and releases the old one.
  EXPECT_EQ(first->getRefCount(), 1);
  c->setUi(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"first install c", "first uninstall c", "second install c",
                                           "second uninstall c"}));
  EXPECT_EQ(c->getUi(), nullptr);
}

// Insets come from the border in the order given to it; removing the border releases it and zeroes
// the insets.
TEST(ComponentTest, BorderGivesTheInsetsAndIsRetained) {
  util::Ref<Component> c = make<Component>();
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(1, 2, 3, 4);
  c->setBorder(border.get());
  EXPECT_EQ(c->getBorder(), border.get());
  EXPECT_EQ(border->getRefCount(), 2);
  EXPECT_EQ(c->getInsets(), ui::Insets(1, 2, 3, 4));
  c->setBorder(nullptr);
  EXPECT_EQ(border->getRefCount(), 1);
  EXPECT_EQ(c->getInsets(), ui::Insets(0, 0, 0, 0));
}

// Stores each event's name, values and source in parallel vectors, so index i of every vector
// belongs to the same event.
class RecordingPropertyListener : public ui::PropertyChangeListener {
 public:
  void propertyChange(ui::PropertyChangeEvent& event) override {
    names.push_back(event.getPropertyName());
    oldValues.push_back(event.getOldValue());
    newValues.push_back(event.getNewValue());
    sources.push_back(event.getSource());
  }

  std::vector<std::string> names;
  std::vector<ui::Object*> oldValues;
  std::vector<ui::Object*> newValues;
  std::vector<ui::Object*> sources;
};

TEST(ComponentTest, SetFontFiresFontWithTheOldAndNewFonts) {
  util::Ref<Component> c = make<Component>();
  RecordingPropertyListener listener;
  c->addPropertyChangeListener(&listener);
  ui::Font* old = c->getFont();
  util::Ref<ui::Font> font = make<ui::Font>("Serif", 1, 14);
  c->setFont(font.get());
  // Setting the same font again fires no second event.
  c->setFont(font.get());
  ASSERT_EQ(listener.names.size(), 1u);
  EXPECT_EQ(listener.names[0], "font");
  EXPECT_EQ(listener.oldValues[0], old);
  EXPECT_EQ(listener.newValues[0], font.get());
  EXPECT_EQ(listener.sources[0], c.get());
  EXPECT_EQ(c->getFont(), font.get());
  // The component holds a reference to the new font alongside the test's.
  EXPECT_EQ(font->getRefCount(), 2);
}

TEST(ComponentTest, NullFontIsRefused) {
  test::LogCapture log;
  util::Ref<Component> c = make<Component>();
  ui::Font* font = c->getFont();
  // A null font is rejected with one logged message, and the old font is kept.
  c->setFont(nullptr);
  EXPECT_EQ(c->getFont(), font);
  EXPECT_EQ(log.count("Component::setFont"), 1);
}

TEST(ComponentTest, NamesAndToolTipsAreCopies) {
  util::Ref<Component> c = make<Component>();
  std::string text = "level";
  c->setName(text.c_str());
  c->setToolTipText(text.c_str());
  // The component's copies do not follow later changes to the source string.
  text = "other";
  EXPECT_STREQ(c->getName(), "level");
  EXPECT_STREQ(c->getToolTipText(), "level");
  // A null name reads back as an empty string, while a null tooltip stays null.
  c->setName(nullptr);
  c->setToolTipText(nullptr);
  EXPECT_STREQ(c->getName(), "");
  EXPECT_EQ(c->getToolTipText(), nullptr);
}

// A delegate that accepts only points inside the bounds and left of the horizontal midpoint, x +
// width / 2.
class InsideLeftHalfUi : public ui::ComponentUi {
 public:
  bool contains(Component const& c, int x, int y) const override {
    return ComponentUi::contains(c, x, y) && x < c.getX() + c.getWidth() / 2;
  }
};

TEST(ComponentTest, ContainsCountsEdgesAndAsksTheDelegate) {
  struct Case {
    Point p;
    bool plain;
    bool withUi;
  };
  // Bounds (10, 10, 20, 10); the delegate sees the point truncated and accepts only x < 20.
  std::vector<Case> const cases = {
      {Point(10, 10), true, true},    {Point(30, 20), true, false}, {Point(9.5, 15), false, false},
      {Point(19.9, 15), true, true},  {Point(20, 15), true, false}, {Point(31, 15), false, false},
      {Point(15, 20.5), false, true},
  };
  // The plain component counts both edges, (10, 10) and (30, 20), but tests fractional points as
  // given, so 9.5 and 20.5 fall outside. The delegated one sees (15, 20.5) as (15, 20), which lies
  // on the bottom edge, and (19.9, 15) as x 19, which is left of 20.
  util::Ref<Component> plain = make<Component>();
  plain->setBounds(10, 10, 20, 10);
  util::Ref<Component> delegated = make<Component>();
  delegated->setBounds(10, 10, 20, 10);
  util::Ref<InsideLeftHalfUi> ui = make<InsideLeftHalfUi>();
  delegated->setUi(ui.get());
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(plain->contains(c.p), c.plain);
    EXPECT_EQ(delegated->contains(c.p), c.withUi);
  }
}

// A listener that ignores every key event, used to count registrations.
class NullKeyListener : public ui::KeyListener {
 public:
  void keyPressed(ui::KeyEvent&) override {}
  void keyReleased(ui::KeyEvent&) override {}
  void keyTyped(ui::KeyEvent&) override {}
};

TEST(ComponentTest, ListenerEnumeratorsRefuseIndexesPastTheEnd) {
  test::LogCapture log;
  util::Ref<Component> c = make<Component>();
  NullKeyListener key;
  ui::MouseAdapter mouse;
  c->addKeyListener(&key);
  c->addKeyListener(&key);
  c->addMouseListener(&mouse);
  // Two additions of one listener list it once.
  EXPECT_EQ(c->getKeyListenerCount(), 1u);
  EXPECT_EQ(c->getKeyListener(0), &key);
  // Each index past the end returns null and logs one out of range message, four in all below.
  EXPECT_EQ(c->getKeyListener(1), nullptr);
  EXPECT_EQ(c->getMouseListener(0), &mouse);
  EXPECT_EQ(c->getMouseListener(5), nullptr);
  EXPECT_EQ(c->getMouseMotionListener(0), nullptr);
  EXPECT_EQ(c->getMouseWheelListener(0), nullptr);
  EXPECT_EQ(log.count("out of range"), 4);
  // Counted: one removal leaves the second registration.
  c->removeKeyListener(&key);
  EXPECT_EQ(c->getKeyListenerCount(), 1u);
  c->removeKeyListener(&key);
  EXPECT_EQ(c->getKeyListenerCount(), 0u);
}

// A focusable component outside any hierarchy is refused focus and does not report having it.
TEST(ComponentTest, FocusNeedsAPanel) {
  util::Ref<Component> c = make<Component>();
  c->setFocusable(true);
  EXPECT_FALSE(c->requestFocusInWindow());
  EXPECT_FALSE(c->hasFocus());
}

// The request climbs through a parent without bounds and leaves those empty bounds unchanged.
TEST(ComponentTest, ScrollRectToVisibleClimbsToTheRootHarmlessly) {
  util::Ref<ui::Container> root = make<ui::Container>();
  util::Ref<Component> child = make<Component>();
  root->add(child.get());
  child->scrollRectToVisible(Rectangle(0, 0, 5, 5));
  EXPECT_EQ(root->getBounds(), Rectangle());
}

// Exposes event routing and records what reaches the per-kind hooks.
class RoutingProbe : public ui::Container {
 public:
  using Component::enableEvents;
  using Component::processEvent;

  // One entry per hook call, formatted kind:name, in call order.
  std::vector<std::string> hooks;

 protected:
  // The overrides do not call the base hooks, so an entry appears exactly when routing reaches the
  // hook.
  void processKeyEvent(ui::KeyEvent&) override { hooks.push_back(std::string("key:") + getName()); }
  void processMouseEvent(ui::MouseEvent&) override { hooks.push_back(std::string("mouse:") + getName()); }
  void processMouseMotionEvent(ui::MouseEvent&) override {
    hooks.push_back(std::string("motion:") + getName());
  }
  void processMouseWheelEvent(ui::MouseWheelEvent&) override {
    hooks.push_back(std::string("wheel:") + getName());
  }
};

// Consumes each key press it receives.
class ConsumingKeyListener : public NullKeyListener {
 public:
  void keyPressed(ui::KeyEvent& event) override { event.consume(); }
};

TEST(ComponentTest, KeyEventsStopAtAConsumingListener) {
  util::Ref<RoutingProbe> probe = make<RoutingProbe>();
  probe->setName("p");
  ui::KeyEvent typed(probe.get(), ui::KEY_EVENT_TYPE_TYPED, 0, 0, ui::KeyEvent::KEY_A, 'a');
  // With no listener, the typed event reaches the key hook.
  probe->processEvent(typed);
  ConsumingKeyListener consumer;
  probe->addKeyListener(&consumer);
  ui::KeyEvent pressed(probe.get(), ui::KEY_EVENT_TYPE_PRESSED, 0, 0, ui::KeyEvent::KEY_A, 'a');
  // The listener consumes the press before any hook call, so no second entry appears.
  probe->processEvent(pressed);
  EXPECT_EQ(probe->hooks, (std::vector<std::string>{"key:p"}));
}

// Counts the presses that reach this listener.
class CountingMouse : public ui::MouseAdapter {
 public:
  void mousePressed(ui::MouseEvent&) override { ++presses; }
  int presses = 0;
};

TEST(ComponentTest, UnconsumedMouseEventsBubbleToTheParent) {
  util::Ref<RoutingProbe> parent = make<RoutingProbe>();
  parent->setName("parent");
  util::Ref<RoutingProbe> child = make<RoutingProbe>();
  child->setName("child");
  parent->add(child.get());
  CountingMouse parentListener;
  parent->addMouseListener(&parentListener);
  ui::MouseEvent press(child.get(), ui::MOUSE_EVENT_TYPE_PRESSED, 0, ui::EVENT_MODIFIER_BUTTON1, 3, 4, 1,
                       false);
  // The child's hook runs, then the unconsumed press reaches the parent's hook and its listener.
  child->processEvent(press);
  EXPECT_EQ(child->hooks, (std::vector<std::string>{"mouse:child"}));
  EXPECT_EQ(parent->hooks, (std::vector<std::string>{"mouse:parent"}));
  EXPECT_EQ(parentListener.presses, 1);
  // Motion does not bubble.
  ui::MouseEvent move(child.get(), ui::MOUSE_EVENT_TYPE_MOVED, 0, 0, 3, 4, 0, false);
  child->processEvent(move);
  EXPECT_EQ(child->hooks.back(), "motion:child");
  // The parent's single entry is still the press.
  EXPECT_EQ(parent->hooks.size(), 1u);
}

// Ignores wheel events; it only needs to be registered.
class NullWheelListener : public ui::MouseWheelListener {
 public:
  void mouseWheelMoved(ui::MouseWheelEvent&) override {}
};

TEST(ComponentTest, WheelEventsClimbToTheFirstAncestorThatTakesThem) {
  util::Ref<RoutingProbe> top = make<RoutingProbe>();
  top->setName("top");
  util::Ref<RoutingProbe> middle = make<RoutingProbe>();
  middle->setName("middle");
  util::Ref<RoutingProbe> leaf = make<RoutingProbe>();
  leaf->setName("leaf");
  top->add(middle.get());
  middle->add(leaf.get());

  ui::MouseWheelEvent first(leaf.get(), 0, 0, 1, 1, ui::SCROLL_TYPE_WHEEL, 1, 1);
  // No component in the chain enables wheel events or has a wheel listener, so no hook runs, not
  // even the leaf's.
  leaf->processEvent(first);
  EXPECT_TRUE(top->hooks.empty() && middle->hooks.empty() && leaf->hooks.empty());

  // Enabling wheel events on the top component lets it take the event, skipping middle and leaf.
  top->enableEvents(ui::EVENT_MASK_MOUSE_WHEEL);
  ui::MouseWheelEvent second(leaf.get(), 0, 0, 1, 1, ui::SCROLL_TYPE_WHEEL, 1, 1);
  leaf->processEvent(second);
  EXPECT_EQ(top->hooks, (std::vector<std::string>{"wheel:top"}));

  NullWheelListener listener;
  // A wheel listener alone makes the middle component take the event, which then goes no further
  // up.
  middle->addMouseWheelListener(&listener);
  ui::MouseWheelEvent third(leaf.get(), 0, 0, 1, 1, ui::SCROLL_TYPE_WHEEL, 1, 1);
  leaf->processEvent(third);
  EXPECT_EQ(middle->hooks, (std::vector<std::string>{"wheel:middle"}));
  EXPECT_EQ(top->hooks.size(), 1u);
}

}  // namespace
