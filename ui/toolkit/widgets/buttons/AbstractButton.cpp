/*
 * Turns ButtonModel notifications into the button's own events. The constructor joins its own
 * model as a change listener. stateChanged() relays a change event, fires an action while the
 * model is pressed and armed, then revalidates and repaints. Setters either forward to the model,
 * acting only when one is held, or store a field and call changed() when the value differs.
 * setModel() swaps listening through swapListenedModel, and the destructor leaves whatever model
 * is held.
 */
#include "ui/toolkit/widgets/buttons/AbstractButton.h"

#include "ui/core/detail/OptionalText.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/ChangeEvent.h"

namespace ui {

AbstractButton::AbstractButton(char const* text) : model_(util::Ref<ButtonModel>::adopt(new ButtonModel())) {
  detail::assignText(text_, text);
  // Joined once model_ is set, so the model's notifications reach stateChanged().
  model_->addChangeListener(this);
}

AbstractButton::~AbstractButton() {
  if (model_) {
    model_->removeChangeListener(this);
  }
}

void AbstractButton::stateChanged(ChangeEvent&) {
  // Listeners may drop the last other reference to the button.
  util::Ref<AbstractButton> const self(this);
  fireStateChanged();
  // Checked after the listeners ran, since they may have replaced the model; any notification
  // arriving while both flags are set fires an action.
  if (model_ && model_->isPressed() && model_->isArmed()) {
    fireActionPerformed();
  }
  revalidate();
  repaint();
}

bool AbstractButton::isEnabled() const {
  return model_ ? model_->isEnabled() : true;
}

void AbstractButton::setEnabled(bool enabled) {
  if (model_) {
    model_->setEnabled(enabled);
  }
}

char const* AbstractButton::getActionCommand() const {
  return model_ ? model_->getActionCommand() : nullptr;
}

void AbstractButton::setActionCommand(char const* command) {
  if (model_) {
    model_->setActionCommand(command);
  }
}

bool AbstractButton::isSelected() const {
  return model_ ? model_->isSelected() : false;
}

void AbstractButton::setSelected(bool selected) {
  if (model_) {
    model_->setSelected(selected);
  }
}

void AbstractButton::setModel(ButtonModel* model) {
  // The lambda adds or removes this button on whichever model swapListenedModel hands it, and
  // changed() runs only when it reports a swap.
  if (detail::swapListenedModel(model_, model, [this](ButtonModel& held, bool join) {
        join ? held.addChangeListener(this) : held.removeChangeListener(this);
      })) {
    changed();
  }
}

void AbstractButton::setText(char const* text) {
  if (detail::assignText(text_, text)) {
    changed();
  }
}

void AbstractButton::setMargin(Insets const& margin) {
  setProperty(margin_, margin);
}

void AbstractButton::setHorizontalAlignment(HorizontalAlignment alignment) {
  setProperty(horizontalAlignment_, alignment);
}

void AbstractButton::setHorizontalTextAlignment(HorizontalAlignment alignment) {
  setProperty(horizontalTextAlignment_, alignment);
}

void AbstractButton::setVerticalAlignment(VerticalAlignment alignment) {
  setProperty(verticalAlignment_, alignment);
}

void AbstractButton::setVerticalTextAlignment(VerticalAlignment alignment) {
  setProperty(verticalTextAlignment_, alignment);
}

void AbstractButton::setIconTextGap(int gap) {
  setProperty(iconTextGap_, gap);
}

void AbstractButton::setRolloverEnabled(bool enabled) {
  if (enabled == rolloverEnabled_) {
    return;
  }
  rolloverEnabled_ = enabled;
  // Only disabling clears the model's rollover; enabling leaves the model alone.
  if (!enabled && model_) {
    model_->setRollover(false);
  }
  changed();
}

void AbstractButton::fireActionPerformed() {
  // Time and modifiers are 0; the command comes from the model and is null without one.
  ActionEvent event(this, 0, 0, getActionCommand());
  actionListeners_.notify([&](ActionListener* listener) { listener->actionPerformed(event); });
}

void AbstractButton::fireStateChanged() {
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

template <typename T>
void AbstractButton::setProperty(T& field, T const& value) {
  // T needs operator==; an equal value returns before changed(), so repeating a setter fires
  // nothing.
  if (field == value) {
    return;
  }
  field = value;
  changed();
}

void AbstractButton::setIconField(util::Ref<Icon>& field, Icon* icon) {
  if (field.get() == icon) {
    return;
  }
  // Unlike changed(), an icon change fires no state event.
  field.reset(icon);
  revalidate();
  repaint();
}

void AbstractButton::changed() {
  // Listeners hear the change before revalidate and repaint are requested.
  fireStateChanged();
  revalidate();
  repaint();
}

}  // namespace ui
