// The editor view as a VST 3 host meets it, in-process around the recording plug-in and the
// test editor: attaching into a host window of the test X server, sizes and content scale,
// reopening, and the refusals when the host gives no run loop, a wrong platform or no parent.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/plg/vst3/EditorFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/PanelView.h"

namespace {

using namespace Steinberg;
using test::EditorFixture;
using test::TestViewFactory;

// The X children of `window`.
std::vector<::Window> childrenOf(Display* display, ::Window window) {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  std::vector<::Window> result;
  if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 && children != nullptr) {
    result.assign(children, children + count);
    XFree(children);
  }
  return result;
}

ViewRect sizeOf(IPlugView& view) {
  ViewRect rect(-1, -1, -1, -1);
  EXPECT_EQ(view.getSize(&rect), kResultOk);
  return rect;
}

void expectRect(ViewRect const& rect, int width, int height) {
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, width);
  EXPECT_EQ(rect.bottom, height);
}

TEST(Vst3EffectViewTest, OnlyAnEditorNameOfAPluginWithAViewFactoryGivesAView) {
  auto withEditor = owned(new test::EditorAdapter);
  auto withoutEditor = owned(new plg::Vst3Plugin<test::RecordingPlugin>);
  struct Case {
    plg::Vst3Effect* effect;
    char const* name;
    bool expectView;
  };
  for (Case const& c : std::vector<Case>{{withEditor, "editor", true},
                                         {withEditor, "editor2", true},
                                         {withEditor, "edit", false},
                                         {withEditor, "Editor", false},
                                         {withEditor, nullptr, false},
                                         {withoutEditor, "editor", false}}) {
    SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
    auto view = owned(c.effect->createView(c.name));
    EXPECT_EQ(view != nullptr, c.expectView);
  }
}

TEST_F(EditorFixture, AttachingEmbedsAFreshDocumentInTheParentAndRemovingTakesItOut) {
  Display* display = parent->getDisplay();
  EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
  std::size_t const hostTimers = runLoop->getTimerCount();
  int const documentsBefore = TestViewFactory::documentsMade;

  ASSERT_EQ(attach(), kResultOk);
  ui::Document* document = view->getDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(TestViewFactory::documentsMade, documentsBefore + 1);
  EXPECT_EQ(TestViewFactory::lastType, ui::kPlatformPeerType);
  EXPECT_EQ(TestViewFactory::lastDelegate, effect->getControllerDelegate());
  ui::NativePanel* panel = document->getNativePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->getGlobal(), nullptr);
  EXPECT_EQ(childrenOf(display, parent->getWindow()).size(), 1u);
  // The view's own timer drives the toolkit from the host's loop.
  EXPECT_EQ(runLoop->getTimerCount(), hostTimers + 1);
  runLoop->tick();
  ASSERT_NE(find("pause"), nullptr);
  EXPECT_TRUE(find("pause")->isDisplayable());

  EXPECT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(view->getDocument(), nullptr);
  EXPECT_TRUE(childrenOf(display, parent->getWindow()).empty());
  EXPECT_EQ(runLoop->getTimerCount(), hostTimers);
}

TEST_F(EditorFixture, ReopeningBuildsANewDocument) {
  ASSERT_EQ(attach(), kResultOk);
  find("pause")->setEnabled(false);
  ASSERT_EQ(view->removed(), kResultOk);
  int const documentsBefore = TestViewFactory::documentsMade;

  ASSERT_EQ(attach(), kResultOk);
  EXPECT_EQ(TestViewFactory::documentsMade, documentsBefore + 1);
  ASSERT_NE(find("pause"), nullptr);
  EXPECT_TRUE(find("pause")->isEnabled());
  EXPECT_EQ(childrenOf(parent->getDisplay(), parent->getWindow()).size(), 1u);
}

TEST_F(EditorFixture, ASecondAttachIsRefusedAndTheFirstStays) {
  ASSERT_EQ(attach(), kResultOk);
  ui::Document* first = view->getDocument();
  std::size_t const timers = runLoop->getTimerCount();
  test::LogCapture log;
  EXPECT_EQ(attach(), kResultFalse);
  EXPECT_EQ(log.count("BaseVstView: already open; refused."), 1);
  EXPECT_EQ(view->getDocument(), first);
  EXPECT_EQ(runLoop->getTimerCount(), timers);
}

TEST_F(EditorFixture, ReleasingAnAttachedViewTakesItsWindowAndTimerAway) {
  std::size_t const hostTimers = runLoop->getTimerCount();
  ASSERT_EQ(attach(), kResultOk);
  view->setFrame(nullptr);
  view = nullptr;
  EXPECT_TRUE(childrenOf(parent->getDisplay(), parent->getWindow()).empty());
  EXPECT_EQ(runLoop->getTimerCount(), hostTimers);
}

TEST_F(EditorFixture, SizesComeFromTheDefaultThenThePanelAndTheHostCannotChangeThem) {
  expectRect(sizeOf(*view), TestViewFactory::DEFAULT_WIDTH, TestViewFactory::DEFAULT_HEIGHT);
  ASSERT_EQ(attach(), kResultOk);
  // The host sized its window by the default: it is asked to take the document's size.
  ASSERT_EQ(frame->getResizes().size(), 1u);
  expectRect(frame->getResizes()[0], TestViewFactory::WIDTH, TestViewFactory::HEIGHT);
  expectRect(sizeOf(*view), TestViewFactory::WIDTH, TestViewFactory::HEIGHT);

  ViewRect asked(0, 0, 900, 700);
  struct Case {
    char const* call;
    tresult result;
    tresult expected;
  };
  for (Case const& c :
       std::vector<Case>{{"getSize(null)", view->getSize(nullptr), kResultFalse},
                         {"onSize", view->onSize(&asked), kResultOk},
                         {"canResize", view->canResize(), kResultFalse},
                         {"checkSizeConstraint", view->checkSizeConstraint(&asked), kResultFalse},
                         {"onFocus", view->onFocus(true), kResultOk},
                         {"onWheel", view->onWheel(1.0f), kResultOk}}) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(c.result, c.expected);
  }
  // Neither the host's size nor its constraint check moved the editor.
  expectRect(asked, 900, 700);
  expectRect(sizeOf(*view), TestViewFactory::WIDTH, TestViewFactory::HEIGHT);
}

TEST_F(EditorFixture, ThePanelResizingItselfResizesTheHostWindow) {
  ASSERT_EQ(attach(), kResultOk);
  frame->clear();
  view->getDocument()->getNativePanel()->setBounds(ui::Rectangle(0, 0, 400, 250));
  ASSERT_EQ(frame->getResizes().size(), 1u);
  expectRect(frame->getResizes()[0], 400, 250);
  expectRect(sizeOf(*view), 400, 250);
}

TEST_F(EditorFixture, AContentScaleScalesTheSizesAndBecomesThePanelsBackingScale) {
  EXPECT_EQ(view->setContentScaleFactor(2.0f), kResultTrue);
  expectRect(sizeOf(*view), 2 * TestViewFactory::DEFAULT_WIDTH, 2 * TestViewFactory::DEFAULT_HEIGHT);
  ASSERT_EQ(attach(), kResultOk);
  ui::NativePanel* panel = view->getDocument()->getNativePanel();
  EXPECT_EQ(panel->getBackingScale(), 2.0);
  // Panel units stay: the pixels double.
  EXPECT_EQ(panel->getBounds().width, TestViewFactory::WIDTH);
  EXPECT_EQ(panel->getBackingSize(), ui::Dimension(2 * TestViewFactory::WIDTH, 2 * TestViewFactory::HEIGHT));
  expectRect(sizeOf(*view), 2 * TestViewFactory::WIDTH, 2 * TestViewFactory::HEIGHT);
  ASSERT_FALSE(frame->getResizes().empty());
  expectRect(frame->getResizes().back(), 2 * TestViewFactory::WIDTH, 2 * TestViewFactory::HEIGHT);

  // Changed while open: the host is asked for the new size at once.
  frame->clear();
  EXPECT_EQ(view->setContentScaleFactor(1.5f), kResultTrue);
  EXPECT_EQ(panel->getBackingScale(), 1.5);
  ASSERT_EQ(frame->getResizes().size(), 1u);
  expectRect(frame->getResizes()[0], 480, 300);
}

TEST_F(EditorFixture, AContentScaleThatIsNoScaleIsRefused) {
  ASSERT_EQ(view->setContentScaleFactor(2.0f), kResultTrue);
  for (float factor :
       {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(factor);
    test::LogCapture log;
    EXPECT_EQ(view->setContentScaleFactor(factor), kResultFalse);
    EXPECT_EQ(log.count("is not a content scale; refused."), 1);
    expectRect(sizeOf(*view), 2 * TestViewFactory::DEFAULT_WIDTH, 2 * TestViewFactory::DEFAULT_HEIGHT);
  }
}

TEST_F(EditorFixture, OtherPlatformTypesAreRefusedWithAWarning) {
  for (char const* type : {kPlatformTypeHWND, kPlatformTypeHIView, kPlatformTypeNSView, "x11embedwindowid"}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(view->isPlatformTypeSupported(type), kResultFalse);
    test::LogCapture log;
    EXPECT_EQ(view->attached(reinterpret_cast<void*>(parent->getWindow()), type), kResultFalse);
    EXPECT_EQ(log.count(std::string("Vst3View: invalid native peer type '") + type + "'."), 1);
    EXPECT_EQ(view->getDocument(), nullptr);
  }
}

TEST_F(EditorFixture, ANullParentIsRefusedWithAWarning) {
  std::size_t const hostTimers = runLoop->getTimerCount();
  test::LogCapture log;
  EXPECT_EQ(view->attached(nullptr, kPlatformTypeX11EmbedWindowID), kResultFalse);
  EXPECT_EQ(log.count("BaseVstView: no window specified."), 1);
  EXPECT_EQ(view->getDocument(), nullptr);
  EXPECT_EQ(runLoop->getTimerCount(), hostTimers);
}

// Where the host offers its run loop: on the frame, on the initialize context, or nowhere.
struct RunLoopCase {
  char const* name;
  bool onContext;
  bool onFrame;
  tresult expected;
};

class EditorRunLoopTest : public EditorFixture, public testing::WithParamInterface<RunLoopCase> {
 protected:
  void SetUp() override {
    runLoopOnContext = GetParam().onContext;
    runLoopOnFrame = GetParam().onFrame;
    EditorFixture::SetUp();
  }
};

TEST_P(EditorRunLoopTest, TheEditorOpensOnlyWithARunLoopFromTheHost) {
  test::LogCapture log;
  EXPECT_EQ(attach(), GetParam().expected);
  bool const opened = GetParam().expected == kResultOk;
  EXPECT_EQ(view->getDocument() != nullptr, opened);
  EXPECT_EQ(log.count("Vst3View: host provides no run loop."), opened ? 0 : 1);
  EXPECT_EQ(childrenOf(parent->getDisplay(), parent->getWindow()).size(), opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Hosts, EditorRunLoopTest,
                         testing::Values(RunLoopCase{"frame", false, true, kResultOk},
                                         RunLoopCase{"context", true, false, kResultOk},
                                         RunLoopCase{"none", false, false, kResultFalse}),
                         [](testing::TestParamInfo<RunLoopCase> const& info) { return info.param.name; });

}  // namespace
