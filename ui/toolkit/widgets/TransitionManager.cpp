#include "ui/toolkit/widgets/TransitionManager.h"

#include <utility>

#include "ui/color/Color.h"
#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/core/detail/TimerClock.h"
#include "ui/toolkit/widgets/Component.h"
#include "util/Log.h"
#include "util/Ref.h"

namespace ui {

namespace {

constexpr double kUpdatePeriod = 0.02;

bool refuseNull(Component* component, char const* operation) {
  if (component != nullptr) {
    return false;
  }
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "TransitionManager::" << operation << ": no component.";
  }
  return true;
}

}  // namespace

// Steps the transitions by the time since its previous run, on the timer clock, so that a late
// tick moves them as far as the time that really passed.
class TransitionManager::StepTask : public TimerTask {
 public:
  explicit StepTask(TransitionManager& manager)
      : manager_(manager), previousTime_(detail::TimerClock::now()) {}

  void run() override {
    double const now = detail::TimerClock::now();
    auto const dt = static_cast<float>(now - previousTime_);
    previousTime_ = now;
    manager_.update(dt);
  }

 private:
  TransitionManager& manager_;
  double previousTime_;
};

TransitionManager::TransitionManager() {
  auto const task = util::Ref<StepTask>::adopt(new StepTask(*this));
  timer_ = Timer::create(task.get(), kUpdatePeriod, kUpdatePeriod, true);
}

TransitionManager::~TransitionManager() {
  timer_.reset();
}

void TransitionManager::addTransition(Transition const& transition) {
  transitions_.push_back(transition);
  if (updating_) {
    // A listener of a setter in the walk in progress: the walk keeps its own bounds, so the
    // new transition only gets its start values now and moves from the next tick on.
    transitions_.back().update(0.0f);
    return;
  }
  update(0.0f);
}

void TransitionManager::fadeIn(Component* component, float duration) {
  addColorTransition(component, 0.0f, 1.0f, duration, "fadeIn");
}

void TransitionManager::fadeOut(Component* component, float duration) {
  addColorTransition(component, 1.0f, 0.0f, duration, "fadeOut");
}

void TransitionManager::slideDown(Component* component, float duration) {
  if (refuseNull(component, "slideDown")) {
    return;
  }
  float const x = static_cast<float>(component->getX());
  float const from[] = {x, -static_cast<float>(component->getHeight())};
  float const to[] = {x, static_cast<float>(component->getY())};
  addTransition(Transition(component, TRANSITION_TYPE_LOCATION, from, to, duration, EASING_BACK_OUT));
  component->setVisible(true);
}

void TransitionManager::slideUp(Component* component, float duration) {
  if (refuseNull(component, "slideUp")) {
    return;
  }
  float const x = static_cast<float>(component->getX());
  float const from[] = {x, static_cast<float>(component->getY())};
  float const to[] = {x, -static_cast<float>(component->getHeight())};
  addTransition(Transition(component, TRANSITION_TYPE_LOCATION, from, to, duration, EASING_BACK_IN));
}

void TransitionManager::update(float dt) {
  if (updating_) {
    return;
  }
  updating_ = true;
  // Transitions added by setters' listeners during the walk lie beyond `end`.
  std::size_t end = transitions_.size();
  std::size_t i = 0;
  while (i < end) {
    transitions_[i].update(dt);
    // Indexed again: the update may have added transitions and moved the list.
    if (transitions_[i].isFinished()) {
      transitions_.erase(transitions_.begin() + static_cast<std::ptrdiff_t>(i));
      --end;
    } else {
      ++i;
    }
  }
  updating_ = false;
}

void TransitionManager::addColorTransition(Component* component, float fromAlpha, float toAlpha,
                                           float duration, char const* operation) {
  if (refuseNull(component, operation)) {
    return;
  }
  Color const background = component->getBackgroundColor();
  float const from[] = {background.getRed(), background.getGreen(), background.getBlue(), fromAlpha};
  float const to[] = {background.getRed(), background.getGreen(), background.getBlue(), toAlpha};
  addTransition(Transition(component, TRANSITION_TYPE_BACKGROUND_COLOR, from, to, duration, EASING_LINEAR));
}

}  // namespace ui
