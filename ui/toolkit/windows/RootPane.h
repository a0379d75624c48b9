#pragma once
// The one child of a native panel (and later of a window): a glass pane over a layered
// pane, which holds the content pane on its lowest layer. Components go into the content
// pane; adding to the root pane itself does nothing. Replacing a pane takes the old one out
// of the tree, so the root pane always shows exactly its three panes.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace ui {

class LayeredPane;

class RootPane : public Container {
 public:
  // The content pane's layer in the layered pane, below everything else.
  static constexpr int CONTENT_LAYER = -30000;

  // A content pane "content" (BorderLayout, no border), an invisible glass pane "glass" and
  // a layered pane "layers", laid out by a RootLayout.
  RootPane();
  ~RootPane() override;

  // Does nothing: components belong in the content pane.
  void add(Component* component, unsigned int index, void const* constraints) override;
  // Forgets the glass or layered pane when it is the child removed.
  void remove(unsigned int index) override;

  using Container::add;
  using Container::remove;

  Container* getContentPane() const { return contentPane_.get(); }
  Component* getGlassPane() const { return glassPane_.get(); }
  LayeredPane* getLayeredPane() const { return layeredPane_.get(); }
  // Each does nothing when the pane is already the one given, and refuses with a warning a
  // pane that is the root pane or holds it; null removes the pane.
  void setContentPane(Container* contentPane);
  void setGlassPane(Component* glassPane);
  void setLayeredPane(LayeredPane* layeredPane);

 private:
  util::Ref<Container> contentPane_;
  util::Ref<Component> glassPane_;
  util::Ref<LayeredPane> layeredPane_;
};

}  // namespace ui
