#pragma once
// The widget gallery: every widget of the toolkit in a few of its states (enabled, disabled,
// selected, focused, a text field with a selection, an open combo box, a tool tip) in one
// window, in the look-and-feel's colours, so the whole look can be judged at once.

#include "util/Ref.h"

namespace ui {
class ComboBox;
class Component;
class NativePanel;
class TextField;
class ToolTip;
}  // namespace ui

namespace uidemo {

class Gallery {
 public:
  // Size of the gallery in panel units.
  static constexpr int WIDTH = 720;
  static constexpr int HEIGHT = 400;

  // Fills the panel's content pane.
  explicit Gallery(ui::NativePanel& panel);
  ~Gallery();
  Gallery(Gallery const&) = delete;
  Gallery& operator=(Gallery const&) = delete;

  // Opens the states that need the panel on screen: the focused field with its selection,
  // the combo box's list and the tool tip.
  void start();

 private:
  util::Ref<ui::NativePanel> panel_;
  util::Ref<ui::TextField> focusedField_;
  util::Ref<ui::ComboBox> openComboBox_;
  util::Ref<ui::Component> tipped_;
  util::Ref<ui::ToolTip> tip_;
};

}  // namespace uidemo
