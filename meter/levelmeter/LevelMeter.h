#pragma once
// A level on a coloured bar with a peak-hold mark, optional ticks and optional numeric tick
// labels, in the toolkit's model/component/delegate pattern: the state lives in a counted
// LevelMeterModel the meter listens to, the painting in LevelMeterUi. The tick scheme is made
// for decibel and LUFS scales: fine ticks every unit from -24 up, longer every 4 units, coarse
// ticks every 10 units from -30 down; labels every 4 units from -24 up and every 10 from -30
// down.
//
// The model operations are forwarded; without a model (a script may set none) the getters
// answer level, hold level and minimum 0, maximum 1, horizontal, tick alignment CENTER, tick
// length 0, flags off, no segments (segment level 0, colour opaque white), and the setters do
// nothing.
//
// Thread contract: user-interface thread only.

#include "meter/levelmeter/LevelMeterModel.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace tamso {

class LevelMeter : public ui::ChangeListener, public ui::Component {
 public:
  LevelMeter();
  ~LevelMeter() override;

  // The model's change, passed on with the meter as source, then repainted (and laid out
  // again when the change alters the meter's preferred size).
  void stateChanged(ui::ChangeEvent& event) override;

  void addChangeListener(ui::ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ui::ChangeListener* listener) { changeListeners_.removeListener(listener); }

  LevelMeterModel* getModel() const { return model_.get(); }
  // Retained; null for none. The new model's state is shown at once.
  void setModel(LevelMeterModel* model);

  void addSegment(ui::Color const& color, float level);
  void removeSegment(unsigned int index);
  unsigned int getSegmentCount() const;
  ui::Color getSegmentColor(unsigned int index) const;
  float getSegmentLevel(unsigned int index) const;
  void setSegmentColor(unsigned int index, ui::Color const& color);
  void setSegmentLevel(unsigned int index, float level);
  float getLevel() const;
  void setLevel(float level);
  float getHoldLevel() const;
  void setHoldLevel(float level);
  float getMinLevel() const;
  void setMinLevel(float level);
  float getMaxLevel() const;
  void setMaxLevel(float level);
  ui::Orientation getOrientation() const;
  void setOrientation(ui::Orientation orientation);
  ui::VerticalAlignment getTickAlignment() const;
  void setTickAlignment(ui::VerticalAlignment alignment);
  int getTickLength() const;
  void setTickLength(int length);
  bool areTicksEnabled() const;
  void setTicksEnabled(bool enabled);
  bool areTickLabelsEnabled() const;
  void setTickLabelsEnabled(bool enabled);

  // Pixels between the ticks and the labels.
  int getTickLabelGap() const { return tickLabelGap_; }
  void setTickLabelGap(int gap);
  // Pixels between the bar and the ticks.
  int getTickMeterGap() const { return tickMeterGap_; }
  void setTickMeterGap(int gap);

 private:
  // Fires, lays out again if the preferred size moved, and repaints.
  void showChange();
  void fireStateChanged();

  util::ListenerList<ui::ChangeListener> changeListeners_;
  util::Ref<LevelMeterModel> model_;
  int tickLabelGap_ = 4;
  int tickMeterGap_ = 4;
  // The preferred size last laid out for, so that level changes (the frequent ones) do not
  // send the layout round.
  ui::Dimension shownPreferredSize_;
};

}  // namespace tamso
