#pragma once
// An icon that shows another icon turning once per second around its centre, smoothly or in
// a given number of steps. It measures the wrapped icon's diagonal both ways so the icon fits
// at every angle. It schedules no repaints: whoever shows it repaints as often as the motion
// should show. The angle follows the event clock, so every spinner on screen turns in step.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/Icon.h"
#include "util/Ref.h"

namespace ui {

class SpinnerIcon : public Icon {
 public:
  SpinnerIcon() = default;
  // Retains `icon` (null for none).
  explicit SpinnerIcon(Icon* icon) : icon_(icon) {}

  Icon* getIcon() const { return icon_.get(); }
  // Refuses, with a warning, an icon that shows this spinner itself (directly or through other
  // spinners): it would measure and paint itself without end.
  void setIcon(Icon* icon);
  // 0 turns smoothly; n > 0 jumps in n steps per turn.
  unsigned int getStepCount() const { return stepCount_; }
  void setStepCount(unsigned int count) { stepCount_ = count; }

  int getHeight() const override { return getDiagonal(); }
  int getWidth() const override { return getDiagonal(); }
  // Nothing without an icon or on a graphics without transforms. Restores the transform, so
  // a label goes on to draw its text where it belongs.
  void paint(Graphics& g, int x, int y) override;

 private:
  int getDiagonal() const;

  util::Ref<Icon> icon_;
  unsigned int stepCount_ = 0;
};

}  // namespace ui
