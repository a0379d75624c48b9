#pragma once
// Runs its children side by side: each update reaches every child with the whole step.

#include "tween/CompositeTween.h"

namespace tween {

class Group : public CompositeTween {
 public:
  Group() = default;

  Group* clone() const override;
  // The smallest time any child left over; dt itself when there are no children.
  float update(float dt) override;
};

}  // namespace tween
