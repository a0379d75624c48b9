#pragma once
// Helpers for tests of the component tree: a root that stands in for a native panel (it can
// draw, so its subtree is displayable, and it is a validate root), listeners and layouts
// that record what reaches them, construction of bare components and a search by name that
// needs no path.

#include <string>
#include <vector>

#include "ui/graphics/DeferredGraphics.h"
#include "ui/toolkit/events/ComponentEvent.h"
#include "ui/toolkit/events/ComponentListener.h"
#include "ui/toolkit/layouts/LayoutManager.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace test {

class DisplayableRoot : public ui::Container {
 public:
  ui::Graphics* getGraphics() const override { return &graphics_; }
  bool isValidateRoot() const override { return true; }

 private:
  mutable ui::DeferredGraphics graphics_;
};

// A component held by the test; containers take their own references.
template <typename T, typename... Args>
util::Ref<T> make(Args&&... args) {
  return util::Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

// A bare component that asks for (width, height): the content of viewports and scroll panes.
inline util::Ref<ui::Component> viewOf(int width, int height) {
  util::Ref<ui::Component> view = make<ui::Component>();
  view->setPreferredSize(width, height);
  return view;
}

inline util::Ref<ui::Component> makeNamed(char const* name) {
  util::Ref<ui::Component> component = make<ui::Component>();
  component->setName(name);
  return component;
}

// The first component named `name` below (or at) `c`, depth first.
inline ui::Component* findNamed(ui::Component& c, std::string const& name) {
  if (name == c.getName()) {
    return &c;
  }
  if (auto* container = dynamic_cast<ui::Container*>(&c)) {
    for (unsigned int i = 0; i < container->getComponentCount(); ++i) {
      if (ui::Component* found = findNamed(*container->getComponent(i), name)) {
        return found;
      }
    }
  }
  return nullptr;
}

class RecordingComponentListener : public ui::ComponentListener {
 public:
  void componentHidden(ui::ComponentEvent& event) override { record("hidden", event); }
  void componentMoved(ui::ComponentEvent& event) override { record("moved", event); }
  void componentResized(ui::ComponentEvent& event) override { record("resized", event); }
  void componentShown(ui::ComponentEvent& event) override { record("shown", event); }

  std::vector<std::string> calls;

 private:
  void record(char const* what, ui::ComponentEvent& event) {
    calls.push_back(std::string(what) + ":" + event.getComponent()->getName());
  }
};

// Records the layout calls it receives as "add:name", "remove:name" and "layout".
class RecordingLayout : public ui::LayoutManager {
 public:
  void addLayoutComponent(ui::Component& component, void const* constraints) override {
    calls.push_back(std::string("add:") + component.getName() + (constraints ? "+" : ""));
  }
  ui::Dimension getMinimumSize(ui::Container const&) const override { return ui::Dimension(1, 2); }
  ui::Dimension getPreferredSize(ui::Container const&) const override { return ui::Dimension(30, 40); }
  void layoutContainer(ui::Container&) const override { calls.push_back("layout"); }
  void removeLayoutComponent(ui::Component const& component) override {
    calls.push_back(std::string("remove:") + component.getName());
  }

  mutable std::vector<std::string> calls;
};

}  // namespace test
