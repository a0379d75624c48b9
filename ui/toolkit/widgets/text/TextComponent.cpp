/*
 * Keeps the text, dot and mark of a one-line editor and applies edits to them. Typed characters,
 * removals, cuts and pastes all go through replaceRange, which rebuilds the string with setText
 * and then puts the caret after the insertion. Selection setters write into whichever of dot and
 * mark currently holds the start or end.
 */
#include "ui/toolkit/widgets/text/TextComponent.h"

#include <algorithm>

#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/windows/Clipboard.h"

namespace ui {

TextComponent::TextComponent(char const* text)
    : text_(text != nullptr ? text : ""),
      caretColor_(LookAndFeel::getLookAndFeel()->getColor(LOOK_AND_FEEL_COLOR_TEXT)) {
  setFocusable(true);
}

TextComponent::~TextComponent() = default;

int TextComponent::clamp(int position) const {
  return std::clamp(position, 0, getTextLength());
}

void TextComponent::copy() {
  if (hasSelection()) {
    Clipboard::setText(getSelectedText().c_str());
  }
}

void TextComponent::cut() {
  if (!hasSelection()) {
    return;
  }
  copy();
  // The caret ends at the selection's start, since nothing is inserted.
  replaceRange(getSelectionStart(), getSelectionEnd(), std::string());
}

std::string TextComponent::getSelectedText() const {
  int const start = getSelectionStart();
  return text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(getSelectionEnd() - start));
}

int TextComponent::getSelectionEnd() const {
  return std::max(dot_, mark_);
}

int TextComponent::getSelectionStart() const {
  return std::min(dot_, mark_);
}

void TextComponent::moveCaretPosition(int position) {
  position = clamp(position);
  if (position != dot_) {
    // Only the dot moves and the mark stays as the anchor: dot 2 and mark 2, then 5, selects [2,
    // 5).
    dot_ = position;
    repaint();
  }
}

void TextComponent::paste() {
  std::string line = Clipboard::getText();
  // Keeps only what comes before the first CR or LF; without one, npos is capped at the size and
  // nothing is erased.
  line.erase(std::min(line.find_first_of("\r\n"), line.size()));
  if (!line.empty()) {
    replaceRange(getSelectionStart(), getSelectionEnd(), line);
  }
}

void TextComponent::replaceRange(int start, int end, std::string const& insert) {
  // Bounds are used unclamped; the callers here pass a selection or a range that removeForKey has
  // checked. "hello" with [1, 3) replaced by "XY" gives "hXYlo" and caret 3.
  std::string const text =
      text_.substr(0, static_cast<std::size_t>(start)) + insert + text_.substr(static_cast<std::size_t>(end));
  setText(text.c_str());
  setCaretPosition(start + static_cast<int>(insert.size()));
}

void TextComponent::select(int start, int end) {
  setSelectionStart(start);
  setSelectionEnd(end);
}

void TextComponent::selectAll() {
  select(0, getTextLength());
}

void TextComponent::setCaretColor(Color const& color) {
  if (!(color == caretColor_)) {
    caretColor_ = color;
    repaint();
  }
}

void TextComponent::setCaretPosition(int position) {
  position = clamp(position);
  if (dot_ != position || mark_ != position) {
    dot_ = position;
    mark_ = position;
    repaint();
  }
}

void TextComponent::setSelectionEnd(int position) {
  // A negative position yields the start, an empty selection. With dot 2 and mark 5 on a text 10
  // long, asking for 7 sets the mark to 7.
  int const end = std::max(getSelectionStart(), std::min(position, getTextLength()));
  if (end != getSelectionEnd()) {
    endHolder() = end;
    repaint();
  }
}

void TextComponent::setSelectionStart(int position) {
  position = clamp(position);
  if (position == getSelectionStart()) {
    return;
  }
  // A start past the end drags the end along: dot 2 and mark 5, then 7, leave dot and mark both at
  // 7.
  int const end = std::max(position, getSelectionEnd());
  // Both references are taken before either write, so the first write cannot change which of dot
  // and mark the second one names.
  int& endValue = endHolder();
  int& startValue = startHolder();
  startValue = position;
  endValue = end;
  repaint();
}

void TextComponent::setText(char const* text) {
  if (text == nullptr) {
    text = "";
  }
  if (text_ == text) {
    return;
  }
  text_ = text;
  setCaretPosition(0);
  repaint();
}

bool TextComponent::removeForKey(bool backwards) {
  int start = getSelectionStart();
  int end = getSelectionEnd();
  if (!hasSelection()) {
    // Backspace removes the character before the dot and Delete the one at it; at 0 or at the end,
    // start falls outside the text and nothing is removed.
    start = backwards ? dot_ - 1 : dot_;
    end = start + 1;
  }
  if (start < 0 || start >= getTextLength()) {
    return false;
  }
  replaceRange(start, end, std::string());
  return true;
}

void TextComponent::processKeyEvent(KeyEvent& event) {
  if (event.getId() == KEY_EVENT_TYPE_TYPED) {
    auto const character = static_cast<unsigned char>(event.getKeyChar());
    // A one-line text takes no control characters; the byte 255 means no character at all.
    if (character >= 32 && character != 127 && event.getKeyChar() != KeyEvent::CHAR_UNDEFINED) {
      replaceRange(getSelectionStart(), getSelectionEnd(), std::string(1, event.getKeyChar()));
      event.consume();
    }
  } else if (event.getId() == KEY_EVENT_TYPE_PRESSED) {
    int const key = event.getKeyCode();
    if (key == KeyEvent::KEY_C && event.isCopy()) {
      copy();
      event.consume();
    } else if (key == KeyEvent::KEY_X && event.isCut()) {
      cut();
      event.consume();
    } else if (key == KeyEvent::KEY_V && event.isPaste()) {
      paste();
      event.consume();
    } else if (key == KeyEvent::KEY_BACKSPACE || key == KeyEvent::KEY_DELETE) {
      if (removeForKey(key == KeyEvent::KEY_BACKSPACE)) {
        event.consume();
      }
    } else if (key == KeyEvent::KEY_LEFT || key == KeyEvent::KEY_RIGHT) {
      // Consumed even when the caret cannot move further, so the arrow never reaches Component's
      // handling.
      event.consume();
      bool const left = key == KeyEvent::KEY_LEFT;
      if (event.isShiftDown()) {
        moveCaretPosition(dot_ + (left ? -1 : 1));
      } else if (hasSelection()) {
        // Without Shift, a selection collapses to its edge on the arrow's side.
        setCaretPosition(left ? getSelectionStart() : getSelectionEnd());
      } else {
        setCaretPosition(dot_ + (left ? -1 : 1));
      }
    }
  }
  // Keys not handled above, and removals with nothing to remove, go on to Component's handling.
  if (!event.isConsumed()) {
    Component::processKeyEvent(event);
  }
}

}  // namespace ui
