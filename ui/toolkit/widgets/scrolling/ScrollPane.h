#pragma once
// A viewport with two scroll bars, two optional header viewports and four optional corners,
// laid out by a ScrollPaneLayout. The bars follow the viewport (range = view size, value =
// view position, visible amount = extent) and the viewport follows the bars; the row header
// (above the viewport) scrolls with the horizontal value and the column header (to its left)
// with the vertical one. The mouse wheel moves the vertical bar by its unit increment per
// unit scrolled. Any component added that is not one of the pane's parts becomes the
// viewport's view.
//
// Known limits: the constructors accept a view and scroll-bar policies but do not use them
// (documents and scripts rely on that); set them with setViewportView and the policy setters.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/events/AdjustmentListener.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/scrolling/ScrollBar.h"
#include "ui/toolkit/widgets/scrolling/ScrollConstants.h"
#include "ui/toolkit/widgets/scrolling/Viewport.h"
#include "util/Ref.h"

namespace ui {

class ScrollPane : public AdjustmentListener, public ChangeListener, public Container {
 public:
  ScrollPane();
  explicit ScrollPane(Component* view);
  ScrollPane(Component* view, ScrollBarPolicy verticalPolicy);
  ScrollPane(Component* view, ScrollBarPolicy verticalPolicy, ScrollBarPolicy horizontalPolicy);
  ~ScrollPane() override;

  using Container::add;
  using Container::remove;
  // A null component is ignored; one of the pane's parts becomes a child, anything else the
  // viewport's view.
  void add(Component* component, unsigned int index, void const* constraints) override;
  // From either bar: scrolls the viewport and the headers.
  void adjustmentValueChanged(AdjustmentEvent& event) override;
  bool isValidateRoot() const override { return true; }
  // Removing a part clears it.
  void remove(unsigned int index) override;
  // From the viewport: brings the bars in step.
  void stateChanged(ChangeEvent& event) override;

  ScrollBar* getHorizontalScrollBar() const { return horizontalScrollBar_.get(); }
  void setHorizontalScrollBar(ScrollBar* bar);
  ScrollBar* getVerticalScrollBar() const { return verticalScrollBar_.get(); }
  void setVerticalScrollBar(ScrollBar* bar);
  // Null until a view or a viewport is set.
  Viewport* getViewport() const { return viewport_.get(); }
  void setViewport(Viewport* viewport);
  Viewport* getRowHeader() const { return rowHeader_.get(); }
  void setRowHeader(Viewport* header);
  Viewport* getColumnHeader() const { return columnHeader_.get(); }
  void setColumnHeader(Viewport* header);
  // An unknown corner answers null and is refused with a warning.
  Component* getCorner(ScrollPaneCorner corner) const;
  void setCorner(ScrollPaneCorner corner, Component* component);

  ScrollBarPolicy getHorizontalScrollBarPolicy() const { return horizontalPolicy_; }
  void setHorizontalScrollBarPolicy(ScrollBarPolicy policy);
  ScrollBarPolicy getVerticalScrollBarPolicy() const { return verticalPolicy_; }
  void setVerticalScrollBarPolicy(ScrollBarPolicy policy);

  // Shows `view` in the part, creating the part's viewport when there is none.
  void setViewportView(Component* view);
  void setRowHeaderView(Component* view);
  void setColumnHeaderView(Component* view);

 protected:
  void processMouseWheelEvent(MouseWheelEvent& event) override;

 private:
  // Takes `part` out of the children and listeners in place of the old one.
  template <typename T>
  void replacePart(util::Ref<T>& slot, T* part, ScrollPaneLayoutLocation location);
  void setHeaderView(util::Ref<Viewport>& slot, Component* view, ScrollPaneLayoutLocation location);
  void listen(Component* part, bool on);
  bool isPart(Component const* component) const;
  void synchronizeScrollBars();

  util::Ref<ScrollBar> horizontalScrollBar_;
  util::Ref<ScrollBar> verticalScrollBar_;
  util::Ref<Viewport> columnHeader_;
  util::Ref<Viewport> viewport_;
  util::Ref<Viewport> rowHeader_;
  util::Ref<Component> corners_[SCROLL_PANE_CORNER__count];
  ScrollBarPolicy horizontalPolicy_ = SCROLL_BAR_POLICY_AS_NEEDED;
  ScrollBarPolicy verticalPolicy_ = SCROLL_BAR_POLICY_AS_NEEDED;
  // Set while the bars are brought in step, so that their own adjustment events do not
  // scroll the viewport with half-updated values.
  bool synchronizing_ = false;
};

}  // namespace ui
