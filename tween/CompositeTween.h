#pragma once
// The child list that Group and Sequence share. Children are owned and deleted with the
// parent; add() stores a clone, so the caller keeps its own tween.

#include <memory>
#include <vector>

#include "tween/AbstractTween.h"

namespace tween {

class CompositeTween : public AbstractTween {
 public:
  void add(const AbstractTween& tween);
  // True when every child is finished (and when there are none).
  bool isFinished() const override;

 protected:
  CompositeTween() = default;
  // Clones every child, in order.
  CompositeTween(const CompositeTween& other);
  CompositeTween& operator=(const CompositeTween&) = delete;

  std::vector<std::unique_ptr<AbstractTween>> children_;
};

}  // namespace tween
