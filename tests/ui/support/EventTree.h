#pragma once
// A small component tree for driving the event dispatcher with synthetic input, with
// recorders that write what each watched component receives into one log.
//
//   root (0, 0, 400, 300)
//   +- form (10, 10, 200, 200)
//   |  +- a (10, 10, 50, 20)        leaves a to e are focusable
//   |  +- b (10, 40, 50, 20)
//   |  +- inner (10, 70, 150, 100)
//   |     +- c (5, 5, 50, 20)
//   |     +- d (5, 35, 50, 20)
//   +- e (250, 10, 50, 20)
//
// Components are found by their names; points by the centre of a named component.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/FocusEvent.h"
#include "ui/toolkit/events/FocusListener.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/events/KeyListener.h"
#include "ui/toolkit/events/MouseListener.h"
#include "ui/toolkit/events/MouseMotionListener.h"
#include "ui/toolkit/events/MouseWheelEvent.h"
#include "ui/toolkit/events/MouseWheelListener.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace test {

// Writes "<name> <kind> ..." for every event it is told of. Mouse lines carry the point and
// click count; focus lines the opposite component's name ("-" for none).
class Recorder : public ui::MouseListener,
                 public ui::MouseMotionListener,
                 public ui::MouseWheelListener,
                 public ui::FocusListener,
                 public ui::KeyListener {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

  // Consume the events of these kinds ("pressed", "keyPressed", ...).
  void consume(std::string const& kind) { consumed_.push_back(kind); }

  void mouseClicked(ui::MouseEvent& e) override { mouse("clicked", e); }
  void mouseEntered(ui::MouseEvent& e) override { mouse("entered", e); }
  void mouseExited(ui::MouseEvent& e) override { mouse("exited", e); }
  void mousePressed(ui::MouseEvent& e) override { mouse("pressed", e); }
  void mouseReleased(ui::MouseEvent& e) override { mouse("released", e); }
  void mouseDragged(ui::MouseEvent& e) override { mouse("dragged", e); }
  void mouseMoved(ui::MouseEvent& e) override { mouse("moved", e); }
  void mouseWheelMoved(ui::MouseWheelEvent& e) override { mouse("wheel", e); }
  void focusGained(ui::FocusEvent& e) override { focus("focusGained", e); }
  void focusLost(ui::FocusEvent& e) override { focus("focusLost", e); }
  void keyPressed(ui::KeyEvent& e) override { key("keyPressed", e); }
  void keyReleased(ui::KeyEvent& e) override { key("keyReleased", e); }
  void keyTyped(ui::KeyEvent& e) override { key("keyTyped", e); }

 private:
  void write(std::string const& kind, std::string const& detail, ui::InputEvent* event) {
    log_.push_back(name_ + " " + kind + detail);
    for (std::string const& consumed : consumed_) {
      if (event != nullptr && consumed == kind) {
        event->consume();
      }
    }
  }
  void mouse(std::string const& kind, ui::MouseEvent& e) {
    write(kind,
          " " + std::to_string(e.getX()) + "," + std::to_string(e.getY()) + " x" +
              std::to_string(e.getClickCount()),
          &e);
  }
  void focus(std::string const& kind, ui::FocusEvent& e) {
    ui::Component* opposite = e.getOppositeComponent();
    write(kind, std::string(" ") + (opposite != nullptr ? opposite->getName() : "-"), nullptr);
  }
  void key(std::string const& kind, ui::KeyEvent& e) {
    write(kind, " " + std::to_string(e.getKeyCode()) + " " + std::to_string(static_cast<int>(e.getKeyChar())),
          &e);
  }

  std::string name_;
  std::vector<std::string>& log_;
  std::vector<std::string> consumed_;
};

class EventTree {
 public:
  EventTree()
      : root_(util::Ref<ui::Container>::adopt(new ui::Container())),
        search_(util::Ref<ui::ComponentSearch>::adopt(new ui::ComponentSearch(root_.get()))) {
    root_->setName("root");
    root_->setLayout(nullptr);
    root_->setBounds(0, 0, 400, 300);
    ui::Container& form = addContainer(*root_, "form", 10, 10, 200, 200);
    addLeaf(form, "a", 10, 10, 50, 20);
    addLeaf(form, "b", 10, 40, 50, 20);
    ui::Container& inner = addContainer(form, "inner", 10, 70, 150, 100);
    addLeaf(inner, "c", 5, 5, 50, 20);
    addLeaf(inner, "d", 5, 35, 50, 20);
    addLeaf(*root_, "e", 250, 10, 50, 20);
  }

  ui::Container& root() { return *root_; }
  ui::EventDispatcher& dispatcher() { return dispatcher_; }
  ui::KeyboardFocusManager& focus() { return dispatcher_.getKeyboardFocusManager(); }
  std::vector<std::string>& log() { return log_; }

  // By name: "a", "inner", ... (every name in the tree is unique).
  ui::Component& find(std::string const& name) {
    auto it = paths_.find(name);
    ui::Component* found = it != paths_.end() ? search_->findComponent(it->second.c_str()) : nullptr;
    if (found == nullptr) {
      throw std::runtime_error("no component named " + name);
    }
    return *found;
  }

  // The centre of the named component, in root coordinates.
  ui::Point centreOf(std::string const& name) {
    ui::Component& c = find(name);
    ui::Point p(c.getWidth() / 2, c.getHeight() / 2);
    for (ui::Component* node = &c; node != root_.get(); node = node->getParent()) {
      p.translate(node->getX(), node->getY());
    }
    return p;
  }

  // Records what the named components receive.
  void watch(std::initializer_list<char const*> names) {
    for (char const* name : names) {
      auto recorder = std::make_unique<Recorder>(name, log_);
      ui::Component& c = find(name);
      c.addMouseListener(recorder.get());
      c.addMouseMotionListener(recorder.get());
      c.addMouseWheelListener(recorder.get());
      c.addFocusListener(recorder.get());
      c.addKeyListener(recorder.get());
      recorders_[name] = std::move(recorder);
    }
  }
  Recorder& recorder(std::string const& name) { return *recorders_.at(name); }

  // Drains the log.
  std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

  bool press(std::string const& name, unsigned int modifiers = ui::EVENT_MODIFIER_BUTTON1,
             unsigned int clicks = 1) {
    return dispatcher_.dispatchMouseEvent(*root_, ui::MOUSE_EVENT_TYPE_PRESSED, 0, modifiers, centreOf(name),
                                          clicks);
  }
  bool release(std::string const& name, unsigned int clicks = 1) {
    return dispatcher_.dispatchMouseEvent(*root_, ui::MOUSE_EVENT_TYPE_RELEASED, 0,
                                          ui::EVENT_MODIFIER_BUTTON1, centreOf(name), clicks);
  }
  bool move(std::string const& name) {
    return dispatcher_.dispatchMouseMotionEvent(*root_, ui::MOUSE_EVENT_TYPE_MOVED, 0, 0, centreOf(name), 0);
  }
  bool drag(std::string const& name) {
    return dispatcher_.dispatchMouseMotionEvent(*root_, ui::MOUSE_EVENT_TYPE_DRAGGED, 0,
                                                ui::EVENT_MODIFIER_BUTTON1, centreOf(name), 0);
  }
  bool key(unsigned int id, int keyCode, char keyChar, unsigned int modifiers = 0) {
    return dispatcher_.dispatchKeyEvent(*root_, id, 0, modifiers, keyCode, keyChar);
  }
  bool pressTab() { return key(ui::KEY_EVENT_TYPE_PRESSED, ui::KeyEvent::KEY_TAB, '\t'); }
  // X11 gives Shift-Tab no character.
  bool pressShiftTab() {
    return key(ui::KEY_EVENT_TYPE_PRESSED, ui::KeyEvent::KEY_TAB, 0, ui::EVENT_MODIFIER_SHIFT);
  }

  // Adds `c` under the named container, at (x, y, width, height) in its coordinates.
  void attach(std::string const& parentName, ui::Component& c, char const* name, int x, int y, int width,
              int height) {
    place(dynamic_cast<ui::Container&>(parentName == "root" ? *root_ : find(parentName)), c, name, x, y,
          width, height);
  }

  char const* focusOwnerName() {
    ui::Component* owner = focus().getFocusOwner();
    return owner != nullptr ? owner->getName() : "-";
  }

 private:
  ui::Container& addContainer(ui::Container& parent, char const* name, int x, int y, int width, int height) {
    auto container = util::Ref<ui::Container>::adopt(new ui::Container());
    container->setLayout(nullptr);
    place(parent, *container, name, x, y, width, height);
    return *container;
  }
  void addLeaf(ui::Container& parent, char const* name, int x, int y, int width, int height) {
    auto leaf = util::Ref<ui::Component>::adopt(new ui::Component());
    leaf->setFocusable(true);
    place(parent, *leaf, name, x, y, width, height);
  }
  void place(ui::Container& parent, ui::Component& c, char const* name, int x, int y, int width, int height) {
    c.setName(name);
    c.setBounds(x, y, width, height);
    parent.add(&c);
    paths_[name] = paths_.count(parent.getName()) != 0 ? paths_[parent.getName()] + "." + name
                                                       : std::string("root.") + name;
  }

  std::vector<std::string> log_;
  util::Ref<ui::Container> root_;
  util::Ref<ui::ComponentSearch> search_;
  std::map<std::string, std::string> paths_;
  ui::EventDispatcher dispatcher_;
  std::map<std::string, std::unique_ptr<Recorder>> recorders_;
};

}  // namespace test
