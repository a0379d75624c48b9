#pragma once
// A window onto one larger child, the view. The view position is the point of the view shown
// at the viewport's top-left corner (the view sits at its negation); the extent is the
// viewport's own size; the view size is the view's preferred size. Every change of the
// position, of the view's size, of the extent or of the view itself is told to the change
// listeners (a scroll pane keeps its scroll bars in step that way).
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/ListenerList.h"

namespace ui {

class Viewport : public Container {
 public:
  // Lays out with a ViewportLayout; `view` may be null.
  explicit Viewport(Component* view = nullptr);
  ~Viewport() override;

  using Container::add;
  // The added component replaces the view; the same view again changes nothing.
  void add(Component* component, unsigned int index, void const* constraints) override;
  Insets getInsets() const override { return Insets(0, 0, 0, 0); }
  // `r` in the view's coordinates: moves the view as little as needed to show it, within the
  // view size.
  void scrollRectToVisible(Rectangle const& r) override;

  // The first child; null when there is none.
  Component* getView() const;
  void setView(Component* view);
  // (0, 0) without a view.
  Point getViewPosition() const;
  void setViewPosition(Point const& position);
  // The view's preferred size; (0, 0) without a view.
  Dimension getViewSize() const;
  void setViewSize(Dimension const& size);
  Dimension getExtentSize() const { return getSize(); }
  // Negative sizes become 0.
  void setExtentSize(Dimension const& size);
  // (view position, extent size).
  Rectangle getViewRect() const;

  void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

 private:
  void fireStateChanged();

  util::ListenerList<ChangeListener> changeListeners_;
};

}  // namespace ui
