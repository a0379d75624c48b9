/*
 * Implements the field's editing behaviour on top of TextComponent and leaves measurement to the
 * installed TextFieldUi, which maps text indexes to x positions and back. Caret moves, mouse drags
 * and text changes all end in setScrollOffset, which clamps the offset. The flag returnPressed_
 * carries state across a Return key's press, typed and release events. The Cut, Copy and Paste
 * items report back to the field through its private ActionListener side.
 */
#include "ui/toolkit/widgets/text/TextField.h"

#include <algorithm>

#include "ui/core/Event.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/FocusEvent.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/widgets/text/TextFieldBorder.h"
#include "ui/toolkit/widgets/text/TextFieldUi.h"

namespace ui {

namespace {

// The padding between the content edges and the text, on each side.
constexpr int kPadding = 2;

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

TextField::TextField() : TextField(nullptr, 10) {}

TextField::TextField(char const* text) : TextField(text, 10) {}

TextField::TextField(char const* text, int columnCount)
    : TextComponent(text),
      contextMenu_(util::Ref<PopupMenu>::adopt(new PopupMenu())),
      columnCount_(columnCount) {
  // The field listens to each item, and actionPerformed routes them.
  cutItem_ = addMenuItem("Cut");
  copyItem_ = addMenuItem("Copy");
  pasteItem_ = addMenuItem("Paste");
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new TextFieldUi());
  setUi(ui.get());
  util::Ref<Border> const border = util::Ref<Border>::adopt(new TextFieldBorder());
  setBorder(border.get());
}

TextField::~TextField() {
  // The delegate may be shared and outlive the field: it must stop blinking it.
  setUi(nullptr);
}

MenuItem* TextField::addMenuItem(char const* text) {
  MenuItem* item = contextMenu_->add(text);
  item->addActionListener(this);
  return item;
}

bool TextField::isActionListener(ActionListener* listener) const {
  for (unsigned int i = 0; i < actionListeners_.getListenerCount(); ++i) {
    if (actionListeners_.getListener(i) == listener) {
      return true;
    }
  }
  return false;
}

int TextField::getColumnWidth() const {
  Graphics* g = getGraphics();
  if (g == nullptr) {
    return 0;
  }
  // Integer division truncates: ten m's 73 units wide give 7.
  return g->getStringBounds(getFont(), "mmmmmmmmmm").getWidth() / 10;
}

void TextField::setEchoChar(char echo) {
  if (echo != echoChar_) {
    echoChar_ = echo;
    repaint();
  }
}

std::string TextField::getShownText() const {
  if (isEchoCharSet()) {
    // One echo per real character, so widths match what is painted.
    return std::string(static_cast<std::size_t>(getTextLength()), echoChar_);
  }
  return getText();
}

void TextField::setHorizontalAlignment(HorizontalAlignment alignment) {
  if (alignment != horizontalAlignment_) {
    horizontalAlignment_ = alignment;
    repaint();
  }
}

TextFieldUi* TextField::getTextFieldUi() const {
  return dynamic_cast<TextFieldUi*>(getUi());
}

void TextField::setScrollOffset(int offset) {
  if (TextFieldUi* ui = getTextFieldUi()) {
    Insets const insets = getInsets();
    int const textWidth = ui->getViewPosition(*this, getTextLength()) - ui->getViewPosition(*this, 0);
    // Text 150 wide, insets of 2, padding 2 per side and a field 100 wide give 58. Text narrower
    // than the content gives 0, so it cannot scroll.
    int const largest = std::max(0, textWidth + insets.left + insets.right + 2 * kPadding - getWidth());
    offset = std::min(offset, largest);
  }
  offset = std::max(0, offset);
  if (offset != scrollOffset_) {
    scrollOffset_ = offset;
    repaint();
  }
}

void TextField::setCaretPosition(int position) {
  TextComponent::setCaretPosition(position);
  TextFieldUi* ui = getTextFieldUi();
  if (ui == nullptr) {
    return;
  }
  Insets const insets = getInsets();
  int const caret = ui->getViewPosition(*this, getCaretPosition());
  int const width = getWidth();
  if (caret < insets.left + kPadding || caret > width - kPadding - insets.right) {
    // Re-centres the caret: in a field 100 wide, a left-aligned caret at 130 shifts by 80, and
    // raising the offset by 80 brings it to 50. Right-aligned text moves the other way with the
    // offset.
    int const shift = caret - width / 2;
    int const offset =
        horizontalAlignment_ == ALIGN_HORIZONTAL_RIGHT ? scrollOffset_ - shift : scrollOffset_ + shift;
    setScrollOffset(std::max(0, offset));
  }
}

void TextField::setText(char const* text) {
  int const offset = scrollOffset_;
  // Restoring the earlier offset clamps it to the new text's width.
  TextComponent::setText(text);
  setScrollOffset(offset);
}

void TextField::actionPerformed(ActionEvent& event) {
  Object* source = event.getSource();
  if (source == cutItem_) {
    cut();
  } else if (source == copyItem_) {
    copy();
  } else if (source == pasteItem_) {
    paste();
  }
}

void TextField::fireActionPerformed() {
  actionListeners_.notify([&](ActionListener* listener) {
    ActionEvent event(this, 0, 0, getText());
    listener->actionPerformed(event);
  });
}

void TextField::processFocusEvent(FocusEvent& event) {
  // Tests the resulting focus, so a focus loss leaves the selection alone.
  if (hasFocus()) {
    selectAll();
  }
  TextComponent::processFocusEvent(event);
}

void TextField::processKeyEvent(KeyEvent& event) {
  unsigned int const id = event.getId();
  // A Return press or release by key code, or a typed carriage return or line feed. Other keys
  // reach the base class unless consumed.
  bool const returnKey = event.getKeyCode() == KeyEvent::KEY_RETURN && id != KEY_EVENT_TYPE_TYPED;
  bool const typedLineEnd = id == KEY_EVENT_TYPE_TYPED && isLineEnd(event.getKeyChar());
  if (!returnKey && !typedLineEnd) {
    if (!event.isConsumed()) {
      TextComponent::processKeyEvent(event);
    }
    return;
  }
  // Consumed and not passed on, so the line end never reaches the base class.
  event.consume();
  // The native layer follows a Return press with a typed character and a release; only
  // one of the three acts.
  bool act = false;
  if (id == KEY_EVENT_TYPE_PRESSED) {
    act = true;
    returnPressed_ = true;
  } else if (typedLineEnd) {
    // Press, typed, release fires once. A typed line end with no press before it fires too.
    act = !returnPressed_;
  }
  if (id == KEY_EVENT_TYPE_RELEASED || typedLineEnd) {
    returnPressed_ = false;
  }
  if (act) {
    fireActionPerformed();
    selectAll();
  }
}

void TextField::processMouseEvent(MouseEvent& event) {
  // Only presses are handled here, and only with a TextFieldUi to map x to an index.
  if (event.getId() != MOUSE_EVENT_TYPE_PRESSED || getTextFieldUi() == nullptr) {
    TextComponent::processMouseEvent(event);
    return;
  }
  event.consume();
  if (event.isPopupTrigger()) {
    // Cut and Copy need a selection; Paste stays as it is.
    cutItem_->setEnabled(hasSelection());
    copyItem_->setEnabled(hasSelection());
    contextMenu_->show(this, event.getX(), event.getY());
    return;
  }
  int const position = getTextFieldUi()->getModelPosition(*this, event.getX());
  if (event.getClickCount() == 2) {
    selectAll();
  } else if (event.isShiftDown()) {
    moveCaretPosition(position);
  } else {
    setCaretPosition(position);
  }
}

void TextField::processMouseMotionEvent(MouseEvent& event) {
  TextFieldUi* ui = getTextFieldUi();
  if (event.getId() != MOUSE_EVENT_TYPE_DRAGGED || ui == nullptr) {
    TextComponent::processMouseMotionEvent(event);
    return;
  }
  int const x = event.getX();
  moveCaretPosition(ui->getModelPosition(*this, x));
  int const width = getWidth();
  // x = -12 gives -12, scrolling a left-aligned field 12 units back; x = 110 in a field 100 wide
  // gives 10; inside the field it gives 0.
  int const overshoot = x <= 0 ? x : (x >= width ? x - width : 0);
  setScrollOffset(horizontalAlignment_ == ALIGN_HORIZONTAL_RIGHT ? scrollOffset_ - overshoot
                                                                 : scrollOffset_ + overshoot);
}

}  // namespace ui
