#pragma once
// Drives one value from `from` to `to` over `duration` seconds along an easing curve,
// handing every new value to a setter.

#include "tween/AbstractTween.h"
#include "tween/Easing.h"

namespace tween {

class Single : public AbstractTween {
 public:
  // Receives the user data and the new value.
  using Setter = void (*)(void* userData, float value);

  // Setter and easing may be null: without a curve the value stays at `from`. The user
  // data (a component, for the toolkit's transitions) is not owned.
  Single(Setter setter, void* userData, EasingFunction easing, float from, float to, float duration);

  Single* clone() const override;
  bool isFinished() const override;
  float update(float dt) override;

 private:
  float from_;
  float to_;
  float duration_;
  float elapsed_ = 0.0f;
  Setter setter_;
  EasingFunction easing_;
  void* userData_;
};

}  // namespace tween
