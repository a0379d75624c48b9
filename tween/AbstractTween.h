#pragma once
// Something that advances over time. Owners update it from their timer with each tick's
// elapsed seconds and ask isFinished() afterwards. UI thread only; update() never
// allocates.

namespace tween {

class AbstractTween {
 public:
  virtual ~AbstractTween() = default;

  // A new tween of the same class and state, owned by the caller.
  virtual AbstractTween* clone() const = 0;
  virtual bool isFinished() const = 0;
  // Advances by dt seconds; returns the part of dt this tween did not need (0 while it
  // is still running).
  virtual float update(float dt) = 0;
};

}  // namespace tween
