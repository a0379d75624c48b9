#pragma once
// The list's default renderer: a new label per row showing the value's text in the list's
// font and colours (the selection colours for selected rows). The focus flag is not used.
//
// Thread contract: user-interface thread only.

#include "ui/core/Alignment.h"
#include "ui/core/detail/WeakPointer.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/lists/ListCellRenderer.h"

namespace ui {

class DefaultListCellRenderer : public ListCellRenderer {
 public:
  // A label that measures with the graphics (and so the device scale) of the component it
  // renders for (a list, a combo box) while it is in no tree of its own. That component is
  // remembered weakly: a combo box keeps its renderer's label for its whole life.
  class CellLabel : public Label {
   public:
    explicit CellLabel(Component* measuredBy);
    Graphics* getGraphics() const override;

   private:
    detail::WeakPointer<Component> measuredBy_;
  };

  util::Ref<Component> createListCellRendererComponent(List* list, Object* value, int index, bool isSelected,
                                                       bool hasFocus) override;

  HorizontalAlignment getHorizontalAlignment() const { return horizontalAlignment_; }
  void setHorizontalAlignment(HorizontalAlignment alignment) { horizontalAlignment_ = alignment; }

 private:
  HorizontalAlignment horizontalAlignment_ = ALIGN_HORIZONTAL_CENTER;
};

}  // namespace ui
