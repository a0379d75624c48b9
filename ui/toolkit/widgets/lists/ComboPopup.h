#pragma once
// What a combo box's delegate needs of the popup that lists the elements.
//
// Thread contract: user-interface thread only.

namespace ui {

class List;

class ComboPopup {
 public:
  virtual ~ComboPopup() = default;

  virtual List* getList() const = 0;
  // Closes the popup, committing the list's selection to the combo box.
  virtual void hide() = 0;
  virtual bool isVisible() const = 0;
  virtual void show() = 0;
  // The delegate is letting go: stop listening and close.
  virtual void uninstallingUi() = 0;
};

}  // namespace ui
