/*
 * Tracks registered components by their WeakRef parts and listens to their mouse events. On entry
 * it adds a hidden tip to the layered pane and places it, and a timer task shows it later. Each
 * exit, click or press runs hideToolTip, which cancels the timer, detaches the tip and releases
 * it.
 */
#include "ui/toolkit/widgets/ToolTipManager.h"

#include <algorithm>
#include <cmath>

#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/RootPane.h"

namespace ui {

// Holds its tip, so the tip lives until the timer drops the task.
class ToolTipManager::ShowToolTipTask : public TimerTask {
 public:
  explicit ShowToolTipTask(ToolTip* tip) : tip_(tip) {}

  // A tip without text is never shown.
  void run() override {
    char const* text = tip_->getText();
    if (text != nullptr && text[0] != '\0') {
      tip_->setVisible(true);
    }
  }

 private:
  util::Ref<ToolTip> tip_;
};

ToolTipManager::ToolTipManager() = default;

ToolTipManager::~ToolTipManager() {
  // Iterates over a copy because unregisterComponent erases from components_.
  std::map<util::WeakRef const*, Component*> const components = components_;
  for (auto const& entry : components) {
    unregisterComponent(*entry.second);
  }
  hideToolTip();
}

void ToolTipManager::registerComponent(Component& component) {
  // The key converts to the component's WeakRef part. A second registration fails here and adds no
  // second listener.
  if (!components_.emplace(&component, &component).second) {
    return;
  }
  component.addReferenceListener(this);
  component.addMouseListener(this);
  component.addMouseMotionListener(this);
}

void ToolTipManager::unregisterComponent(Component& component) {
  // The cast picks the same key that registerComponent stored.
  if (components_.erase(static_cast<util::WeakRef const*>(&component)) == 0) {
    return;
  }
  component.removeReferenceListener(this);
  component.removeMouseListener(this);
  component.removeMouseMotionListener(this);
  // A tip that retains this component goes with it.
  if (toolTip_ && toolTip_->getComponent() == &component) {
    hideToolTip();
  }
}

bool ToolTipManager::isRegistered(Component const& component) const {
  return components_.count(&component) > 0;
}

// Only the map entry is dropped. The dying object's listener lists are not touched.
void ToolTipManager::removeReferences(util::WeakRef* ref) {
  // Compared only: the dying object is no longer a Component.
  components_.erase(ref);
}

void ToolTipManager::hideToolTip() {
  // Dropping the timer first keeps a pending show from running after the tip is gone.
  timer_.reset();
  // Out of the field first: leaving the tree unregisters the tip, which lands here again.
  util::Ref<ToolTip> const tip = std::move(toolTip_);
  if (!tip) {
    return;
  }
  if (Container* parent = tip->getParent()) {
    parent->remove(tip.get());
  }
  tip->setVisible(false);
}

void ToolTipManager::mouseEntered(MouseEvent& event) {
  Component* component = event.getComponent();
  // An ancestor receiving the same entry event leaves the current tip in place.
  if (component == nullptr || (toolTip_ && toolTip_->getComponent() == component)) {
    return;
  }
  RootPane* rootPane = component->getRootPane();
  LayeredPane* layeredPane = rootPane ? rootPane->getLayeredPane() : nullptr;
  if (layeredPane == nullptr) {
    return;
  }
  hideToolTip();
  util::Ref<ToolTip> const tip = component->createToolTip();
  // Stays hidden until ShowToolTipTask runs and finds text.
  tip->setVisible(false);
  // The layer is passed by address, so it needs a named local.
  int const layer = TOOL_TIP_LAYER;
  layeredPane->add(tip.get(), 0, &layer);
  placeToolTip(*tip, *component, *rootPane);
  // Set only after hideToolTip, which empties toolTip_.
  toolTip_ = tip;
  timer_ = Timer::create(util::Ref<TimerTask>::adopt(new ShowToolTipTask(tip.get())).get(), 1.0, 0.1, false);
}

void ToolTipManager::mouseExited(MouseEvent&) {
  hideToolTip();
}

void ToolTipManager::mouseClicked(MouseEvent&) {
  hideToolTip();
}

void ToolTipManager::mousePressed(MouseEvent&) {
  hideToolTip();
}

void ToolTipManager::mouseMoved(MouseEvent& event) {
  if (toolTip_ && event.getComponent() != nullptr) {
    // Runs on every move. setText ignores an equal text, so layout happens only when the text
    // changes.
    toolTip_->setText(event.getComponent()->getToolTipText(event));
  }
}

void ToolTipManager::placeToolTip(ToolTip& tip, Component& component, RootPane& rootPane) {
  // A component 75 wide and 20 high gives the point (37, 30).
  Point const below(std::trunc(component.getWidth() / 2.0), component.getHeight() + 10);
  Point p = Utilities::convertPointToAncestor(below, component, &rootPane);
  Dimension const size = tip.getPreferredSize();
  double const width = rootPane.getWidth();
  double const height = rootPane.getHeight();
  // Keeps the tip inside the root pane. In a pane 400 wide, a 100-wide tip at x 350 moves to 300.
  // A tip wider than the pane goes to 0.
  if (p.x + size.width > width) {
    p.x = std::max(width - size.width, 0.0);
  } else if (p.x < 0) {
    p.x = 0;
  }
  if (p.y + size.height > height) {
    p.y = std::max(height - size.height, 0.0);
  } else if (p.y < 0) {
    p.y = 0;
  }
  tip.setLocation(p);
}

}  // namespace ui
