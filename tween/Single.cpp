#include "tween/Single.h"

#include <algorithm>

namespace tween {

Single::Single(Setter setter, void* userData, EasingFunction easing, float from, float to, float duration)
    : from_(from), to_(to), duration_(duration), setter_(setter), easing_(easing), userData_(userData) {}

Single* Single::clone() const {
  return new Single(*this);
}

bool Single::isFinished() const {
  return elapsed_ >= duration_;
}

float Single::update(float dt) {
  const float remaining = duration_ - elapsed_;
  elapsed_ = std::max(std::min(elapsed_ + dt, duration_), 0.0f);
  float progress = 0.0f;
  if (easing_) {
    progress = easing_(duration_ > 0.0f ? elapsed_ / duration_ : 0.0f);
  }
  if (setter_) {
    setter_(userData_, from_ + progress * (to_ - from_));
  }
  return dt - std::min(remaining, dt);
}

}  // namespace tween
