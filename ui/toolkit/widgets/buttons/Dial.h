#pragma once
// A rotary control with discrete positions (ticks), each with its own icons, so a knob is a
// strip of pre-rendered images. Pressing and dragging around the centre turns it relative to
// the selected tick: while the button is held the tick under the drag is shown (the model's
// pressed tick); the release selects it and fires an action, also when the tick did not
// change.
//
// The icon arrays follow the model's tick count. Out-of-range tick indexes are refused with
// a warning (getters answer null or 0), as in the model.
//
// Thread contract: user-interface thread only.

#include <vector>

#include "ui/toolkit/events/ActionListener.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/buttons/DialModel.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class Dial : public ChangeListener, public Component {
 public:
  Dial();
  ~Dial() override;

  // The model's change, passed on with the dial as source.
  void stateChanged(ChangeEvent& event) override;
  // The model's flag; true without a model.
  bool isEnabled() const override;
  void setEnabled(bool enabled) override;

  DialModel* getModel() const { return model_.get(); }
  void setModel(DialModel* model);

  // Forwarded to the model; without one, getters answer null or 0 and setters do nothing.
  char const* getActionCommand() const;
  void setActionCommand(char const* command);
  unsigned int getTickCount() const;
  void setTickCount(unsigned int count);
  float getTickAngle(unsigned int tick) const;
  void setTickAngle(unsigned int tick, float angle);
  unsigned int getSelectedTick() const;
  void setSelectedTick(unsigned int tick);

  // Per-tick icons, retained; null for none.
  Icon* getIcon(unsigned int tick) const;
  void setIcon(unsigned int tick, Icon* icon);
  Icon* getDisabledIcon(unsigned int tick) const;
  void setDisabledIcon(unsigned int tick, Icon* icon);
  Icon* getPressedIcon(unsigned int tick) const;
  void setPressedIcon(unsigned int tick, Icon* icon);
  Icon* getRolloverIcon(unsigned int tick) const;
  void setRolloverIcon(unsigned int tick, Icon* icon);

  bool isRolloverEnabled() const { return rolloverEnabled_; }
  // Switching it off also clears the model's rollover flag.
  void setRolloverEnabled(bool enabled);

  void addActionListener(ActionListener* listener) { actionListeners_.addListener(listener); }
  void removeActionListener(ActionListener* listener) { actionListeners_.removeListener(listener); }
  void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

  // The angle of `p` (dial coordinates) around the centre, in [0, 360]: 180 straight left,
  // 90 above, 270 below, 0 or 360 to the right.
  float getPointAngle(Point const& p) const;

 protected:
  void processMouseEvent(MouseEvent& event) override;
  void processMouseMotionEvent(MouseEvent& event) override;

 private:
  enum IconKind { ICON_DISABLED, ICON_NORMAL, ICON_PRESSED, ICON_ROLLOVER, ICON__count };

  Icon* getIconOf(IconKind kind, unsigned int tick, char const* operation) const;
  void setIconOf(IconKind kind, unsigned int tick, Icon* icon, char const* operation);
  // Brings the icon arrays to the model's tick count.
  void fitIconsToModel();
  void fireStateChanged();
  void fireActionPerformed();

  util::ListenerList<ActionListener> actionListeners_;
  util::ListenerList<ChangeListener> changeListeners_;
  util::Ref<DialModel> model_;
  std::vector<util::Ref<Icon>> icons_[ICON__count];
  bool rolloverEnabled_ = false;
  float pressAngle_ = 0;
};

}  // namespace ui
