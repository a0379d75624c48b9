#pragma once
// A component with children. It retains its children and its layout manager; index 0 is
// the top of the stacking order (hit first, painted last). A new container lays out with a
// FlowLayout.
//
// Thread contract: user-interface thread only.

#include <vector>

#include "ui/toolkit/layouts/LayoutManager.h"
#include "ui/toolkit/widgets/Component.h"
#include "util/Ref.h"

namespace ui {

class Container : public Component {
 public:
  explicit Container(Container* parent = nullptr);
  ~Container() override;

  // The insertion point. A component that is a child of another container is removed
  // from it first; an index past the end, a null component or the container itself (or one
  // of its ancestors) is refused with a warning. `constraints` go to the layout unchanged.
  virtual void add(Component* component, unsigned int index, void const* constraints);
  // Appends. Its own entry rather than an index, so that a container whose children live
  // elsewhere (a window's content pane) appends there whatever its own child count.
  virtual void add(Component* component, void const* constraints) {
    add(component, getComponentCount(), constraints);
  }
  // The deepest visible component under `p`, given in this container's coordinates; the
  // container itself when no child is hit.
  virtual Component* findComponentAt(int x, int y);
  virtual Component const* findComponentAt(int x, int y) const;
  virtual Component* findComponentAt(Point const& p);
  virtual Component const* findComponentAt(Point const& p) const;
  // Null, with a warning, past the end.
  virtual Component* getComponent(unsigned int index) const;
  // The first child, visible or not, whose contains() accepts the point; null when none.
  virtual Component* getComponentAt(int x, int y) const;
  virtual Component* getComponentAt(Point const& p) const;
  virtual unsigned int getComponentCount() const { return static_cast<unsigned int>(children_.size()); }
  virtual LayoutManager* getLayout() const { return layout_.get(); }
  // Refused with a warning past the end.
  virtual void remove(unsigned int index);
  // Moves every child to the new layout without constraints; retains `layout` (null for none).
  virtual void setLayout(LayoutManager* layout);

  void add(Component* component) { add(component, static_cast<void const*>(nullptr)); }
  void add(Component* component, unsigned int index) { add(component, index, nullptr); }
  // Nothing when `component` is not a child.
  void remove(Component* component);
  // The last child goes first.
  void removeAll();
  // The child's index; 0 when it is not a child.
  unsigned int getComponentZOrder(Component const* component) const;
  // Refused with a warning when `component` is not a child; an index past the end moves it
  // to the end.
  void setComponentZOrder(Component* component, unsigned int index);

  void addNotify() override;
  Dimension getMaximumSize() const override;
  Dimension getMinimumSize() const override;
  Dimension getPreferredSize() const override;
  // True exactly when laid out by an AbsoluteLayout.
  bool isValidateRoot() const override;
  void removeNotify() override;
  // Lays out this container when needed, then validates every child.
  void validate() override;
  // Whether `component` is this container or holds it: what it can never hold.
  bool isAncestorOrSelf(Component const* component) const;

 protected:
  void doLayout() override;
  // From the last child to the first, each clipped to its bounds and translated to its origin.
  void paintChildren(Graphics& g) override;

 private:
  // The index of `component` among the children, or the child count when absent.
  unsigned int indexOf(Component const* component) const;

  std::vector<util::Ref<Component>> children_;
  util::Ref<LayoutManager> layout_;
};

}  // namespace ui
