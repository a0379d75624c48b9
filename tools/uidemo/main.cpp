// uidemo: shows the demonstration component tree (or, with --gallery, every widget of the
// toolkit, or a UI document read from FILE.xml with its scripts run) in a native panel inside
// a top-level X window, until the window is closed. With --screenshot it instead waits until a
// few frames have reached the screen, reads the window back from the X server and writes it
// as PNG. Needs an X server (Xvfb will do). A document's scripts print to standard output;
// the log goes to standard error.
//
//   uidemo [--gallery | FILE.xml] [--screenshot FILE.png] [--frames N] [--scale S]

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "tools/uidemo/DemoTree.h"
#include "tools/uidemo/Gallery.h"
#include "ui/core/RunLoop.h"
#include "ui/document/Document.h"
#include "ui/document/XmlReader.h"
#include "ui/graphics/ImageWriterPng.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace {

struct Options {
  std::string screenshot;
  int frames = 5;
  int scale = 1;
  bool gallery = false;
  std::string document;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    bool const hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--gallery") == 0) {
      options.gallery = true;
    } else if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue) {
      options.screenshot = argv[++i];
    } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
      options.frames = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--scale") == 0 && hasValue) {
      options.scale = std::atoi(argv[++i]);
    } else if (argv[i][0] != '-' && options.document.empty()) {
      options.document = argv[i];
    } else {
      return false;
    }
  }
  if (options.gallery && !options.document.empty()) {
    return false;
  }
  return options.frames > 0 && options.scale >= 1 && options.scale <= 4;
}

std::uint32_t lastShownFrame(ui::NativePanel& panel) {
  ui::Global* global = panel.getGlobal();
  return global != nullptr ? global->getRepaintManager()->getLastShownFrameNumber() : 0;
}

// Waits for `frames` more frames on screen, then writes what the window shows.
bool writeScreenshot(ui::RunLoop& loop, ui::NativePanel& panel, ui::x11::X11TopLevelWindow& window,
                     Options const& options) {
  std::uint32_t const target = lastShownFrame(panel) + static_cast<std::uint32_t>(options.frames);
  if (!loop.runUntil([&] { return lastShownFrame(panel) >= target; }, 10.0)) {
    std::fprintf(stderr, "uidemo: no frames reached the screen.\n");
    return false;
  }
  ui::x11::X11TopLevelWindow::Pixels const pixels = window.readPixels();
  if (pixels.rgba.empty() || !ui::ImageWriterPng::writeRgba(options.screenshot.c_str(), pixels.width,
                                                            pixels.height, pixels.rgba.data())) {
    return false;
  }
  std::printf("%s (%d x %d)\n", options.screenshot.c_str(), pixels.width, pixels.height);
  return true;
}

// Shows `Scene` (DemoTree or Gallery) until the window closes, or writes its screenshot.
template <typename Scene>
bool show(ui::RunLoop& loop, Options const& options) {
  std::unique_ptr<ui::x11::X11TopLevelWindow> window = ui::x11::X11TopLevelWindow::create(
      "uidemo", Scene::WIDTH * options.scale, Scene::HEIGHT * options.scale);
  if (!window) {
    std::fprintf(stderr, "uidemo: no window; is DISPLAY set to a running X server?\n");
    return false;
  }
  auto const panel = ui::NativePanel::create();
  panel->setScale(options.scale);
  bool ok = false;
  {
    Scene scene(*panel);
    if (window->setPanel(panel.get())) {
      scene.start();
      if (options.screenshot.empty()) {
        loop.runUntil([&] { return window->isCloseRequested(); }, std::numeric_limits<double>::infinity());
        ok = true;
      } else {
        ok = writeScreenshot(loop, *panel, *window, options);
      }
    }
    window.reset();
  }
  panel->dispose();
  return ok;
}

// Shows the document at options.document, its window at the size its content prefers.
bool showDocument(ui::RunLoop& loop, Options const& options) {
  ui::Document document(ui::kPlatformPeerType);
  ui::NativePanel* panel = document.getNativePanel();
  if (panel == nullptr || !ui::XmlReader(options.document.c_str(), &document).read()) {
    std::fprintf(stderr, "uidemo: cannot read the document %s.\n", options.document.c_str());
    return false;
  }
  ui::Dimension const preferred = panel->getContentPane()->getPreferredSize();
  // A document that leaves its size to its layouts may prefer next to nothing.
  int const width = std::max(static_cast<int>(preferred.width), 200);
  int const height = std::max(static_cast<int>(preferred.height), 120);
  std::unique_ptr<ui::x11::X11TopLevelWindow> window =
      ui::x11::X11TopLevelWindow::create(options.document.c_str(), width * options.scale, height * options.scale);
  if (!window) {
    std::fprintf(stderr, "uidemo: no window; is DISPLAY set to a running X server?\n");
    return false;
  }
  panel->setScale(options.scale);
  bool ok = false;
  if (window->setPanel(panel)) {
    if (options.screenshot.empty()) {
      loop.runUntil([&] { return window->isCloseRequested(); }, std::numeric_limits<double>::infinity());
      ok = true;
    } else {
      ok = writeScreenshot(loop, *panel, *window, options);
    }
  }
  // The window lets go of the panel before the document disposes of it.
  window.reset();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: uidemo [--gallery | FILE.xml] [--screenshot FILE.png] [--frames N] [--scale 1..4]\n");
    return 2;
  }
  ui::RunLoop* loop = ui::RunLoop::getCurrent();
  if (loop == nullptr) {
    std::fprintf(stderr, "uidemo: no run loop.\n");
    return 1;
  }
  bool const ok = !options.document.empty() ? showDocument(*loop, options)
                  : options.gallery         ? show<uidemo::Gallery>(*loop, options)
                                            : show<uidemo::DemoTree>(*loop, options);
  return ok ? 0 : 1;
}
