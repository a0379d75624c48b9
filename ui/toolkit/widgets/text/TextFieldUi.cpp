/*
 * Implements the text field's delegate. Every position calculation goes through prefixWidth, the
 * width of the first characters of the shown text, and textOrigin, where the alignment and scroll
 * offset place index 0. getViewPosition adds the two, getModelPosition walks the prefixes to
 * invert it, and paint uses getViewPosition for the selection, caret and text. One repeating timer
 * drives blink, which repaints the installed components that are still alive and focused and flips
 * the shared caretVisible_ phase.
 */
#include "ui/toolkit/widgets/text/TextFieldUi.h"

#include <algorithm>

#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/text/TextField.h"

namespace ui {

// Holds the delegate weakly in effect: the delegate cancels the timer before it dies, and
// a cancelled timer never runs its task again.
class TextFieldUi::BlinkTask : public TimerTask {
 public:
  explicit BlinkTask(TextFieldUi& ui) : ui_(ui) {}
  void run() override { ui_.blink(); }

 private:
  TextFieldUi& ui_;
};

TextFieldUi::TextFieldUi() {
  util::Ref<TimerTask> const task = util::Ref<TimerTask>::adopt(new BlinkTask(*this));
  timer_ = Timer::create(task.get(), 0.0, 0.5, true);
}

TextFieldUi::~TextFieldUi() = default;

void TextFieldUi::blink() {
  // Entries whose component is gone read as null and are skipped.
  for (auto const& [address, component] : installed_) {
    if (component->get() != nullptr && component->get()->hasFocus()) {
      component->get()->repaint();
    }
  }
  // One phase for every field, toggled after the repaints are requested.
  caretVisible_ = !caretVisible_;
}

Dimension TextFieldUi::getMinimumSize(Component const& c) const {
  Insets const insets = c.getInsets();
  return Dimension(insets.left + insets.right, insets.top + insets.bottom);
}

Dimension TextFieldUi::getPreferredSize(Component const& c) const {
  Insets const insets = c.getInsets();
  auto const* field = dynamic_cast<TextField const*>(&c);
  // Ten columns 7 units wide and insets of 2 give a preferred width of 74; a component that is not
  // a TextField gets only the insets.
  int const textWidth = field != nullptr ? field->getColumnCount() * field->getColumnWidth() : 0;
  int const lineHeight = c.getFontMetrics(*c.getFont()).getHeight();
  return Dimension(insets.left + textWidth + insets.right, insets.top + insets.bottom + lineHeight);
}

void TextFieldUi::installUi(Component& c) {
  c.setBackgroundColor(LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_TEXT_FIELD_BACKGROUND));
  // A reinstalled component keeps its entry, which is pointed at it again.
  auto& entry = installed_[&c];
  if (!entry) {
    entry = std::make_unique<detail::WeakPointer<Component>>();
  }
  entry->reset(&c);
}

void TextFieldUi::uninstallUi(Component& c) {
  installed_.erase(&c);
}

int TextFieldUi::prefixWidth(TextField const& field, std::string const& shown, int count) {
  Graphics* g = field.getGraphics();
  if (g == nullptr || count <= 0) {
    return 0;
  }
  std::string const prefix = shown.substr(0, static_cast<std::size_t>(count));
  return g->getStringBounds(field.getFont(), prefix.c_str()).getWidth();
}

int TextFieldUi::textOrigin(TextField const& field, int textWidth) {
  Insets const insets = field.getInsets();
  int const width = field.getWidth();
  int const scroll = field.getScrollOffset();
  switch (field.getHorizontalAlignment()) {
    case ALIGN_HORIZONTAL_RIGHT:
      // Right: the text end sits at the right padding, and a larger offset moves the text right,
      // showing earlier text.
      return width - insets.right - 2 - textWidth + scroll;
    case ALIGN_HORIZONTAL_CENTER:
      // Centre: a field 100 wide with insets of 2 and text 40 wide leaves 52 free, so index 0 sits
      // at 2 + 2 + 26 = 30.
      return insets.left - scroll + 2 + std::max(0, width - insets.left - insets.right - textWidth - 4) / 2;
    case ALIGN_HORIZONTAL_LEFT:
      break;
  }
  // Left: the left inset plus 2 units of padding, less the scroll offset.
  return insets.left - scroll + 2;
}

int TextFieldUi::getViewPosition(TextField const& field, int index) const {
  std::string const shown = field.getShownText();
  int const length = static_cast<int>(shown.size());
  // Out-of-range indexes map to the nearest end.
  index = std::clamp(index, 0, length);
  return textOrigin(field, prefixWidth(field, shown, length)) + prefixWidth(field, shown, index);
}

int TextFieldUi::getModelPosition(TextField const& field, int x) const {
  if (field.getGraphics() == nullptr) {
    return 0;
  }
  std::string const shown = field.getShownText();
  int const length = static_cast<int>(shown.size());
  int const target = x - textOrigin(field, prefixWidth(field, shown, length));
  int previous = 0;
  for (int k = 1; k <= length; ++k) {
    int const current = prefixWidth(field, shown, k);
    if (target < current) {
      // Picks the nearer boundary, with a tie going left: between boundaries at 14 and 22, x at 17
      // or 18 gives k - 1 and x at 19 gives k.
      return (current - previous) / 2 >= target - previous ? k - 1 : k;
    }
    previous = current;
  }
  // Past the last boundary, the result is the text end.
  return length;
}

void TextFieldUi::paint(Graphics& g, Component const& c) {
  auto const* field = dynamic_cast<TextField const*>(&c);
  if (field == nullptr) {
    return;
  }
  Insets const insets = c.getInsets();
  int const contentHeight = c.getHeight() - insets.top - insets.bottom;
  g.clipRect(insets.left, insets.top, c.getWidth() - insets.left - insets.right, contentHeight);
  // The selection and caret appear only in a focused field, and a selection hides the caret.
  if (c.hasFocus()) {
    if (field->hasSelection()) {
      int const x1 = getViewPosition(*field, field->getSelectionStart());
      int const x2 = getViewPosition(*field, field->getSelectionEnd());
      g.setColor(LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_SELECTION));
      g.fillRect(x1, insets.top, x2 - x1, contentHeight);
    } else if (caretVisible_) {
      bool const smoothing = g.isLineSmoothingEnabled();
      g.setLineSmoothingEnabled(false);
      g.setColor(field->getCaretColor());
      int const caret = getViewPosition(*field, field->getCaretPosition());
      g.drawLine(caret, insets.top + 1, caret, insets.top + contentHeight - 1);
      g.setLineSmoothingEnabled(smoothing);
    }
  }
  std::string const shown = field->getShownText();
  // Empty text returns after the caret is drawn, so an empty focused field still blinks.
  if (shown.empty()) {
    return;
  }
  int const textHeight = g.getStringBounds(shown.c_str()).getHeight();
  g.setColor(c.isEnabled() ? c.getForegroundColor()
                           : LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_DISABLED_TEXT));
  g.drawString(shown.c_str(), getViewPosition(*field, 0), insets.top + (contentHeight - textHeight) / 2);
}

}  // namespace ui
