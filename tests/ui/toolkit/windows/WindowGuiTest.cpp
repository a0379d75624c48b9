// Toolkit windows on the test X server, checked from a second connection as a window
// manager or another client would see them: events, geometry, types, owners, states, and
// the modal runs of dialogs and option panes, ended by a button clicked through XTest, by
// hide() from a timer's task and by the window manager's close message.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/GuiPatience.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/OffscreenGl.h"
#include "tests/ui/support/ProbeTask.h"
#include "ui/core/RunLoop.h"
#include "ui/core/Timer.h"
#include "ui/platform/x11/toolkit/X11Connection.h"
#include "ui/toolkit/events/WindowEvent.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/dialogs/OptionPane.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/Frame.h"
#include "ui/toolkit/windows/NativePanel.h"

// After GoogleTest, whose templates use a name Xlib defines as a macro (None).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using test::kGuiPatience;
using test::make;
using test::ProbeTask;

class Recorder : public ui::WindowListener {
 public:
  void windowActivated(ui::WindowEvent& event) override { record(event); }
  void windowClosed(ui::WindowEvent& event) override { record(event); }
  void windowClosing(ui::WindowEvent& event) override { record(event); }
  void windowDeactivated(ui::WindowEvent& event) override { record(event); }
  void windowDeiconified(ui::WindowEvent& event) override { record(event); }
  void windowIconified(ui::WindowEvent& event) override { record(event); }
  void windowOpened(ui::WindowEvent& event) override { record(event); }

  int count(unsigned int id) const { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }

  std::vector<unsigned int> ids;
  std::vector<ui::Window*> windows;

 private:
  void record(ui::WindowEvent& event) {
    ids.push_back(event.getId());
    windows.push_back(event.getWindow());
  }
};

class WindowGuiTest : public testing::Test {
 protected:
  void SetUp() override {
    // Checks the display and the renderer, and holds a GLX connection for the process.
    probe_ = std::make_unique<test::OffscreenGl>(1, 1);
    ASSERT_TRUE(probe_->ready());
    loop_ = ui::RunLoop::getCurrent();
    ASSERT_NE(loop_, nullptr);
    display_ = XOpenDisplay(nullptr);
    ASSERT_NE(display_, nullptr);
  }

  void TearDown() override {
    if (display_ != nullptr) {
      XCloseDisplay(display_);
    }
  }

  static ::Window xid(ui::Window const& window) {
    return window.getNativeWindow() ? static_cast<::Window>(window.getNativeWindow()->getHandle()) : 0;
  }

  Atom atom(char const* name) const { return XInternAtom(display_, name, False); }

  // Everything the toolkit's connection asked for has been done by the server.
  static void syncToolkit() {
    if (util::Ref<ui::x11::X11Connection> const connection = ui::x11::X11Connection::acquire()) {
      XSync(connection->getDisplay(), False);
    }
  }

  // A 32-bit property as longs (Xlib's form); empty when missing.
  std::vector<long> property(::Window window, char const* name, Atom type) const {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    syncToolkit();
    XSync(display_, False);
    if (XGetWindowProperty(display_, window, atom(name), 0, 64, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
      if (format == 32) {
        auto const* items = reinterpret_cast<long const*>(data);
        values.assign(items, items + count);
      }
      XFree(data);
    }
    return values;
  }

  bool hasState(ui::Window const& window, char const* state) const {
    std::vector<long> const states = property(xid(window), "_NET_WM_STATE", XA_ATOM);
    return std::find(states.begin(), states.end(), static_cast<long>(atom(state))) != states.end();
  }

  bool isViewable(::Window window) const {
    XWindowAttributes attributes;
    syncToolkit();
    return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
  }

  // What a window manager sends for its close button.
  void sendDeleteWindow(::Window window) const {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
  }

  // Whether `window` is still a top-level window (asking a destroyed window for its
  // attributes would be an X error).
  bool exists(::Window window) const {
    syncToolkit();
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    bool const found = std::find(children, children + count, window) != children + count;
    if (children != nullptr) {
      XFree(children);
    }
    return found;
  }

  // The viewable top-level window titled `title`; 0 when there is none.
  ::Window findViewableWindow(char const* title) const {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count && found == 0; ++i) {
      char* name = nullptr;
      if (XFetchName(display_, children[i], &name) != 0 && name != nullptr) {
        if (std::string(name) == title && isViewable(children[i])) {
          found = children[i];
        }
        XFree(name);
      }
    }
    if (children != nullptr) {
      XFree(children);
    }
    return found;
  }

  // Runs `step` every 20 ms inside whatever loop is running until it answers true; after
  // kGuiPatience seconds `giveUp` runs instead, once, so that a modal run always ends.
  struct Driver {
    std::unique_ptr<ui::Timer> steps;
    std::unique_ptr<ui::Timer> deadline;
  };
  Driver drive(std::function<bool()> step, std::function<void()> giveUp) {
    Driver driver;
    auto done = std::make_shared<bool>(false);
    driver.steps = ui::Timer::create(ProbeTask::make([step, done](int) {
                                       if (!*done) {
                                         *done = step();
                                       }
                                     }).get(),
                                     0.02, 0.02, true);
    driver.deadline = ui::Timer::create(ProbeTask::make([giveUp, done](int) {
                                          if (!*done) {
                                            ADD_FAILURE() << "the modal run did not end in time";
                                            *done = true;
                                            giveUp();
                                          }
                                        }).get(),
                                        kGuiPatience);
    return driver;
  }

  std::unique_ptr<test::OffscreenGl> probe_;
  ui::RunLoop* loop_ = nullptr;
  Display* display_ = nullptr;
};

TEST_F(WindowGuiTest, ShowTwiceReportsOpenedOnce) {
  util::Ref<ui::Frame> const frame = make<ui::Frame>();
  Recorder recorder;
  frame->addWindowListener(&recorder);
  EXPECT_FALSE(frame->isShowing());
  frame->show();
  frame->show();
  EXPECT_TRUE(frame->isShowing());
  EXPECT_TRUE(isViewable(xid(*frame)));
  frame->hide();
  EXPECT_FALSE(frame->isShowing());
  frame->show();
  EXPECT_EQ(recorder.count(ui::WINDOW_EVENT_TYPE_OPENED), 1);
  ASSERT_FALSE(recorder.windows.empty());
  EXPECT_EQ(recorder.windows[0], frame.get());
}

TEST_F(WindowGuiTest, BoundsInsetsAndPack) {
  util::Ref<ui::Frame> const frame = make<ui::Frame>();
  // No window manager: no decorations.
  EXPECT_EQ(frame->getInsets(), ui::Insets(0, 0, 0, 0));
  frame->setBounds(120, 80, 300, 200);
  EXPECT_EQ(frame->getBounds(), ui::Rectangle(120, 80, 300, 200));
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned int width = 0;
  unsigned int height = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  syncToolkit();
  XGetGeometry(display_, xid(*frame), &root, &x, &y, &width, &height, &border, &depth);
  EXPECT_EQ(width, 300u);
  EXPECT_EQ(height, 200u);
  EXPECT_EQ(frame->getPanel()->getBounds(), ui::Rectangle(0, 0, 300, 200));

  // A window manager's frame: left 4, right 6, top 20, bottom 2.
  long const extents[4] = {4, 6, 20, 2};
  XChangeProperty(display_, xid(*frame), atom("_NET_FRAME_EXTENTS"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char const*>(extents), 4);
  XSync(display_, False);
  EXPECT_EQ(frame->getInsets(), ui::Insets(20, 4, 2, 6));
  // The frame grows around the same content.
  EXPECT_EQ(frame->getBounds(), ui::Rectangle(116, 60, 310, 222));

  util::Ref<ui::Component> const content = make<ui::Component>();
  content->setPreferredSize(150, 90);
  frame->add(content.get());
  frame->pack();
  EXPECT_EQ(frame->getBounds().getSize(), ui::Dimension(150 + 4 + 6, 90 + 20 + 2));
  syncToolkit();
  XGetGeometry(display_, xid(*frame), &root, &x, &y, &width, &height, &border, &depth);
  EXPECT_EQ(width, 150u);
  EXPECT_EQ(height, 90u);
  EXPECT_EQ(frame->getPanel()->getBounds().getSize(), ui::Dimension(150, 90));
}

TEST_F(WindowGuiTest, AddAppendsToTheContentPaneAndRemoveAllEnds) {
  util::Ref<ui::Frame> const frame = make<ui::Frame>();
  frame->getContentPane()->setLayout(nullptr);
  std::vector<util::Ref<ui::Component>> children;
  for (int i = 0; i < 3; ++i) {
    children.push_back(make<ui::Component>());
    frame->add(children.back().get());
  }
  ui::Container& content = *frame->getContentPane();
  ASSERT_EQ(content.getComponentCount(), 3u);
  for (unsigned int i = 0; i < 3; ++i) {
    EXPECT_EQ(content.getComponent(i), children[i].get());
  }
  // Through the container interface a window's remove reaches its content pane, which
  // never changes the window's own count; the loop must still end.
  static_cast<ui::Container&>(*frame).removeAll();
  EXPECT_EQ(content.getComponentCount(), 2u);
  frame->removeAll();
  EXPECT_EQ(content.getComponentCount(), 0u);
  EXPECT_EQ(frame->getComponentCount(), 1u);
  EXPECT_EQ(ui::Utilities::getWindow(*frame->getContentPane()), frame.get());
}

TEST_F(WindowGuiTest, KindsAnnounceTheirTypes) {
  util::Ref<ui::Frame> const frame = make<ui::Frame>();
  util::Ref<ui::Dialog> const dialog = make<ui::Dialog>();
  util::Ref<ui::Window> const window = make<ui::Window>();
  EXPECT_EQ(property(xid(*frame), "_NET_WM_WINDOW_TYPE", XA_ATOM),
            std::vector<long>{static_cast<long>(atom("_NET_WM_WINDOW_TYPE_NORMAL"))});
  EXPECT_EQ(property(xid(*dialog), "_NET_WM_WINDOW_TYPE", XA_ATOM),
            std::vector<long>{static_cast<long>(atom("_NET_WM_WINDOW_TYPE_DIALOG"))});
  // Flags: decorations given; decorations: none.
  std::vector<long> const motif = property(xid(*window), "_MOTIF_WM_HINTS", atom("_MOTIF_WM_HINTS"));
  ASSERT_EQ(motif.size(), 5u);
  EXPECT_EQ(motif[0], 2);
  EXPECT_EQ(motif[2], 0);
  EXPECT_TRUE(window->isUndecorated());
  EXPECT_FALSE(frame->isUndecorated());
  // A dialog keeps the size it is given.
  dialog->setBounds(10, 10, 240, 120);
  XSizeHints hints = {};
  long supplied = 0;
  syncToolkit();
  ASSERT_NE(XGetWMNormalHints(display_, xid(*dialog), &hints, &supplied), 0);
  EXPECT_TRUE((hints.flags & PMinSize) != 0 && (hints.flags & PMaxSize) != 0);
  EXPECT_EQ(hints.min_width, 240);
  EXPECT_EQ(hints.max_width, 240);
  EXPECT_EQ(hints.min_height, 120);
  EXPECT_EQ(hints.max_height, 120);
  for (ui::Window* w :
       {static_cast<ui::Window*>(frame.get()), static_cast<ui::Window*>(dialog.get()), window.get()}) {
    std::vector<long> const protocols = property(xid(*w), "WM_PROTOCOLS", XA_ATOM);
    EXPECT_EQ(protocols, std::vector<long>{static_cast<long>(atom("WM_DELETE_WINDOW"))});
  }
}

TEST_F(WindowGuiTest, OwnersBecomeTransientFor) {
  util::Ref<ui::Frame> const owner = make<ui::Frame>();
  util::Ref<ui::Dialog> const byWindow =
      util::Ref<ui::Dialog>::adopt(new ui::Dialog(owner.get(), "by window"));
  // A panel owner is found through its view's top-level window.
  util::Ref<ui::Dialog> const byPanel =
      util::Ref<ui::Dialog>::adopt(new ui::Dialog(owner->getPanel(), "by panel"));
  util::Ref<ui::Frame> const alone = make<ui::Frame>();
  for (ui::Window* w : {static_cast<ui::Window*>(byWindow.get()), static_cast<ui::Window*>(byPanel.get())}) {
    ::Window transientFor = 0;
    syncToolkit();
    ASSERT_NE(XGetTransientForHint(display_, xid(*w), &transientFor), 0);
    EXPECT_EQ(transientFor, xid(*owner));
  }
  ::Window transientFor = 0;
  EXPECT_EQ(XGetTransientForHint(display_, xid(*alone), &transientFor), 0);
  EXPECT_STREQ(byPanel->getTitle(), "by panel");
  char* name = nullptr;
  ASSERT_NE(XFetchName(display_, xid(*byPanel), &name), 0);
  EXPECT_STREQ(name, "by panel");
  XFree(name);
}

struct OnTopCase {
  char const* name;
  std::function<util::Ref<ui::Window>()> make;
  int level;
};

class WindowOnTopTest : public WindowGuiTest, public testing::WithParamInterface<OnTopCase> {};

TEST_P(WindowOnTopTest, AlwaysOnTopIsTheAboveState) {
  util::Ref<ui::Window> const window = GetParam().make();
  EXPECT_FALSE(window->isAlwaysOnTop());
  EXPECT_EQ(window->getLevel(), 0);
  EXPECT_FALSE(hasState(*window, "_NET_WM_STATE_ABOVE"));
  window->setAlwaysOnTop(true);
  EXPECT_TRUE(window->isAlwaysOnTop());
  EXPECT_EQ(window->getLevel(), GetParam().level);
  EXPECT_TRUE(hasState(*window, "_NET_WM_STATE_ABOVE"));
  window->setAlwaysOnTop(false);
  EXPECT_FALSE(window->isAlwaysOnTop());
  EXPECT_FALSE(hasState(*window, "_NET_WM_STATE_ABOVE"));

  // Once mapped, the window manager owns the state: the window asks for it at the root.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
  window->show();
  window->setAlwaysOnTop(true);
  syncToolkit();
  XSync(display_, False);
  bool asked = false;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    asked = asked || (event.type == ClientMessage && event.xclient.window == xid(*window) &&
                      event.xclient.message_type == atom("_NET_WM_STATE") && event.xclient.data.l[0] == 1 &&
                      event.xclient.data.l[1] == static_cast<long>(atom("_NET_WM_STATE_ABOVE")));
  }
  EXPECT_TRUE(asked);
  XSelectInput(display_, DefaultRootWindow(display_), NoEventMask);
  // Written again before the next mapping, since a window manager drops a withdrawn
  // window's states.
  window->hide();
  window->show();
  EXPECT_TRUE(hasState(*window, "_NET_WM_STATE_ABOVE"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowOnTopTest,
    testing::Values(OnTopCase{"Window", [] { return make<ui::Window>(); }, 3},
                    OnTopCase{"Frame", [] { return util::Ref<ui::Window>::adopt(new ui::Frame()); }, 3},
                    OnTopCase{"Dialog",
                              [] {
                                return util::Ref<ui::Window>::adopt(
                                    new ui::Dialog(static_cast<ui::Window*>(nullptr), nullptr, false));
                              },
                              8}),
    [](testing::TestParamInfo<OnTopCase> const& info) { return std::string(info.param.name); });

TEST_F(WindowGuiTest, CloseMessageReportsClosingHidesThenClosed) {
  util::Ref<ui::Frame> const frame = make<ui::Frame>();
  Recorder recorder;
  frame->addWindowListener(&recorder);
  frame->show();
  sendDeleteWindow(xid(*frame));
  EXPECT_TRUE(
      loop_->runUntil([&] { return recorder.count(ui::WINDOW_EVENT_TYPE_CLOSED) > 0; }, kGuiPatience));
  std::vector<unsigned int> const expected{ui::WINDOW_EVENT_TYPE_OPENED, ui::WINDOW_EVENT_TYPE_CLOSING,
                                           ui::WINDOW_EVENT_TYPE_CLOSED};
  EXPECT_EQ(recorder.ids, expected);
  EXPECT_FALSE(frame->isShowing());
}

TEST_F(WindowGuiTest, WmStateReportsIconification) {
  util::Ref<ui::Frame> const frame = make<ui::Frame>();
  Recorder recorder;
  frame->addWindowListener(&recorder);
  frame->show();
  // What a window manager writes when it iconifies and restores a window.
  auto const setWmState = [&](long state) {
    long const value[2] = {state, 0};
    XChangeProperty(display_, xid(*frame), atom("WM_STATE"), atom("WM_STATE"), 32, PropModeReplace,
                    reinterpret_cast<unsigned char const*>(value), 2);
    XSync(display_, False);
  };
  setWmState(IconicState);
  EXPECT_TRUE(
      loop_->runUntil([&] { return recorder.count(ui::WINDOW_EVENT_TYPE_ICONIFIED) == 1; }, kGuiPatience));
  EXPECT_FALSE(frame->isShowing());
  setWmState(NormalState);
  EXPECT_TRUE(
      loop_->runUntil([&] { return recorder.count(ui::WINDOW_EVENT_TYPE_DEICONIFIED) == 1; }, kGuiPatience));
  EXPECT_TRUE(frame->isShowing());
  // The same state again is no change.
  setWmState(NormalState);
  loop_->dispatch();
  std::vector<unsigned int> const expected{ui::WINDOW_EVENT_TYPE_OPENED, ui::WINDOW_EVENT_TYPE_ICONIFIED,
                                           ui::WINDOW_EVENT_TYPE_DEICONIFIED};
  EXPECT_EQ(recorder.ids, expected);
}

TEST_F(WindowGuiTest, ListenerMayDisposeAndReleaseOnClosing) {
  ui::Frame* frame = new ui::Frame();
  frame->show();
  struct Disposer : Recorder {
    ui::Frame* frame;
    void windowClosing(ui::WindowEvent&) override {
      frame->dispose();
      util::release(frame);
    }
  } disposer;
  disposer.frame = frame;
  frame->addWindowListener(&disposer);
  ::Window const window = xid(*frame);
  sendDeleteWindow(window);
  // The window goes away with its last reference; nothing is touched afterwards (ASan).
  EXPECT_TRUE(loop_->runUntil([&] { return !exists(window); }, kGuiPatience));
}

TEST_F(WindowGuiTest, ModalDialogFocusEventsAndHideFromATimer) {
  util::Ref<ui::Dialog> const dialog =
      util::Ref<ui::Dialog>::adopt(new ui::Dialog(static_cast<ui::Window*>(nullptr), "modal"));
  Recorder recorder;
  dialog->addWindowListener(&recorder);
  bool modalWhileShown = false;
  Driver const driver = drive(
      [&] {
        if (!isViewable(xid(*dialog))) {
          return false;
        }
        modalWhileShown = dialog->isModalRunning() && hasState(*dialog, "_NET_WM_STATE_MODAL");
        // Without a window manager the focus is given by hand; the window hears it.
        XSetInputFocus(display_, xid(*dialog), RevertToParent, CurrentTime);
        XSync(display_, False);
        if (recorder.count(ui::WINDOW_EVENT_TYPE_ACTIVATED) == 0) {
          return false;
        }
        EXPECT_TRUE(dialog->isFocused());
        dialog->hide();
        return true;
      },
      [&] { dialog->hide(); });
  dialog->show();
  EXPECT_FALSE(dialog->isModalRunning());
  EXPECT_TRUE(modalWhileShown);
  EXPECT_FALSE(dialog->isShowing());
  EXPECT_FALSE(hasState(*dialog, "_NET_WM_STATE_MODAL"));
  // A modal show reports no windowOpened.
  EXPECT_EQ(recorder.count(ui::WINDOW_EVENT_TYPE_OPENED), 0);
  EXPECT_EQ(recorder.count(ui::WINDOW_EVENT_TYPE_ACTIVATED), 1);
}

// Shows `pane` as OptionPane::showConfirmDialog does, so that the test can find its parts.
ui::OptionResult showPane(ui::OptionPane& pane, char const* title) {
  util::Ref<ui::Dialog> const dialog = pane.createDialog(nullptr, title);
  dialog->show();
  return pane.getValue();
}

TEST_F(WindowGuiTest, ConfirmationEndsOnYesClicked) {
  util::Ref<ui::OptionPane> const pane = util::Ref<ui::OptionPane>::adopt(
      new ui::OptionPane("Reset the meter?", ui::MESSAGE_TYPE_QUESTION, ui::OPTION_TYPE_YES_NO));
  ui::Component* yes = test::findNamed(*pane, "yes");
  ASSERT_NE(yes, nullptr);
  Driver const driver = drive(
      [&] {
        ui::Window* dialog = ui::Utilities::getWindow(*yes);
        if (dialog == nullptr || !isViewable(xid(*dialog))) {
          return false;
        }
        ui::Point const centre =
            ui::Utilities::convertPointToScreen(ui::Point(yes->getWidth() / 2, yes->getHeight() / 2), *yes);
        XTestFakeMotionEvent(display_, -1, centre.getX(), centre.getY(), CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XSync(display_, False);
        return true;
      },
      [&] {
        if (ui::Window* dialog = ui::Utilities::getWindow(*yes)) {
          dialog->hide();
        }
      });
  EXPECT_EQ(showPane(*pane, "Confirm by click"), ui::OPTION_RESULT_YES);
}

TEST_F(WindowGuiTest, ConfirmationEndsOnHideFromATimer) {
  util::Ref<ui::OptionPane> const pane = util::Ref<ui::OptionPane>::adopt(
      new ui::OptionPane("Reset the meter?", ui::MESSAGE_TYPE_QUESTION, ui::OPTION_TYPE_YES_NO));
  auto const hide = [&] {
    ui::Window* dialog = ui::Utilities::getWindow(*pane);
    if (dialog == nullptr || !dialog->isShowing()) {
      return false;
    }
    dialog->hide();
    return true;
  };
  Driver const driver = drive(hide, hide);
  EXPECT_EQ(showPane(*pane, "Confirm by hide"), ui::OPTION_RESULT_UNINITIALIZED);
}

TEST_F(WindowGuiTest, ConfirmationEndsOnTheCloseMessage) {
  char const* title = "Confirm by close";
  ::Window closed = 0;
  Driver const driver = drive(
      [&] {
        closed = findViewableWindow(title);
        if (closed == 0) {
          return false;
        }
        sendDeleteWindow(closed);
        return true;
      },
      [&] {
        if (::Window const window = findViewableWindow(title)) {
          sendDeleteWindow(window);
        }
      });
  EXPECT_EQ(ui::OptionPane::showConfirmDialog(nullptr, "Reset the meter?", title, ui::OPTION_TYPE_YES_NO,
                                              ui::MESSAGE_TYPE_QUESTION),
            ui::OPTION_RESULT_UNINITIALIZED);
  EXPECT_NE(closed, 0u);
}

}  // namespace
