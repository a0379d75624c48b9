#pragma once
// A scroll bar over a BoundedRangeModel (value, visible extent, minimum, maximum). A press
// before or after the thumb moves the value by the block increment; a press on the thumb
// starts a drag that moves the value in proportion to the pointer's travel along the bar.
// Every change of the model is repainted and passed on to the adjustment listeners as a
// track adjustment. An empty range (maximum == minimum) has no thumb, and then presses and
// drags change nothing.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/scrolling/Adjustable.h"
#include "ui/toolkit/widgets/scrolling/BoundedRangeModel.h"
#include "ui/toolkit/widgets/scrolling/ScrollConstants.h"
#include "util/Ref.h"

namespace ui {

class ScrollBar : public Adjustable, public ChangeListener, public Component {
 public:
  explicit ScrollBar(Orientation orientation = ORIENT_VERTICAL, int value = 0, int extent = 10,
                     int minimum = 0, int maximum = 100);
  ~ScrollBar() override;

  // The model's; 0, and setters do nothing, without a model. The visible amount is the
  // model's extent.
  int getBlockIncrement() const override { return blockIncrement_; }
  int getMaximum() const override;
  int getMinimum() const override;
  Orientation getOrientation() const override { return orientation_; }
  int getUnitIncrement() const override { return unitIncrement_; }
  int getValue() const override;
  int getVisibleAmount() const override;
  void setBlockIncrement(int increment) override { blockIncrement_ = increment; }
  void setMaximum(int maximum) override;
  void setMinimum(int minimum) override;
  void setUnitIncrement(int increment) override { unitIncrement_ = increment; }
  void setValue(int value) override;
  void setVisibleAmount(int amount) override;
  // The model changed: repaint, then tell the adjustment listeners.
  void stateChanged(ChangeEvent& event) override;

  // Negated for SCROLL_DIRECTION_UP.
  int getBlockIncrement(ScrollDirection direction) const;
  int getUnitIncrement(ScrollDirection direction) const;

  BoundedRangeModel* getModel() const { return model_.get(); }
  // Retains `model` (null for none) and listens to it instead of the old one.
  void setModel(BoundedRangeModel* model);
  bool isValueAdjusting() const;
  void setValueAdjusting(bool adjusting);
  void setOrientation(Orientation orientation);
  // The model's setValues, not adjusting.
  void setValues(int value, int extent, int minimum, int maximum);

 protected:
  void processMouseEvent(MouseEvent& event) override;
  void processMouseMotionEvent(MouseEvent& event) override;

 private:
  // Along the bar: y when vertical, x when horizontal.
  int alongAxis(MouseEvent const& event) const;

  util::Ref<BoundedRangeModel> model_;
  Orientation orientation_;
  int blockIncrement_ = 5;
  int unitIncrement_ = 1;
  int dragAnchor_ = 0;
  int dragStartValue_ = 0;
  bool dragging_ = false;
};

}  // namespace ui
