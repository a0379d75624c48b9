#pragma once
// Probes for button and menu tests: a recorder that also keeps the gradients it fills with, a
// root pane that owns panel services and paints with that recorder (so menus can be shown
// and input dispatched without a window), and listeners and icons that record what reaches
// them (the listeners in ListenerProbes.h).

#include <string>
#include <vector>

#include "tests/ui/support/ListenerProbes.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "ui/graphics/Gradient.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/RootPane.h"
#include "util/Ref.h"

namespace test {

// Also keeps the gradient each fillRect was painted with (solid fills keep none).
class GradientRecorder : public MonospaceRecorder {
 public:
  void fillRect(int x, int y, int width, int height) override {
    if (auto const* gradient = dynamic_cast<ui::Gradient const*>(getPaintPattern())) {
      gradients.push_back(*gradient);
    }
    MonospaceRecorder::fillRect(x, y, width, height);
  }

  std::vector<ui::Gradient> gradients;
};

// A root pane with the services a native panel would lend it, 400 x 300. It is no validate
// root, so its repaint manager queues nothing that would hold it (and so its services) alive;
// tests validate it themselves.
class ServedRootPane : public ui::RootPane {
 public:
  ServedRootPane() : global_(util::Ref<ui::Global>::adopt(new ui::Global())) { setBounds(0, 0, 400, 300); }

  ui::Global* getGlobal() const override { return global_.get(); }
  ui::Graphics* getGraphics() const override { return &recorder; }

  mutable GradientRecorder recorder;

 private:
  util::Ref<ui::Global> global_;
};

// A blank icon of a fixed size, told apart by its name.
class NamedIcon : public ui::Icon {
 public:
  NamedIcon(std::string name, int width, int height)
      : name(std::move(name)), width_(width), height_(height) {}

  int getHeight() const override { return height_; }
  int getWidth() const override { return width_; }
  void paint(ui::Graphics&, int, int) override {}

  std::string const name;

 private:
  int width_;
  int height_;
};

}  // namespace test
