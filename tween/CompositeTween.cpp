#include "tween/CompositeTween.h"

#include <algorithm>

namespace tween {

CompositeTween::CompositeTween(const CompositeTween& other) : AbstractTween(other) {
  children_.reserve(other.children_.size());
  for (const auto& child : other.children_) {
    children_.emplace_back(child->clone());
  }
}

void CompositeTween::add(const AbstractTween& tween) {
  children_.emplace_back(tween.clone());
}

bool CompositeTween::isFinished() const {
  return std::all_of(children_.begin(), children_.end(),
                     [](const auto& child) { return child->isFinished(); });
}

}  // namespace tween
