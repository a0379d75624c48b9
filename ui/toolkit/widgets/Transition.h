#pragma once
// A short animation of one component property, driven by a tween with an easing curve: the
// background colour (four channels) or the location (x and y). A ui::TransitionManager
// advances it on its timer until it reports finished. A transition is a value: copies retain
// the component and clone the tween, so no tween is shared.
//
// Thread contract: user-interface thread only; update() calls the component's setters.
//
// Known limits: a transition of another type, or one refused at construction (no component,
// no values), has no tween: it never finishes, so it stays with its manager until the manager
// goes.

#include <cstdint>
#include <memory>
#include <vector>

#include "tween/AbstractTween.h"
#include "tween/Easing.h"
#include "util/Ref.h"

namespace ui {

class Component;

enum TransitionType : std::int32_t {
  TRANSITION_TYPE_BACKGROUND_COLOR = 0,
  TRANSITION_TYPE_LOCATION = 1,
  TRANSITION_TYPE__count
};

class Transition {
 public:
  // `from` and `to` point to four floats (red, green, blue, alpha) for a colour transition and
  // two (x, y) for a location transition; `duration` is in seconds. Locations are set
  // truncated to whole units.
  Transition(Component* component, TransitionType type, float const* from, float const* to, float duration,
             Easing easing = EASING_ELASTIC_IN);
  Transition(Transition const& other);
  Transition& operator=(Transition const& other);
  Transition(Transition&&) noexcept = default;
  Transition& operator=(Transition&&) noexcept = default;
  ~Transition();

  // Afterwards this transition runs its own animation, then `next`'s. `next`'s tween keeps
  // driving the component it was built for, which this transition now retains as well.
  void chain(Transition const& next);
  // Advances by `dt` seconds; nothing without a tween.
  void update(float dt);
  // False without a tween.
  bool isFinished() const;

  Component* getComponent() const { return components_.empty() ? nullptr : components_.front().get(); }
  TransitionType getType() const { return type_; }

 private:
  // The first is the transition's own component; chained transitions add theirs, since their
  // tweens' setters point at them.
  std::vector<util::Ref<Component>> components_;
  TransitionType type_;
  std::unique_ptr<tween::AbstractTween> tween_;
};

}  // namespace ui
