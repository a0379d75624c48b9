#pragma once
// The running transitions of one native panel (owned by its ui::Global), advanced every 20 ms
// by a ui::Timer by the time that really passed, and dropped as they finish. The four presets
// fade a component's background in or out and slide it down into place or up out of sight.
//
// Thread contract: user-interface thread only: construction (which schedules the timer),
// every operation and destruction. Transitions' setters run inside update(), so component
// listeners may add transitions from there: those start on the next tick.
//
// Known limits: off the user-interface thread no timer can be made (logged), and transitions
// then move only through update().

#include <memory>
#include <vector>

#include "ui/toolkit/widgets/Transition.h"

namespace ui {

class Component;
class Timer;

class TransitionManager {
 public:
  // Schedules the update task: first run after 20 ms, then every 20 ms.
  TransitionManager();
  // Cancels the timer, then drops the transitions where they are.
  ~TransitionManager();
  TransitionManager(TransitionManager const&) = delete;
  TransitionManager& operator=(TransitionManager const&) = delete;

  // Adds a copy and applies every transition's current values at once (a step of 0 s), which
  // also drops the ones that are already finished.
  void addTransition(Transition const& transition);

  // Background alpha from 0 to 1 (fadeIn) or 1 to 0 (fadeOut), red, green and blue kept,
  // linear. A null component is refused with a warning.
  void fadeIn(Component* component, float duration = 0.4f);
  void fadeOut(Component* component, float duration = 0.4f);
  // From just above the parent's top edge (y = -height) to the current place, overshooting a
  // little (back-out); the component is made visible.
  void slideDown(Component* component, float duration = 0.4f);
  // From the current place to just above the parent's top edge (back-in); the component stays
  // visible there.
  void slideUp(Component* component, float duration = 0.4f);

  // Advances every transition present at the call by `dt` seconds, each once, and drops the
  // finished ones, keeping the others in the order they were added. Does nothing when called
  // from inside itself (a setter's listener).
  void update(float dt);

  unsigned int getTransitionCount() const { return static_cast<unsigned int>(transitions_.size()); }

 private:
  class StepTask;

  void addColorTransition(Component* component, float fromAlpha, float toAlpha, float duration,
                          char const* operation);

  std::vector<Transition> transitions_;
  std::unique_ptr<Timer> timer_;
  // Set while update() walks the list: a nested update() does nothing, and addTransition()
  // leaves the walk's bounds alone.
  bool updating_ = false;
};

}  // namespace ui
