#pragma once
// A one-line text field: a TextComponent with a horizontal alignment, horizontal scrolling
// that keeps the caret in view, an optional echo character (for passwords: every character
// shows as it), a Cut/Copy/Paste context menu, and action events on Return. Gaining the
// focus selects the whole text.
//
// Return fires the action listeners once per press: on the key press, or on a typed
// carriage return or line feed that no press announced (a synthesized one).
//
// Thread contract: user-interface thread only.

#include "ui/core/Alignment.h"
#include "ui/toolkit/events/ActionListener.h"
#include "ui/toolkit/widgets/text/TextComponent.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class MenuItem;
class PopupMenu;
class TextFieldUi;

class TextField : public TextComponent, private ActionListener {
 public:
  TextField();
  explicit TextField(char const* text);
  TextField(char const* text, int columnCount);
  ~TextField() override;

  void addActionListener(ActionListener* listener) { actionListeners_.addListener(listener); }
  void removeActionListener(ActionListener* listener) { actionListeners_.removeListener(listener); }
  bool isActionListener(ActionListener* listener) const;

  int getColumnCount() const { return columnCount_; }
  // Stores only: the preferred size follows at the next layout.
  void setColumnCount(int count) { columnCount_ = count; }
  // A tenth of the width of ten "m"s in the field's font; 0 without graphics.
  int getColumnWidth() const;
  char getEchoChar() const { return echoChar_; }
  // 0 shows the text itself.
  void setEchoChar(char echo);
  bool isEchoCharSet() const { return echoChar_ != 0; }
  HorizontalAlignment getHorizontalAlignment() const { return horizontalAlignment_; }
  void setHorizontalAlignment(HorizontalAlignment alignment);
  int getScrollOffset() const { return scrollOffset_; }
  // Clamped to [0, the offset that shows the end of the text].
  void setScrollOffset(int offset);
  // The text as painted and measured: the echo characters when one is set.
  std::string getShownText() const;
  // The context menu, owned by the field.
  PopupMenu* getContextMenu() const { return contextMenu_.get(); }

  // Then scrolls so the caret is in view.
  void setCaretPosition(int position) override;
  // Keeps the scroll offset, clamped to the new text.
  void setText(char const* text) override;

 protected:
  void processFocusEvent(FocusEvent& event) override;
  void processKeyEvent(KeyEvent& event) override;
  void processMouseEvent(MouseEvent& event) override;
  void processMouseMotionEvent(MouseEvent& event) override;

 private:
  // The context menu's items.
  void actionPerformed(ActionEvent& event) override;
  void fireActionPerformed();
  // Null while another delegate is installed.
  TextFieldUi* getTextFieldUi() const;
  MenuItem* addMenuItem(char const* text);

  util::ListenerList<ActionListener> actionListeners_;
  util::Ref<PopupMenu> contextMenu_;
  MenuItem* cutItem_ = nullptr;
  MenuItem* copyItem_ = nullptr;
  MenuItem* pasteItem_ = nullptr;
  HorizontalAlignment horizontalAlignment_ = ALIGN_HORIZONTAL_LEFT;
  int columnCount_;
  int scrollOffset_ = 0;
  char echoChar_ = 0;
  // A Return press was acted on; its typed character and release are swallowed.
  bool returnPressed_ = false;
};

}  // namespace ui
