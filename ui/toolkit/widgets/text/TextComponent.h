#pragma once
// An editable one-line 8-bit text with a caret (dot) and a selection anchor (mark): the
// selection is [min(dot, mark), max(dot, mark)). It handles the editing keys: typed
// characters, Backspace and Delete, Left and Right (with Shift to select), and the
// clipboard commands. Nothing here fires property changes or events.
//
// Known limits: no undo, no word or line movement, no input methods; control characters
// typed at it are not inserted.
//
// Thread contract: user-interface thread only; the clipboard commands may block on the X
// server for up to a second (see Clipboard).

#include <string>

#include "ui/color/Color.h"
#include "ui/toolkit/widgets/Component.h"

namespace ui {

class TextComponent : public Component {
 public:
  // Copies `text`; null is the empty text. The component is focusable.
  explicit TextComponent(char const* text = nullptr);
  ~TextComponent() override;

  // Puts the selected text on the clipboard; without a selection the clipboard keeps what
  // it holds.
  virtual void copy();
  // Copies, then removes the selection; nothing without one.
  virtual void cut();
  virtual Color getCaretColor() const { return caretColor_; }
  virtual int getCaretPosition() const { return dot_; }
  // An owned copy; empty without a selection.
  virtual std::string getSelectedText() const;
  virtual int getSelectionEnd() const;
  virtual int getSelectionStart() const;
  // Owned by the component; never null.
  virtual char const* getText() const { return text_.c_str(); }
  virtual bool hasSelection() const { return dot_ != mark_; }
  // Moves the dot only (extending the selection from the mark), clamped to the text.
  virtual void moveCaretPosition(int position);
  // Replaces the selection (or inserts at the caret) with the clipboard's first line; an
  // empty clipboard or first line changes nothing.
  virtual void paste();
  virtual void select(int start, int end);
  virtual void selectAll();
  virtual void setCaretColor(Color const& color);
  // Moves dot and mark together (no selection), clamped to the text.
  virtual void setCaretPosition(int position);
  // The end stays at or after the start and within the text.
  virtual void setSelectionEnd(int position);
  virtual void setSelectionStart(int position);
  // Null is the empty text. A different text puts the caret at 0; an equal one changes
  // nothing.
  virtual void setText(char const* text);

  int getTextLength() const { return static_cast<int>(text_.size()); }

 protected:
  void processKeyEvent(KeyEvent& event) override;

  // The text with [start, end) replaced by `insert`; the caret goes after the insertion.
  void replaceRange(int start, int end, std::string const& insert);

 private:
  int clamp(int position) const;
  // Dot or mark, whichever holds the selection's end (the dot on a tie) or start.
  int& endHolder() { return dot_ >= mark_ ? dot_ : mark_; }
  int& startHolder() { return dot_ >= mark_ ? mark_ : dot_; }
  // False when there is nothing to remove on that side of the caret.
  bool removeForKey(bool backwards);

  std::string text_;
  Color caretColor_;
  int dot_ = 0;
  int mark_ = 0;
};

}  // namespace ui
