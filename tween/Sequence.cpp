#include "tween/Sequence.h"

namespace tween {

Sequence* Sequence::clone() const {
  return new Sequence(*this);
}

float Sequence::update(float dt) {
  if (dt <= 0.0f) {
    return dt;
  }
  float left = dt;
  for (const auto& child : children_) {
    if (child->isFinished()) {
      continue;
    }
    left = child->update(left);
    if (left <= 0.0f) {
      return left;
    }
  }
  return left;
}

}  // namespace tween
