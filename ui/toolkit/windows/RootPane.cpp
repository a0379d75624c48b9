/*
 * Builds and keeps the root pane's three panes: the glass pane and the layered pane are its direct
 * children, and the content pane sits in the layered pane at CONTENT_LAYER. Each setter refuses
 * the current pane and any pane that would contain its own future parent, detaches the old pane
 * from where it was added and attaches the new one. setLayeredPane also moves the content pane
 * across, and a content pane set while there is no layered pane waits until one is set.
 */
#include "ui/toolkit/windows/RootPane.h"

#include <string>

#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/RootLayout.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "util/Log.h"

namespace ui {

namespace {

// A pane that holds `place` would hold itself: it is refused before it is retained, since a
// retained pane the tree refused would keep its ancestors alive in a cycle.
bool refusesAncestor(Container const& place, Component const* pane, char const* setter) {
  // isAncestorOrSelf tests whether `pane` is `place` or one of its ancestors; null is never
  // refused, since it only removes a pane.
  if (pane == nullptr || !place.isAncestorOrSelf(pane)) {
    return false;
  }
  std::string const message =
      std::string("RootPane::") + setter + ": a pane cannot hold itself or its ancestors; refused.";
  util::Log::log(util::LOG_LEVEL_WARNING, message.c_str());
  return true;
}

util::Ref<Panel> makePane(char const* name) {
  auto pane = util::Ref<Panel>::adopt(new Panel());
  pane->setName(name);
  pane->setBorder(nullptr);
  return pane;
}

}  // namespace

RootPane::RootPane() {
  setLayout(util::Ref<LayoutManager>::adopt(new RootLayout()).get());
  util::Ref<Panel> const glassPane = makePane("glass");
  glassPane->setVisible(false);
  // The glass pane is added at index 0 and the layered pane is appended after it.
  setGlassPane(glassPane.get());
  setLayeredPane(util::Ref<LayeredPane>::adopt(new LayeredPane()).get());
  util::Ref<Panel> const contentPane = makePane("content");
  contentPane->setLayout(util::Ref<LayoutManager>::adopt(new BorderLayout()).get());
  setContentPane(contentPane.get());
}

RootPane::~RootPane() = default;

void RootPane::add(Component*, unsigned int, void const*) {}

void RootPane::remove(unsigned int index) {
  if (index < getComponentCount()) {
    Component* child = getComponent(index);
    // The member is cleared first, so the getter never answers a pane that is no longer a child;
    // the content pane is not a direct child and is not checked here.
    if (child == glassPane_.get()) {
      glassPane_ = nullptr;
    } else if (child == layeredPane_.get()) {
      layeredPane_ = nullptr;
    }
  }
  Container::remove(index);
}

void RootPane::setContentPane(Container* contentPane) {
  if (contentPane == contentPane_.get() ||
      refusesAncestor(layeredPane_ ? *layeredPane_ : static_cast<Container const&>(*this), contentPane,
                      "setContentPane")) {
    return;
  }
  // The old content pane is taken out only if it still sits in the layered pane, since it may have
  // been moved elsewhere.
  if (contentPane_ && layeredPane_ && contentPane_->getParent() == layeredPane_.get()) {
    layeredPane_->remove(contentPane_.get());
  }
  contentPane_.reset(contentPane);
  if (contentPane_ && layeredPane_) {
    layeredPane_->add(contentPane_.get(), 0, &CONTENT_LAYER);
  }
}

void RootPane::setGlassPane(Component* glassPane) {
  if (glassPane == glassPane_.get() || refusesAncestor(*this, glassPane, "setGlassPane")) {
    return;
  }
  if (glassPane_) {
    Container::remove(glassPane_.get());
  }
  glassPane_.reset(glassPane);
  if (glassPane_) {
    Container::add(glassPane_.get(), 0, nullptr);
  }
}

void RootPane::setLayeredPane(LayeredPane* layeredPane) {
  if (layeredPane == layeredPane_.get() || refusesAncestor(*this, layeredPane, "setLayeredPane")) {
    return;
  }
  if (layeredPane_) {
    if (contentPane_ && contentPane_->getParent() == layeredPane_.get()) {
      layeredPane_->remove(contentPane_.get());
    }
    Container::remove(layeredPane_.get());
  }
  layeredPane_.reset(layeredPane);
  if (layeredPane_) {
    // Appended after the glass pane, which setGlassPane puts at index 0.
    Container::add(layeredPane_.get(), getComponentCount(), nullptr);
    if (contentPane_) {
      layeredPane_->add(contentPane_.get(), 0, &CONTENT_LAYER);
    }
  }
}

}  // namespace ui
