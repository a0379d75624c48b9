#pragma once
// Shows tool tips for one panel. Every component attached to the panel is registered (by
// Component::addNotify) and heard through its mouse listeners: entering a component puts a
// new, invisible ToolTip for it on layer 300 of the root pane's layered pane, below the
// component's centre and 10 units under its bottom edge, kept inside the root pane, and
// a timer makes it visible one second later when it has text. Leaving, clicking or
// pressing takes it away; moving updates its text.
//
// Mouse events climb from a component to its ancestors, which are registered too: the
// entry that climbs is the one already served, so a tip pending for the same component is
// kept.
//
// Registered components are held weakly; the tip retains its component, and a component
// that leaves the panel takes its tip with it.
//
// Thread contract: user-interface thread only (listeners and the timer run there).

#include <map>
#include <memory>

#include "ui/toolkit/events/MouseListener.h"
#include "ui/toolkit/events/MouseMotionListener.h"
#include "util/Ref.h"
#include "util/ReferenceListener.h"

namespace ui {

class Component;
class RootPane;
class Timer;
class ToolTip;

class ToolTipManager : public MouseListener, public MouseMotionListener, private util::ReferenceListener {
 public:
  // The layer of the layered pane that tips float on.
  static constexpr int TOOL_TIP_LAYER = 300;

  ToolTipManager();
  // Unregisters every component, then takes the current tip away.
  ~ToolTipManager() override;
  ToolTipManager(ToolTipManager const&) = delete;
  ToolTipManager& operator=(ToolTipManager const&) = delete;

  // Adds the manager to the component's mouse and mouse-motion listeners; once only.
  void registerComponent(Component& component);
  // Removes it again, and the component's tip with it; nothing for a component that is
  // not registered.
  void unregisterComponent(Component& component);
  bool isRegistered(Component const& component) const;

  // The tip on screen or waiting to appear; null when none.
  ToolTip* getToolTip() const { return toolTip_.get(); }

  void mouseClicked(MouseEvent& event) override;
  void mouseEntered(MouseEvent& event) override;
  void mouseExited(MouseEvent& event) override;
  void mousePressed(MouseEvent& event) override;
  void mouseReleased(MouseEvent&) override {}

  void mouseDragged(MouseEvent&) override {}
  void mouseMoved(MouseEvent& event) override;

 private:
  class ShowToolTipTask;

  void removeReferences(util::WeakRef* ref) override;
  // Removes the current tip from its parent and lets it go with its timer.
  void hideToolTip();
  static void placeToolTip(ToolTip& tip, Component& component, RootPane& rootPane);

  // Keyed by the components' WeakRef parts, which a dying component reports.
  std::map<util::WeakRef const*, Component*> components_;
  util::Ref<ToolTip> toolTip_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace ui
