#pragma once
// The combo box's delegate: sizes and paints the face (gradient, the current value through
// the renderer, a downward arrow), owns the popup list and the renderer that shows a tick
// beside the current element, opens the popup on a press, and takes the keys the combo box
// answers while it has the focus (see ComboBox.h). One delegate serves one combo box.
//
// Thread contract: user-interface thread only.

#include "ui/color/Color.h"
#include "ui/core/detail/WeakPointer.h"
#include "ui/toolkit/events/KeyListener.h"
#include "ui/toolkit/events/MouseAdapter.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/lists/ListCellRenderer.h"
#include "util/Ref.h"

namespace ui {

class BasicComboPopup;
class ComboBox;
class Label;

class ComboBoxUi : public ComponentUi, private MouseAdapter, private KeyListener {
 public:
  // The size-8 tick beside the current element, drawn in its colour with 2-unit lines.
  class CheckMarkIcon : public Icon {
   public:
    Color getColor() const { return color_; }
    void setColor(Color const& color) { color_ = color; }
    int getHeight() const override { return kSize; }
    int getWidth() const override { return kSize; }
    void paint(Graphics& g, int x, int y) override;

   private:
    static constexpr int kSize = 8;
    Color color_{0.0F, 0.0F, 0.0F, 1.0F};
  };

  // A size-8 downward triangle in the current colour.
  class ArrowIcon : public Icon {
   public:
    int getHeight() const override { return kSize; }
    int getWidth() const override { return kSize; }
    void paint(Graphics& g, int x, int y) override;

   private:
    static constexpr int kSize = 8;
  };

  // One label, reused for every row: the element's text with a tick that only the combo
  // box's current element shows (the value shown in the closed combo box has no tick).
  class CellRenderer : public ListCellRenderer {
   public:
    explicit CellRenderer(ComboBox* comboBox);
    ~CellRenderer() override;
    // The one label, set up for `value`.
    util::Ref<Component> createListCellRendererComponent(List* list, Object* value, int index,
                                                         bool isSelected, bool hasFocus) override;

   private:
    // As a component (see BasicComboPopup::comboBox_).
    detail::WeakPointer<Component> comboBox_;
    util::Ref<Label> label_;
    util::Ref<CheckMarkIcon> checkMark_;
  };

  ComboBoxUi();
  ~ComboBoxUi() override;

  Dimension getMaximumSize(Component const& c) const override;
  Dimension getPreferredSize(Component const& c) const override;
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;
  void uninstallUi(Component& c) override;

  bool isFocusTraversable(ComboBox&) const { return false; }
  bool isPopupVisible(ComboBox const& comboBox) const;
  void setPopupVisible(ComboBox& comboBox, bool visible);

  BasicComboPopup* getPopup() const { return popup_.get(); }

 private:
  void mousePressed(MouseEvent& event) override;
  void keyPressed(KeyEvent& event) override;
  void keyReleased(KeyEvent&) override {}
  void keyTyped(KeyEvent& event) override;

  // The size of the largest value the face may show.
  Dimension getDisplaySize(ComboBox const& comboBox) const;
  // Moves the open popup's highlighted row by `step`, within the list.
  void moveListSelection(int step);

  ComboBox* comboBox_ = nullptr;
  util::Ref<BasicComboPopup> popup_;
  util::Ref<CellRenderer> renderer_;
  util::Ref<ArrowIcon> arrowIcon_;
};

}  // namespace ui
