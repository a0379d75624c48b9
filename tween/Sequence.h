#pragma once
// Runs its children one after another: the current child takes what it needs of each
// step, and only the time left over when it finishes reaches the next.

#include "tween/CompositeTween.h"

namespace tween {

class Sequence : public CompositeTween {
 public:
  Sequence() = default;

  Sequence* clone() const override;
  // The time left over after the last child; a step that is not positive touches nothing.
  float update(float dt) override;
};

}  // namespace tween
