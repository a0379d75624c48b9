/*
 * Component side of the level meter: it listens to its LevelMeterModel and forwards every model
 * operation, with fixed answers when no model is set. Each model change becomes a change event of
 * the meter's own, a layout pass when the preferred size moved, and a repaint. The listener link
 * is kept in step on construction, on setModel and on destruction, so the model never calls a
 * meter that has stopped listening. The tick gaps live on the meter itself, not on the model.
 */
#include "meter/levelmeter/LevelMeter.h"

#include "meter/levelmeter/LevelMeterUi.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ChangeEvent.h"

namespace tamso {

// Starts with its own model over 0..1 at level 0, so a fresh meter has a model until a script sets
// none.
LevelMeter::LevelMeter() : model_(util::Ref<LevelMeterModel>::adopt(new LevelMeterModel(0, 1, 0))) {
  model_->addChangeListener(this);
  util::Ref<ui::ComponentUi> const ui = util::Ref<ui::ComponentUi>::adopt(new LevelMeterUi());
  setUi(ui.get());
  // Recorded after the UI is installed, as the baseline showChange compares against.
  shownPreferredSize_ = getPreferredSize();
}

LevelMeter::~LevelMeter() {
  // The model is counted and may outlive the meter, so the listener is taken off first.
  if (model_) {
    model_->removeChangeListener(this);
  }
}

void LevelMeter::stateChanged(ui::ChangeEvent&) {
  showChange();
}

void LevelMeter::setModel(LevelMeterModel* model) {
  // The lambda leaves the old model (join false) and joins the new one (join true); when
  // swapListenedModel answers false, the meter shows nothing new.
  if (!ui::detail::swapListenedModel(model_, model, [this](LevelMeterModel& held, bool join) {
        join ? held.addChangeListener(this) : held.removeChangeListener(this);
      })) {
    return;
  }
  // Also repainted, unlike a bare notification: the new model may look nothing like the old.
  showChange();
}

void LevelMeter::addSegment(ui::Color const& color, float level) {
  if (model_) {
    model_->addSegment(color, level);
  }
}

void LevelMeter::removeSegment(unsigned int index) {
  if (model_) {
    model_->removeSegment(index);
  }
}

unsigned int LevelMeter::getSegmentCount() const {
  return model_ ? model_->getSegmentCount() : 0;
}

ui::Color LevelMeter::getSegmentColor(unsigned int index) const {
  return model_ ? model_->getSegmentColor(index) : ui::Color();
}

float LevelMeter::getSegmentLevel(unsigned int index) const {
  return model_ ? model_->getSegmentLevel(index) : 0.0f;
}

void LevelMeter::setSegmentColor(unsigned int index, ui::Color const& color) {
  if (model_) {
    model_->setSegmentColor(index, color);
  }
}

void LevelMeter::setSegmentLevel(unsigned int index, float level) {
  if (model_) {
    model_->setSegmentLevel(index, level);
  }
}

float LevelMeter::getLevel() const {
  return model_ ? model_->getLevel() : 0.0f;
}

void LevelMeter::setLevel(float level) {
  if (model_) {
    model_->setLevel(level);
  }
}

float LevelMeter::getHoldLevel() const {
  return model_ ? model_->getHoldLevel() : 0.0f;
}

void LevelMeter::setHoldLevel(float level) {
  if (model_) {
    model_->setHoldLevel(level);
  }
}

float LevelMeter::getMinLevel() const {
  return model_ ? model_->getMinLevel() : 0.0f;
}

void LevelMeter::setMinLevel(float level) {
  if (model_) {
    model_->setMinLevel(level);
  }
}

float LevelMeter::getMaxLevel() const {
  return model_ ? model_->getMaxLevel() : 1.0f;
}

void LevelMeter::setMaxLevel(float level) {
  if (model_) {
    model_->setMaxLevel(level);
  }
}

ui::Orientation LevelMeter::getOrientation() const {
  return model_ ? model_->getOrientation() : ui::ORIENT_HORIZONTAL;
}

void LevelMeter::setOrientation(ui::Orientation orientation) {
  if (model_) {
    model_->setOrientation(orientation);
  }
}

ui::VerticalAlignment LevelMeter::getTickAlignment() const {
  return model_ ? model_->getTickAlignment() : ui::ALIGN_VERTICAL_CENTER;
}

void LevelMeter::setTickAlignment(ui::VerticalAlignment alignment) {
  if (model_) {
    model_->setTickAlignment(alignment);
  }
}

int LevelMeter::getTickLength() const {
  return model_ ? model_->getTickLength() : 0;
}

void LevelMeter::setTickLength(int length) {
  if (model_) {
    model_->setTickLength(length);
  }
}

bool LevelMeter::areTicksEnabled() const {
  return model_ && model_->areTicksEnabled();
}

void LevelMeter::setTicksEnabled(bool enabled) {
  if (model_) {
    model_->setTicksEnabled(enabled);
  }
}

bool LevelMeter::areTickLabelsEnabled() const {
  return model_ && model_->areTickLabelsEnabled();
}

void LevelMeter::setTickLabelsEnabled(bool enabled) {
  if (model_) {
    model_->setTickLabelsEnabled(enabled);
  }
}

void LevelMeter::setTickLabelGap(int gap) {
  // Gaps change the layout but not the model, so no change event is sent; the preferred size is
  // recorded again, and the meter is laid out and repainted unconditionally.
  if (gap != tickLabelGap_) {
    tickLabelGap_ = gap;
    shownPreferredSize_ = getPreferredSize();
    revalidate();
    repaint();
  }
}

void LevelMeter::setTickMeterGap(int gap) {
  if (gap != tickMeterGap_) {
    tickMeterGap_ = gap;
    shownPreferredSize_ = getPreferredSize();
    revalidate();
    repaint();
  }
}

void LevelMeter::showChange() {
  fireStateChanged();
  ui::Dimension const preferredSize = getPreferredSize();
  // Level and hold changes usually leave the preferred size alone, so they end with a repaint
  // only.
  if (preferredSize != shownPreferredSize_) {
    shownPreferredSize_ = preferredSize;
    revalidate();
  }
  repaint();
}

void LevelMeter::fireStateChanged() {
  // The meter, not the model, is the event's source.
  ui::ChangeEvent event(this);
  changeListeners_.notify([&](ui::ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace tamso
