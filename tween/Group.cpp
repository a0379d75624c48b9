#include "tween/Group.h"

#include <algorithm>

namespace tween {

Group* Group::clone() const {
  return new Group(*this);
}

float Group::update(float dt) {
  if (children_.empty()) {
    return dt;
  }
  float leftOver = children_.front()->update(dt);
  for (auto it = children_.begin() + 1; it != children_.end(); ++it) {
    leftOver = std::min(leftOver, (*it)->update(dt));
  }
  return leftOver;
}

}  // namespace tween
