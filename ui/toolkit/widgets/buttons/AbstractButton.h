#pragma once
// The base of push buttons, toggle buttons, check boxes and menu items: it keeps its state
// in a ButtonModel, hears the model's changes and turns them into its own change events and,
// when the model is both pressed and armed, into an action event. Text, icons, alignments,
// margin and gap are read by the painting delegates.
//
// Enabled state lives in the model: the component's own enabled flag is not used.
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>

#include "ui/core/Alignment.h"
#include "ui/core/Insets.h"
#include "ui/toolkit/events/ActionListener.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/buttons/ButtonModel.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class AbstractButton : public ChangeListener, public Component {
 public:
  // Copies `text` (null for none); starts with a model of its own.
  explicit AbstractButton(char const* text = nullptr);
  ~AbstractButton() override;

  // The model's notification: a change event to this button's listeners, an action when the
  // model is pressed and armed, then revalidate and repaint.
  void stateChanged(ChangeEvent& event) override;
  // The model's flag; true without a model.
  bool isEnabled() const override;
  // Sets the model's flag; nothing without a model.
  void setEnabled(bool enabled) override;

  virtual void addActionListener(ActionListener* listener) { actionListeners_.addListener(listener); }
  virtual void removeActionListener(ActionListener* listener) { actionListeners_.removeListener(listener); }
  virtual void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  virtual void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

  // Forwarded to the model: false and null without one.
  virtual char const* getActionCommand() const;
  virtual void setActionCommand(char const* command);
  virtual bool isSelected() const;
  virtual void setSelected(bool selected);

  virtual ButtonModel* getModel() const { return model_.get(); }
  // Leaves the old model, retains and joins the new one (null for none), then fires a state
  // change, revalidates and repaints.
  virtual void setModel(ButtonModel* model);

  // Each setter below stores a changed value, fires a state change, revalidates and repaints;
  // an unchanged value does nothing.
  virtual char const* getText() const { return text_ ? text_->c_str() : nullptr; }
  // Copies the text (null for none).
  virtual void setText(char const* text);
  virtual Insets getMargin() const { return margin_; }
  virtual void setMargin(Insets const& margin);
  virtual HorizontalAlignment getHorizontalAlignment() const { return horizontalAlignment_; }
  virtual void setHorizontalAlignment(HorizontalAlignment alignment);
  // Where the text stands beside the icon.
  virtual HorizontalAlignment getHorizontalTextAlignment() const { return horizontalTextAlignment_; }
  virtual void setHorizontalTextAlignment(HorizontalAlignment alignment);
  virtual VerticalAlignment getVerticalAlignment() const { return verticalAlignment_; }
  virtual void setVerticalAlignment(VerticalAlignment alignment);
  virtual VerticalAlignment getVerticalTextAlignment() const { return verticalTextAlignment_; }
  virtual void setVerticalTextAlignment(VerticalAlignment alignment);
  virtual int getIconTextGap() const { return iconTextGap_; }
  virtual void setIconTextGap(int gap);
  virtual bool isRolloverEnabled() const { return rolloverEnabled_; }
  // Turning rollover off also clears the model's rollover flag.
  virtual void setRolloverEnabled(bool enabled);

  // Icons are retained; a different one revalidates and repaints, without an event.
  virtual Icon* getIcon() const { return icon_.get(); }
  virtual void setIcon(Icon* icon) { setIconField(icon_, icon); }
  virtual Icon* getDisabledIcon() const { return disabledIcon_.get(); }
  virtual void setDisabledIcon(Icon* icon) { setIconField(disabledIcon_, icon); }
  virtual Icon* getDisabledSelectedIcon() const { return disabledSelectedIcon_.get(); }
  virtual void setDisabledSelectedIcon(Icon* icon) { setIconField(disabledSelectedIcon_, icon); }
  virtual Icon* getPressedIcon() const { return pressedIcon_.get(); }
  virtual void setPressedIcon(Icon* icon) { setIconField(pressedIcon_, icon); }
  virtual Icon* getRolloverIcon() const { return rolloverIcon_.get(); }
  virtual void setRolloverIcon(Icon* icon) { setIconField(rolloverIcon_, icon); }
  virtual Icon* getRolloverSelectedIcon() const { return rolloverSelectedIcon_.get(); }
  virtual void setRolloverSelectedIcon(Icon* icon) { setIconField(rolloverSelectedIcon_, icon); }
  virtual Icon* getSelectedIcon() const { return selectedIcon_.get(); }
  virtual void setSelectedIcon(Icon* icon) { setIconField(selectedIcon_, icon); }

 protected:
  // Sends an action event (time 0, no modifiers, the model's command) to every action
  // listener.
  void fireActionPerformed();
  // Sends a change event whose source is this button to its change listeners.
  void fireStateChanged();

 private:
  template <typename T>
  void setProperty(T& field, T const& value);
  void setIconField(util::Ref<Icon>& field, Icon* icon);
  void changed();

  util::ListenerList<ActionListener> actionListeners_;
  util::ListenerList<ChangeListener> changeListeners_;
  util::Ref<ButtonModel> model_;
  util::Ref<Icon> disabledIcon_;
  util::Ref<Icon> disabledSelectedIcon_;
  util::Ref<Icon> icon_;
  util::Ref<Icon> pressedIcon_;
  util::Ref<Icon> rolloverIcon_;
  util::Ref<Icon> rolloverSelectedIcon_;
  util::Ref<Icon> selectedIcon_;
  std::optional<std::string> text_;
  HorizontalAlignment horizontalAlignment_ = ALIGN_HORIZONTAL_RIGHT;
  HorizontalAlignment horizontalTextAlignment_ = ALIGN_HORIZONTAL_RIGHT;
  VerticalAlignment verticalAlignment_ = ALIGN_VERTICAL_CENTER;
  VerticalAlignment verticalTextAlignment_ = ALIGN_VERTICAL_CENTER;
  Insets margin_{3, 3, 3, 3};
  int iconTextGap_ = 4;
  bool rolloverEnabled_ = false;
};

}  // namespace ui
