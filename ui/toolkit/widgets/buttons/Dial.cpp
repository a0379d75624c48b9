/*
 * Runs a dial over a DialModel: the dial listens to the model and passes each change on with
 * itself as source, after which the per-kind icon vectors are resized to the tick count. Mouse
 * input drives the model: a press records its angle and starts the pressed tick at the selected
 * one, each drag turns from that angle to the closest tick, and the release selects it and fires
 * an action. Event handlers keep their own reference to the model, so a listener that replaces it
 * mid-event does not pull it away from under them.
 */
#include "ui/toolkit/widgets/buttons/Dial.h"

#include <algorithm>
#include <cmath>

#include "ui/core/detail/IndexCheck.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/buttons/DialUi.h"

namespace ui {

Dial::Dial() : model_(util::Ref<DialModel>::adopt(new DialModel())) {
  // Registered before the delegate is installed, so the dial hears every change of its own model.
  model_->addChangeListener(this);
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new DialUi());
  setUi(ui.get());
}

Dial::~Dial() {
  if (model_) {
    // The model may be null after setModel; when present, the dial unregisters so the model keeps
    // no pointer to the destroyed dial.
    model_->removeChangeListener(this);
  }
}

void Dial::stateChanged(ChangeEvent&) {
  // Listeners hear the change before the icon vectors are resized to a possibly new tick count;
  // layout and repaint follow last.
  fireStateChanged();
  fitIconsToModel();
  revalidate();
  repaint();
}

bool Dial::isEnabled() const {
  return model_ ? model_->isEnabled() : true;
}

void Dial::setEnabled(bool enabled) {
  if (model_) {
    model_->setEnabled(enabled);
  }
}

void Dial::setModel(DialModel* model) {
  // The callback adds the dial as listener when join is true and removes it otherwise; a false
  // answer ends the call with nothing fired.
  if (!detail::swapListenedModel(model_, model, [this](DialModel& held, bool join) {
        join ? held.addChangeListener(this) : held.removeChangeListener(this);
      })) {
    return;
  }
  // Also here, not only on the model's next change, so the new model's ticks take icons at once.
  fitIconsToModel();
  fireStateChanged();
  revalidate();
  repaint();
}

char const* Dial::getActionCommand() const {
  return model_ ? model_->getActionCommand() : nullptr;
}

void Dial::setActionCommand(char const* command) {
  if (model_) {
    model_->setActionCommand(command);
  }
}

unsigned int Dial::getTickCount() const {
  return model_ ? model_->getTickCount() : 0;
}

void Dial::setTickCount(unsigned int count) {
  if (model_) {
    model_->setTickCount(count);
  }
}

float Dial::getTickAngle(unsigned int tick) const {
  return model_ ? model_->getTickAngle(tick) : 0.0f;
}

void Dial::setTickAngle(unsigned int tick, float angle) {
  if (model_) {
    model_->setTickAngle(tick, angle);
  }
}

unsigned int Dial::getSelectedTick() const {
  return model_ ? model_->getSelectedTick() : 0;
}

void Dial::setSelectedTick(unsigned int tick) {
  if (model_) {
    model_->setSelectedTick(tick);
  }
}

Icon* Dial::getIcon(unsigned int tick) const {
  return getIconOf(ICON_NORMAL, tick, "Dial::getIcon");
}
void Dial::setIcon(unsigned int tick, Icon* icon) {
  setIconOf(ICON_NORMAL, tick, icon, "Dial::setIcon");
}
Icon* Dial::getDisabledIcon(unsigned int tick) const {
  return getIconOf(ICON_DISABLED, tick, "Dial::getDisabledIcon");
}
void Dial::setDisabledIcon(unsigned int tick, Icon* icon) {
  setIconOf(ICON_DISABLED, tick, icon, "Dial::setDisabledIcon");
}
Icon* Dial::getPressedIcon(unsigned int tick) const {
  return getIconOf(ICON_PRESSED, tick, "Dial::getPressedIcon");
}
void Dial::setPressedIcon(unsigned int tick, Icon* icon) {
  setIconOf(ICON_PRESSED, tick, icon, "Dial::setPressedIcon");
}
Icon* Dial::getRolloverIcon(unsigned int tick) const {
  return getIconOf(ICON_ROLLOVER, tick, "Dial::getRolloverIcon");
}
void Dial::setRolloverIcon(unsigned int tick, Icon* icon) {
  setIconOf(ICON_ROLLOVER, tick, icon, "Dial::setRolloverIcon");
}

void Dial::setRolloverEnabled(bool enabled) {
  if (enabled == rolloverEnabled_) {
    return;
  }
  rolloverEnabled_ = enabled;
  // Without this a rollover set while allowed would stay on until the next exit event.
  if (!enabled && model_) {
    model_->setRollover(false);
  }
  fireStateChanged();
  revalidate();
  repaint();
}

float Dial::getPointAngle(Point const& p) const {
  auto const dx = static_cast<float>(p.x - getWidth() / 2.0);
  auto const dy = static_cast<float>(p.y - getHeight() / 2.0);
  // A point straight above has dy below 0 and dx 0, so atan2 gives -90 degrees and the angle is
  // 180 - 90 = 90.
  float const angle = 180.0f + std::atan2(dy, -dx) * 57.295776f;
  return std::clamp(angle, 0.0f, 360.0f);
}

void Dial::processMouseEvent(MouseEvent& event) {
  if (!model_) {
    Component::processMouseEvent(event);
    return;
  }
  // Held: a listener may replace the model while this runs.
  util::Ref<DialModel> const model = model_;
  bool const hasTicks = model->getTickCount() > 0;
  switch (event.getId()) {
    case MOUSE_EVENT_TYPE_ENTERED:
      if (rolloverEnabled_) {
        model->setRollover(true);
      }
      break;
    case MOUSE_EVENT_TYPE_EXITED:
      // Cleared whatever rolloverEnabled_ is, so a flag set before rollover was switched off
      // cannot stick.
      model->setRollover(false);
      break;
    case MOUSE_EVENT_TYPE_PRESSED:
      pressAngle_ = getPointAngle(event.getPoint());
      model->setPressed(true);
      if (hasTicks) {
        // The pressed tick starts at the selected one, so a release without a drag reselects the
        // same tick.
        model->setPressedTick(model->getSelectedTick());
      }
      break;
    case MOUSE_EVENT_TYPE_RELEASED:
      model->setPressed(false);
      if (hasTicks) {
        // setSelectedTick also moves the pressed tick and returns early when nothing changes, yet
        // the action fires either way.
        model->setSelectedTick(model->getPressedTick());
        fireActionPerformed();
      }
      break;
    default:
      // Other ids go to Component and are left unconsumed.
      Component::processMouseEvent(event);
      return;
  }
  event.consume();
}

void Dial::processMouseMotionEvent(MouseEvent& event) {
  if (!model_ || event.getId() != MOUSE_EVENT_TYPE_DRAGGED) {
    Component::processMouseMotionEvent(event);
    return;
  }
  util::Ref<DialModel> const model = model_;
  if (model->getTickCount() > 0) {
    float turn = getPointAngle(event.getPoint()) - pressAngle_;
    // Keeps the turn within 180 either way: pressing at 350 and dragging to 10 gives -340, which
    // becomes 20.
    if (turn > 180.0f) {
      turn -= 360.0f;
    } else if (turn < -180.0f) {
      turn += 360.0f;
    }
    // With the selected tick at 90 and a turn of 20 the target is 110, and the tick with the
    // nearest angle becomes the pressed tick; setPressedTick does nothing while the model is
    // disabled.
    float const target = model->getTickAngle(model->getSelectedTick()) + turn;
    model->setPressedTick(model->getClosestTick(target));
  }
  event.consume();
}

Icon* Dial::getIconOf(IconKind kind, unsigned int tick, char const* operation) const {
  std::vector<util::Ref<Icon>> const& icons = icons_[kind];
  // After fitIconsToModel each kind's vector is as long as the tick count, so this is the same
  // range the model checks.
  if (!detail::checkIndex(operation, tick, static_cast<unsigned int>(icons.size()))) {
    return nullptr;
  }
  return icons[tick].get();
}

void Dial::setIconOf(IconKind kind, unsigned int tick, Icon* icon, char const* operation) {
  std::vector<util::Ref<Icon>>& icons = icons_[kind];
  if (!detail::checkIndex(operation, tick, static_cast<unsigned int>(icons.size()))) {
    return;
  }
  icons[tick].reset(icon);
  revalidate();
  repaint();
}

void Dial::fitIconsToModel() {
  // resize keeps the icons of the remaining ticks, drops those past the new count and adds empty
  // slots for new ticks.
  std::size_t const count = getTickCount();
  for (std::vector<util::Ref<Icon>>& icons : icons_) {
    icons.resize(count);
  }
}

void Dial::fireStateChanged() {
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

void Dial::fireActionPerformed() {
  // Carries the model's action command, null when there is no model or no command.
  ActionEvent event(this, 0, 0, getActionCommand());
  actionListeners_.notify([&](ActionListener* listener) { listener->actionPerformed(event); });
}

}  // namespace ui
