#pragma once
// The delegate of push and toggle buttons: a face that darkens by 0.2 from top to bottom,
// lighter or darker by the model's state, with the icon and text centred on it by a
// throw-away label. The face colour, icon choice and label set-up are shared with the check
// box and menu item delegates.
//
// Thread contract: user-interface thread only.

#include "ui/color/Color.h"
#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class AbstractButton;
class Icon;
class Label;

class ButtonUi : public ComponentUi {
 public:
  Dimension getMaximumSize(Component const&) const override {
    return Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT);
  }
  Dimension getMinimumSize(Component const& c) const override { return getPreferredSize(c); }
  // The label's preferred size plus the button's insets; (0, 0) for a non-button.
  Dimension getPreferredSize(Component const& c) const override;
  // Centres the button's content and gives it the button background of the look-and-feel.
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;

  // The face: darker while armed or disabled, else brighter while selected, else twice
  // brighter under the pointer when rollover is enabled.
  virtual Color getBackgroundColor(AbstractButton const& button) const;
  virtual Color getForegroundColor(AbstractButton const& button) const { return getTextColor(button); }
  virtual Icon* getIcon(AbstractButton const& button) const { return chooseIcon(button); }
  virtual void paintBackground(Graphics& g, AbstractButton const& button) const;
  virtual void paintText(Graphics& g, AbstractButton const& button) const;

  // The icon for the model's state, first match wins: pressed while armed; while enabled
  // rollover-selected, selected, rollover; while disabled disabled-selected, disabled; else
  // the normal icon (which may be null).
  static Icon* chooseIcon(AbstractButton const& button);
  // The button's foreground while enabled, the look-and-feel's disabled text colour else.
  static Color getTextColor(AbstractButton const& button);
  // Gives `label` the button's text, font, alignments and gap with `icon` and `textColor`
  // on a transparent background. `fillInsets` sizes it to the space inside the button's
  // insets (within its own limits), else to its preferred size.
  static void configureLabel(Label& label, AbstractButton const& button, Color const& textColor, Icon* icon,
                             bool fillInsets);
  // Fills the area inside the border line (the insets less the margin) with a gradient from
  // `face` at its top to 0.2 darker at its bottom.
  static void paintFace(Graphics& g, AbstractButton const& button, Color const& face);
};

}  // namespace ui
