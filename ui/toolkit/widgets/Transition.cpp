/*
 * Builds a transition's tween from per-channel setters. makeTween picks four background-colour
 * setters or two location setters and puts one Single per channel into a Group. Each setter casts
 * the untyped target back to a Component and rewrites its own channel. The Transition owns the
 * tween and retains the components its setters point at. chain() wraps both tweens in a Sequence,
 * and update() and isFinished() forward to the tween when there is one.
 */
#include "ui/toolkit/widgets/Transition.h"

#include "tween/Group.h"
#include "tween/Sequence.h"
#include "tween/Single.h"
#include "ui/color/Color.h"
#include "ui/toolkit/widgets/Component.h"
#include "util/Log.h"

namespace ui {

namespace {

// The channel is a template argument so that each instantiation is a plain function matching the
// Setter pointer type; 0 to 3 index red, green, blue and alpha in the order the array below is
// filled.
template <int channel>
void setBackgroundChannel(void* component, float value) {
  auto* target = static_cast<Component*>(component);
  Color const current = target->getBackgroundColor();
  // All four channels are read so that writing one keeps the others; channel 3 with 0.5 keeps red,
  // green and blue and sets only alpha.
  float channels[4] = {current.getRed(), current.getGreen(), current.getBlue(), current.getAlpha()};
  channels[channel] = value;
  target->setBackgroundColor(Color(channels[0], channels[1], channels[2], channels[3]));
}

void setX(void* component, float value) {
  auto* target = static_cast<Component*>(component);
  // The cast truncates toward zero, so 12.9 gives x 12 and -0.7 gives 0; y is read back and kept.
  target->setLocation(static_cast<int>(value), target->getY());
}

void setY(void* component, float value) {
  auto* target = static_cast<Component*>(component);
  target->setLocation(target->getX(), static_cast<int>(value));
}

std::unique_ptr<tween::AbstractTween> makeTween(Component* component, TransitionType type, float const* from,
                                                float const* to, float duration, Easing easing) {
  // Indexed like the from and to arrays: colour setters in channel order, location setters x then
  // y.
  static tween::Single::Setter const colorSetters[] = {&setBackgroundChannel<0>, &setBackgroundChannel<1>,
                                                       &setBackgroundChannel<2>, &setBackgroundChannel<3>};
  static tween::Single::Setter const locationSetters[] = {&setX, &setY};
  tween::Single::Setter const* setters = nullptr;
  int count = 0;
  if (type == TRANSITION_TYPE_BACKGROUND_COLOR) {
    setters = colorSetters;
    count = 4;
  } else if (type == TRANSITION_TYPE_LOCATION) {
    setters = locationSetters;
    count = 2;
  } else {
    // Any other type gets no tween and no warning.
    return nullptr;
  }
  // Checked after the type, so only a known type with missing data is logged.
  if (component == nullptr || from == nullptr || to == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING,
                   "Transition::Transition: no component or no values; nothing moves.");
    return nullptr;
  }
  tween::EasingFunction const curve = tween::get_easing_function(easing);
  auto group = std::make_unique<tween::Group>();
  // Reads count floats from each of from and to; all Singles share the duration and curve, so the
  // channels run in step.
  for (int i = 0; i < count; ++i) {
    group->add(tween::Single(setters[i], component, curve, from[i], to[i], duration));
  }
  return group;
}

}  // namespace

Transition::Transition(Component* component, TransitionType type, float const* from, float const* to,
                       float duration, Easing easing)
    : type_(type), tween_(makeTween(component, type, from, to, duration, easing)) {
  // A null component is not retained, and getComponent() then answers null.
  if (component != nullptr) {
    components_.emplace_back(component);
  }
}

// The tween is cloned so that the copy and the original advance independently.
Transition::Transition(Transition const& other)
    : components_(other.components_),
      type_(other.type_),
      tween_(other.tween_ ? other.tween_->clone() : nullptr) {}

Transition& Transition::operator=(Transition const& other) {
  if (this != &other) {
    // The copy is made first, so a throwing copy leaves this object unchanged before the move
    // replaces every member.
    Transition copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Transition::~Transition() = default;

void Transition::chain(Transition const& next) {
  auto sequence = std::make_unique<tween::Sequence>();
  // A missing tween on either side is skipped, so chaining two transitions without tweens leaves
  // an empty Sequence.
  if (tween_) {
    sequence->add(*tween_);
  }
  if (next.tween_) {
    sequence->add(*next.tween_);
  }
  // Assigned after both adds, because the first add reads the old tween_.
  tween_ = std::move(sequence);
  // The next transition's components are appended, so getComponent() still returns this
  // transition's own.
  components_.insert(components_.end(), next.components_.begin(), next.components_.end());
}

void Transition::update(float dt) {
  if (tween_) {
    tween_->update(dt);
  }
}

bool Transition::isFinished() const {
  return tween_ && tween_->isFinished();
}

}  // namespace ui
