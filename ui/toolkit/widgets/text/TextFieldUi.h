#pragma once
// The delegate of a TextField: measures the shown text (the echo characters when one is
// set) in the field's font, maps text indexes to x positions and back for the three
// alignments and the scroll offset, paints selection, caret and text, and blinks the caret
// of focused fields every half second. One delegate may serve several fields; they share one
// blink phase.
//
// Thread contract: user-interface thread only; the blink timer runs on that thread's run
// loop. Without a run loop (no user-interface thread) the caret does not blink.

#include <map>
#include <memory>

#include "ui/core/detail/WeakPointer.h"
#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class TextField;
class Timer;

class TextFieldUi : public ComponentUi {
 public:
  TextFieldUi();
  ~TextFieldUi() override;

  Dimension getMaximumSize(Component const&) const override {
    return Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT);
  }
  // The insets alone.
  Dimension getMinimumSize(Component const& c) const override;
  // The insets, the columns and one line of the field's font.
  Dimension getPreferredSize(Component const& c) const override;
  // Gives the component the text-field background and joins it to the blinking fields.
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;
  void uninstallUi(Component& c) override;

  // The text index nearest to x (field coordinates): a click picks the nearer boundary.
  int getModelPosition(TextField const& field, int x) const;
  // Space kept between the content edges and the text.
  Dimension getPaddingSize() const { return Dimension(2, 0); }
  // The x of the boundary before character `index` (clamped to the text).
  int getViewPosition(TextField const& field, int index) const;

 private:
  class BlinkTask;

  // The width of the first `count` characters of the shown text; 0 without graphics.
  static int prefixWidth(TextField const& field, std::string const& shown, int count);
  // What the alignment and scroll offset add to a prefix width to make a view position.
  static int textOrigin(TextField const& field, int textWidth);
  void blink();

  std::map<Component*, std::unique_ptr<detail::WeakPointer<Component>>> installed_;
  std::unique_ptr<Timer> timer_;
  bool caretVisible_ = true;
};

}  // namespace ui
