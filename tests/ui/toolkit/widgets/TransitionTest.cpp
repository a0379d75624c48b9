// Transitions advanced by the transition manager's 20 ms timer under a clock the tests step by
// hand: values are checked at exact instants against the easing curves, computed here from
// their definitions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/SteppedClock.h"
#include "ui/color/Color.h"
#include "ui/core/RunLoop.h"
#include "ui/toolkit/events/ComponentListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Transition.h"
#include "ui/toolkit/widgets/TransitionManager.h"

namespace {

using test::make;

// Steps of 1/32 s add up exactly in floats, and each one contains a tick of the 20 ms grid,
// so every dispatch below runs the update task once with dt = exactly the step.
constexpr double kStep = 1.0 / 32;
constexpr float kDuration = 0.5f;  // 16 steps

// The back curve with overshoot 1.70158, and its "out" form 1 - B(1 - x), in floats.
float backIn(float x) {
  float const s = 1.70158f;
  return x * x * ((s + 1.0f) * x - s);
}

float backOut(float x) {
  return 1.0f - backIn(1.0f - x);
}

class TransitionTest : public test::SteppedClockTest {
 protected:
  // Sets the clock to `steps` steps after the start and dispatches once.
  void dispatchAtStep(int steps) { dispatchAt(steps * kStep); }
};

TEST_F(TransitionTest, FadeInRaisesAlphaAlongTheLinearCurve) {
  ui::TransitionManager manager;
  util::Ref<ui::Component> const component = make<ui::Component>();
  component->setBackgroundColor(ui::Color(1.0f, 0.0f, 0.0f, 1.0f));

  manager.fadeIn(component.get(), kDuration);
  EXPECT_EQ(component->getBackgroundColor(), ui::Color(1.0f, 0.0f, 0.0f, 0.0f));

  // The first tick is due 20 ms after the manager was made: nothing moves before it.
  dispatchAt(0.015);
  EXPECT_EQ(component->getBackgroundColor().getAlpha(), 0.0f);

  for (int step = 1; step <= 16; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    dispatchAtStep(step);
    EXPECT_EQ(component->getBackgroundColor(), ui::Color(1.0f, 0.0f, 0.0f, step / 16.0f));
  }
  EXPECT_EQ(manager.getTransitionCount(), 0u);
}

TEST_F(TransitionTest, SlideDownFollowsTheBackOutCurveIntoPlace) {
  ui::TransitionManager manager;
  util::Ref<ui::Component> const component = make<ui::Component>();
  component->setBounds(10, 40, 50, 30);
  component->setVisible(false);

  manager.slideDown(component.get(), kDuration);
  EXPECT_TRUE(component->isVisible());
  EXPECT_EQ(component->getLocation(), ui::Point(10, -30));

  bool overshot = false;
  for (int step = 1; step <= 16; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    dispatchAtStep(step);
    float const y = -30.0f + backOut(step / 16.0f) * (40.0f - -30.0f);
    EXPECT_EQ(component->getLocation(), ui::Point(10, static_cast<int>(y)));
    overshot = overshot || component->getY() > 40;
  }
  EXPECT_TRUE(overshot) << "back-out passes its target before settling";
  EXPECT_EQ(component->getLocation(), ui::Point(10, 40));
  EXPECT_EQ(manager.getTransitionCount(), 0u);
}

// Each preset's values when it is added and once its duration has passed.
struct PresetCase {
  char const* name;
  std::function<void(ui::TransitionManager&, ui::Component*)> start;
  ui::Color startColor;
  ui::Point startLocation;
  ui::Color endColor;
  ui::Point endLocation;
};

TEST_F(TransitionTest, PresetsRunFromTheirStartToTheirEndValues) {
  ui::Color const blue(0.0f, 0.0f, 1.0f, 1.0f);
  ui::Color const clearBlue(0.0f, 0.0f, 1.0f, 0.0f);
  std::vector<PresetCase> const cases = {
      {"fadeIn", [](auto& m, auto* c) { m.fadeIn(c, kDuration); }, clearBlue, {10, 40}, blue, {10, 40}},
      {"fadeOut", [](auto& m, auto* c) { m.fadeOut(c, kDuration); }, blue, {10, 40}, clearBlue, {10, 40}},
      {"slideDown", [](auto& m, auto* c) { m.slideDown(c, kDuration); }, blue, {10, -30}, blue, {10, 40}},
      {"slideUp", [](auto& m, auto* c) { m.slideUp(c, kDuration); }, blue, {10, 40}, blue, {10, -30}},
  };
  for (PresetCase const& c : cases) {
    SCOPED_TRACE(c.name);
    setTime(0.0);
    ui::TransitionManager manager;
    util::Ref<ui::Component> const component = make<ui::Component>();
    component->setBounds(10, 40, 50, 30);
    component->setBackgroundColor(blue);

    c.start(manager, component.get());
    EXPECT_EQ(component->getBackgroundColor(), c.startColor);
    EXPECT_EQ(component->getLocation(), c.startLocation);
    EXPECT_EQ(manager.getTransitionCount(), 1u);

    dispatchAtStep(16);
    EXPECT_EQ(component->getBackgroundColor(), c.endColor);
    EXPECT_EQ(component->getLocation(), c.endLocation);
    EXPECT_EQ(manager.getTransitionCount(), 0u);
    EXPECT_TRUE(component->isVisible());
  }
}

TEST_F(TransitionTest, ALaterTransitionTakesOverMidWay) {
  ui::TransitionManager manager;
  util::Ref<ui::Component> const component = make<ui::Component>();
  component->setBackgroundColor(ui::Color(0.0f, 1.0f, 0.0f, 1.0f));

  manager.fadeIn(component.get(), kDuration);
  dispatchAtStep(8);
  ASSERT_EQ(component->getBackgroundColor().getAlpha(), 0.5f);

  // The fade-out starts from opaque and is set after the fade-in on every tick, so its
  // values are the ones that stay; once the fade-in ends it leaves nothing behind.
  manager.fadeOut(component.get(), kDuration);
  EXPECT_EQ(component->getBackgroundColor().getAlpha(), 1.0f);
  EXPECT_EQ(manager.getTransitionCount(), 2u);
  for (int step = 9; step <= 24; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    dispatchAtStep(step);
    EXPECT_EQ(component->getBackgroundColor().getAlpha(), 1.0f - (step - 8) / 16.0f);
    EXPECT_EQ(manager.getTransitionCount(), step < 16 ? 2u : step < 24 ? 1u : 0u);
  }
  EXPECT_EQ(component->getBackgroundColor(), ui::Color(0.0f, 1.0f, 0.0f, 0.0f));
}

TEST_F(TransitionTest, AManagerThatGoesMidWayLeavesTheComponentWhereItWas) {
  util::Ref<ui::Component> const component = make<ui::Component>();
  component->setBounds(10, 40, 50, 30);
  int const referencesBefore = component->getRefCount();
  {
    ui::TransitionManager manager;
    manager.slideUp(component.get(), kDuration);
    EXPECT_GT(component->getRefCount(), referencesBefore);
    dispatchAtStep(8);
  }
  ui::Point const stopped = component->getLocation();
  EXPECT_EQ(stopped.y, static_cast<int>(40.0f + backIn(0.5f) * (-30.0f - 40.0f)));
  EXPECT_EQ(component->getRefCount(), referencesBefore);

  dispatchAtStep(16);
  EXPECT_EQ(component->getLocation(), stopped);
}

TEST_F(TransitionTest, ChainedTransitionsRunOneAfterTheOther) {
  ui::TransitionManager manager;
  util::Ref<ui::Component> const first = make<ui::Component>();
  util::Ref<ui::Component> const second = make<ui::Component>();
  float const transparent[] = {1.0f, 1.0f, 1.0f, 0.0f};
  float const opaque[] = {1.0f, 1.0f, 1.0f, 1.0f};
  float const top[] = {0.0f, 0.0f};
  float const down[] = {0.0f, 64.0f};

  ui::Transition fade(first.get(), ui::TRANSITION_TYPE_BACKGROUND_COLOR, transparent, opaque, 0.25f,
                      ui::EASING_LINEAR);
  fade.chain(ui::Transition(second.get(), ui::TRANSITION_TYPE_LOCATION, top, down, 0.25f, ui::EASING_LINEAR));
  manager.addTransition(fade);

  dispatchAtStep(4);
  EXPECT_EQ(first->getBackgroundColor().getAlpha(), 0.5f);
  EXPECT_EQ(second->getY(), 0);
  dispatchAtStep(12);
  EXPECT_EQ(first->getBackgroundColor().getAlpha(), 1.0f);
  EXPECT_EQ(second->getY(), 32);
  dispatchAtStep(16);
  EXPECT_EQ(second->getY(), 64);
  EXPECT_EQ(manager.getTransitionCount(), 0u);
}

// Starts a fade-in of another component whenever its component moves: a listener that adds
// transitions from inside the manager's walk.
class FadeOnMove : public ui::ComponentListener {
 public:
  FadeOnMove(ui::TransitionManager& manager, ui::Component& other) : manager_(manager), other_(other) {}
  void componentHidden(ui::ComponentEvent&) override {}
  void componentMoved(ui::ComponentEvent&) override { manager_.fadeIn(&other_, kDuration); }
  void componentResized(ui::ComponentEvent&) override {}
  void componentShown(ui::ComponentEvent&) override {}

 private:
  ui::TransitionManager& manager_;
  ui::Component& other_;
};

TEST_F(TransitionTest, ListenersMayAddTransitionsWhileTheManagerUpdates) {
  ui::TransitionManager manager;
  util::Ref<ui::Component> const moving = make<ui::Component>();
  util::Ref<ui::Component> const fading = make<ui::Component>();
  moving->setBounds(0, 0, 10, 10);
  fading->setBackgroundColor(ui::Color(0.0f, 0.0f, 0.0f, 1.0f));
  float const from[] = {0.0f, 0.0f};
  float const to[] = {0.0f, 16.0f};
  manager.addTransition(
      ui::Transition(moving.get(), ui::TRANSITION_TYPE_LOCATION, from, to, 1.0f / 32, ui::EASING_LINEAR));
  FadeOnMove listener(manager, *fading);
  moving->addComponentListener(&listener);

  dispatchAtStep(1);
  EXPECT_EQ(moving->getY(), 16);
  // Added during the walk: start values at once, first step on the next tick.
  EXPECT_EQ(fading->getBackgroundColor().getAlpha(), 0.0f);
  EXPECT_EQ(manager.getTransitionCount(), 1u);
  dispatchAtStep(2);
  EXPECT_EQ(fading->getBackgroundColor().getAlpha(), 1.0f / 16);
}

TEST_F(TransitionTest, TransitionsWithoutATweenStayAndRefusalsAreLogged) {
  test::LogCapture log;
  ui::TransitionManager manager;
  util::Ref<ui::Component> const component = make<ui::Component>();
  float const values[] = {0.0f, 0.0f, 0.0f, 0.0f};

  manager.addTransition(
      ui::Transition(component.get(), static_cast<ui::TransitionType>(7), values, values, 0.0f));
  manager.fadeIn(nullptr);
  dispatchAtStep(16);
  EXPECT_EQ(manager.getTransitionCount(), 1u);
  EXPECT_EQ(log.count("TransitionManager::fadeIn: no component."), 1);
}

}  // namespace
