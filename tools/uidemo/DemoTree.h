#pragma once
// The demonstration component tree: nested panels in each general layout, framed, with a
// block that slides to and fro on transitions, cards that turn over, and a ring on the
// layered pane that follows the pointer.

#include <memory>
#include <vector>

#include "ui/toolkit/events/MouseMotionAdapter.h"
#include "util/Ref.h"

namespace ui {
class Component;
class Container;
class NativePanel;
class Timer;
}  // namespace ui

namespace uidemo {

class DemoTree {
 public:
  // Size of the tree in panel units.
  static constexpr int WIDTH = 480;
  static constexpr int HEIGHT = 320;

  // Fills the panel's content pane and puts the ring on its layered pane.
  explicit DemoTree(ui::NativePanel& panel);
  ~DemoTree();
  DemoTree(DemoTree const&) = delete;
  DemoTree& operator=(DemoTree const&) = delete;

  // Starts the animations; the panel must be on screen, since its services run them.
  void start();

 private:
  class StepTask;

  // Moves the ring next to the pointer, wherever in the content the pointer is.
  class PointerFollower : public ui::MouseMotionAdapter {
   public:
    PointerFollower(ui::Container& layers, ui::Component& ring) : layers_(layers), ring_(ring) {}
    void mouseDragged(ui::MouseEvent& event) override { follow(event); }
    void mouseMoved(ui::MouseEvent& event) override { follow(event); }

   private:
    void follow(ui::MouseEvent& event);

    ui::Container& layers_;
    ui::Component& ring_;
  };

  // Motion events go to the component under the pointer and never climb, so every
  // component of the content reports to the follower.
  void followPointerOver(ui::Component& component);
  // One beat of the animations: the block sets off for the other side, the cards turn.
  void step();

  util::Ref<ui::NativePanel> panel_;
  util::Ref<ui::Component> block_;
  util::Ref<ui::Container> stage_;
  util::Ref<ui::Container> cards_;
  std::unique_ptr<PointerFollower> follower_;
  std::unique_ptr<ui::Timer> timer_;
  bool blockGoesRight_ = true;
};

}  // namespace uidemo
