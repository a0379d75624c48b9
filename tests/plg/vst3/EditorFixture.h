#pragma once
// An initialised VST 3 adapter around RecordingPlugin with the test editor (TestViewFactory),
// a host window on the test X server to attach its views to, a frame that offers the host's
// run loop, and one editor view made by createView("editor"). A test may set the flags
// before SetUp to take the run loop away from the initialize context or the frame.
//
// Needs Xvfb with Mesa's llvmpipe; without an X server the test fails, it never skips.

#include <gtest/gtest.h>

#include <memory>

#include "plg/vst3/Vst3Plugin.h"
#include "plg/vst3/Vst3View.h"
#include "tests/plg/vst3/RecordingPlugin.h"
#include "tests/plg/vst3/TestViewFactory.h"
#include "tests/ui/support/XServerConnection.h"
#include "tools/vst3host/HostContext.h"
#include "tools/vst3host/HostRunLoop.h"
#include "tools/vst3host/PlugFrame.h"
#include "ui/document/Document.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"

namespace test {

// The recording plug-in with the test editor.
using EditorAdapter = plg::Vst3Plugin<RecordingPlugin, TestViewFactory>;

class EditorFixture : public testing::Test {
 protected:
  using Adapter = EditorAdapter;

  void SetUp() override {
    ASSERT_TRUE(holdXServerConnection());
    runLoop = Steinberg::owned(new vst3host::HostRunLoop);
    host = std::make_unique<vst3host::HostContext>(runLoopOnContext ? runLoop.get() : nullptr);
    effect = Steinberg::owned(new Adapter);
    ASSERT_EQ(effect->initialize(host.get()), Steinberg::kResultOk);
    frame = Steinberg::owned(new vst3host::PlugFrame(runLoopOnFrame ? runLoop.get() : nullptr));
    parent = ui::x11::X11TopLevelWindow::create("host", 800, 600);
    ASSERT_NE(parent, nullptr);
    view = Steinberg::owned(static_cast<plg::Vst3View*>(effect->createView("editor")));
    ASSERT_NE(view, nullptr);
    view->setFrame(frame);
  }

  void TearDown() override {
    if (view) {
      view->removed();
      view->setFrame(nullptr);
    }
    view = nullptr;
    parent.reset();
    if (effect) {
      effect->terminate();
    }
  }

  Steinberg::tresult attach() {
    return view->attached(reinterpret_cast<void*>(parent->getWindow()),
                          Steinberg::kPlatformTypeX11EmbedWindowID);
  }

  // The open document's component of that name; null while closed.
  template <typename T = ui::Component>
  T* find(char const* name) const {
    ui::Document* document = view->getDocument();
    return document != nullptr ? dynamic_cast<T*>(document->getComponentByName(name)) : nullptr;
  }

  bool runLoopOnContext = true;
  bool runLoopOnFrame = true;
  Steinberg::IPtr<vst3host::HostRunLoop> runLoop;
  // The SDK's host application does not count references.
  std::unique_ptr<vst3host::HostContext> host;
  Steinberg::IPtr<Adapter> effect;
  Steinberg::IPtr<vst3host::PlugFrame> frame;
  std::unique_ptr<ui::x11::X11TopLevelWindow> parent;
  Steinberg::IPtr<plg::Vst3View> view;
};

}  // namespace test
