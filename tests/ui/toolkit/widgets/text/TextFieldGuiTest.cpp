// Text fields under real input: XTest key and button events from a second connection reach a
// shown panel, and the clipboard is the X server's CLIPBOARD selection, checked against
// another X client. Fields are found by name; the model is checked after each step.
//
//   content (0, 0, 320, 200)
//   +- left   (10, 10, 150, 24)   +- narrow (180, 10, 60, 24)
//   +- right  (10, 50, 150, 24)   +- secret (180, 50, 100, 24)  echo '_' over "abc"
//   +- centre (10, 90, 150, 24)   +- plain  (180, 90, 100, 24)  "___"
//                                 +- open   (180, 130, 100, 24) "abc"

#include <gtest/gtest.h>

// After GoogleTest, whose templates use a name Xlib defines as a macro (None).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/GuiPatience.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"
#include "tests/ui/support/ShownPanel.h"
#include "tests/ui/support/TextSelection.h"
#include "tests/ui/support/XInputCodes.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/KeyboardFocusManager.h"
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/widgets/text/TextFieldUi.h"
#include "ui/toolkit/windows/Clipboard.h"
#include "ui/toolkit/windows/Global.h"

namespace {

using test::make;
using test::Selection;
using test::ShownPanel;
using test::stateOf;
using namespace test::x_input;

// Another program on the same X server: it owns CLIPBOARD with a text of its own (answering
// requests on a thread of its own, as a separate process would) or reads the selection.
class OtherClient {
 public:
  OtherClient() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
      return;
    }
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
    utf8_ = XInternAtom(display_, "UTF8_STRING", False);
    targets_ = XInternAtom(display_, "TARGETS", False);
    property_ = XInternAtom(display_, "OTHER_CLIENT", False);
  }
  ~OtherClient() {
    stopServing();
    if (display_ != nullptr) {
      XDestroyWindow(display_, window_);
      XCloseDisplay(display_);
    }
  }

  bool ready() const { return display_ != nullptr; }
  bool isSelectionOwned() { return XGetSelectionOwner(display_, clipboard_) != None; }

  // Takes the selection with `text` and answers for it until stopServing().
  void own(std::string text) {
    stopServing();
    text_ = std::move(text);
    XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
    XSync(display_, False);
    stop_ = false;
    server_ = std::thread([this] { serve(); });
  }

  void stopServing() {
    if (server_.joinable()) {
      stop_ = true;
      server_.join();
    }
  }

  // Asks for the selection as UTF8_STRING; `pump` keeps the toolkit's loop turning so that
  // the panel's side can answer. Nothing when the GUI patience runs out without an answer.
  template <typename Pump>
  std::optional<std::string> read(Pump pump) {
    stopServing();
    XConvertSelection(display_, clipboard_, utf8_, property_, window_, CurrentTime);
    XFlush(display_);
    auto const deadline = test::guiDeadline();
    XEvent event;
    while (!XCheckTypedWindowEvent(display_, window_, SelectionNotify, &event)) {
      if (std::chrono::steady_clock::now() > deadline) {
        return std::nullopt;
      }
      pump();
      pollfd descriptor = {ConnectionNumber(display_), POLLIN, 0};
      poll(&descriptor, 1, 5);
    }
    if (event.xselection.property == None) {
      return std::nullopt;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, window_, property_, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                       &count, &remaining, &data);
    std::optional<std::string> text;
    if (data != nullptr) {
      text.emplace(reinterpret_cast<char*>(data), count);
      XFree(data);
    }
    return text;
  }

 private:
  void serve() {
    while (!stop_) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == SelectionRequest) {
          answer(event.xselectionrequest);
        }
      }
      pollfd descriptor = {ConnectionNumber(display_), POLLIN, 0};
      poll(&descriptor, 1, 10);
    }
  }

  void answer(XSelectionRequestEvent const& request) {
    XEvent reply = {};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = request.property;
    if (request.target == utf8_ || request.target == XA_STRING) {
      XChangeProperty(display_, request.requestor, request.property, request.target, 8, PropModeReplace,
                      reinterpret_cast<unsigned char const*>(text_.data()), static_cast<int>(text_.size()));
    } else if (request.target == targets_) {
      Atom const offered[] = {targets_, utf8_, XA_STRING};
      XChangeProperty(display_, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<unsigned char const*>(offered), 3);
    } else {
      reply.xselection.property = None;
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
    XFlush(display_);
  }

  Display* display_;
  ::Window window_ = 0;
  Atom clipboard_ = 0;
  Atom utf8_ = 0;
  Atom targets_ = 0;
  Atom property_ = 0;
  std::string text_;
  std::thread server_;
  std::atomic<bool> stop_{false};
};

class TextFieldGuiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shown.ready());
    ASSERT_TRUE(other.ready());
    ui::Container& content = shown.content();
    content.setName("content");
    content.setLayout(nullptr);
    search_ = make<ui::ComponentSearch>(&content);
    addField("left", "abc", 10, 10, 150, ui::ALIGN_HORIZONTAL_LEFT);
    addField("right", "abcdef", 10, 50, 150, ui::ALIGN_HORIZONTAL_RIGHT);
    addField("centre", "abcdef", 10, 90, 150, ui::ALIGN_HORIZONTAL_CENTER);
    addField("narrow", "abcdefghijklmnopqrstuvwxyz", 180, 10, 60, ui::ALIGN_HORIZONTAL_LEFT);
    addField("secret", "abc", 180, 50, 100, ui::ALIGN_HORIZONTAL_LEFT).setEchoChar('_');
    addField("plain", "___", 180, 90, 100, ui::ALIGN_HORIZONTAL_LEFT);
    addField("open", "abc", 180, 130, 100, ui::ALIGN_HORIZONTAL_LEFT);
    ASSERT_TRUE(shown.show());
    shown.window().focus();
  }

  ui::TextField& field(char const* name) {
    ui::Component* found = search_->findComponent((std::string("content.") + name).c_str());
    EXPECT_NE(found, nullptr) << name;
    return dynamic_cast<ui::TextField&>(*found);
  }

  static int viewPosition(ui::TextField const& f, int index) {
    return dynamic_cast<ui::TextFieldUi*>(f.getUi())->getViewPosition(f, index);
  }

  // A click at x in the field's coordinates, half-way down.
  void clickAt(ui::Component& c, int x, unsigned int button = kLeftButton) {
    shown.movePointerTo(c, ui::Point(x - c.getWidth() / 2, 0));
    shown.settle();
    shown.click(button);
    shown.settle();
  }

  // Clicks at the boundary before character `index`.
  void clickBefore(ui::TextField& f, int index) { clickAt(f, viewPosition(f, index)); }

  void tap(unsigned int key, unsigned int modifier = 0) {
    if (modifier != 0) {
      shown.pressKey(modifier, true);
    }
    shown.tapKey(key);
    if (modifier != 0) {
      shown.pressKey(modifier, false);
    }
    shown.settle();
  }

  ui::Component* focusOwner() {
    return shown.panel().getGlobal()->getEventDispatcher()->getKeyboardFocusManager().getFocusOwner();
  }

  // Lets the loop turn, so the panel's clipboard window can answer another client.
  auto pump() {
    return [this] { shown.loop().dispatch(); };
  }

  // The pixels of a component's content area (inside its border), top row first.
  std::vector<test::Pixel> contentPixels(test::Frame const& frame, ui::Component const& c) {
    std::vector<test::Pixel> pixels;
    for (int y = c.getY() + 2; y < c.getY() + c.getHeight() - 2; ++y) {
      for (int x = c.getX() + 2; x < c.getX() + c.getWidth() - 2; ++x) {
        pixels.push_back(frame.at(x, y));
      }
    }
    return pixels;
  }

  ShownPanel shown{320, 200};
  OtherClient other;

 private:
  ui::TextField& addField(char const* name, char const* text, int x, int y, int width,
                          ui::HorizontalAlignment alignment) {
    auto f = make<ui::TextField>(text);
    f->setName(name);
    f->setBounds(x, y, width, 24);
    f->setHorizontalAlignment(alignment);
    shown.content().add(f.get());
    return *f;
  }

  util::Ref<ui::ComponentSearch> search_;
};

TEST_F(TextFieldGuiTest, TypingAndEditingKeysAtTheEdges) {
  ui::TextField& f = field("left");
  clickBefore(f, 3);
  EXPECT_EQ(focusOwner(), &f);
  EXPECT_EQ(stateOf(f), (Selection{"abc", 3, 3, 3}));
  tap(kKeyB);
  tap(kKeyA);
  EXPECT_EQ(stateOf(f), (Selection{"abcba", 5, 5, 5}));
  tap(kKeyA, kKeyShift);
  EXPECT_EQ(stateOf(f), (Selection{"abcbaA", 6, 6, 6}));
  tap(kKeyBackspace);
  EXPECT_EQ(stateOf(f), (Selection{"abcba", 5, 5, 5}));
  tap(kKeyDelete);
  EXPECT_EQ(stateOf(f), (Selection{"abcba", 5, 5, 5}));
  for (int i = 0; i < 6; ++i) {
    tap(kKeyLeft);
  }
  EXPECT_EQ(stateOf(f), (Selection{"abcba", 0, 0, 0}));
  tap(kKeyBackspace);
  EXPECT_EQ(stateOf(f), (Selection{"abcba", 0, 0, 0}));
  tap(kKeyDelete);
  EXPECT_EQ(stateOf(f), (Selection{"bcba", 0, 0, 0}));
  tap(kKeyRight, kKeyShift);
  tap(kKeyRight, kKeyShift);
  EXPECT_EQ(stateOf(f), (Selection{"bcba", 0, 2, 2}));
  tap(kKeyLeft, kKeyShift);
  EXPECT_EQ(stateOf(f), (Selection{"bcba", 0, 1, 1}));
  tap(kKeyX);
  EXPECT_EQ(stateOf(f), (Selection{"xcba", 1, 1, 1}));
}

TEST_F(TextFieldGuiTest, GainingTheFocusByKeyboardSelectsAllAndADoubleClickToo) {
  ui::TextField& f = field("left");
  shown.panel().getGlobal()->getEventDispatcher()->getKeyboardFocusManager().setFocusOwner(&f);
  EXPECT_EQ(stateOf(f), (Selection{"abc", 0, 3, 3}));
  clickBefore(f, 1);
  EXPECT_EQ(stateOf(f), (Selection{"abc", 1, 1, 1}));
  // The second press within the multi-click time and distance counts 2.
  shown.click(kLeftButton);
  shown.settle();
  EXPECT_EQ(stateOf(f), (Selection{"abc", 0, 3, 3}));
}

TEST_F(TextFieldGuiTest, AClickOnABoundaryPutsTheCaretThereForEveryAlignment) {
  for (char const* name : {"left", "right", "centre"}) {
    SCOPED_TRACE(name);
    ui::TextField& f = field(name);
    f.setText("abcdef");
    // Far enough apart that no two clicks in a row count as a double click.
    for (int index : {0, 3, 6, 1, 4, 2, 5}) {
      SCOPED_TRACE(index);
      clickBefore(f, index);
      EXPECT_EQ(stateOf(f), (Selection{"abcdef", index, index, index}));
    }
  }
}

TEST_F(TextFieldGuiTest, ArrowKeysScrollANarrowFieldToKeepTheCaretInView) {
  ui::TextField& f = field("narrow");
  clickAt(f, 3);
  ASSERT_EQ(f.getCaretPosition(), 0);
  int const length = f.getTextLength();
  for (int key : {kKeyRight, kKeyLeft}) {
    for (int step = 0; step < length; ++step) {
      tap(key);
      int const caret = viewPosition(f, f.getCaretPosition());
      SCOPED_TRACE(f.getCaretPosition());
      EXPECT_GE(caret, 2 + 2);
      EXPECT_LE(caret, f.getWidth() - 2 - 2);
    }
    if (key == kKeyRight) {
      EXPECT_EQ(f.getCaretPosition(), length);
      EXPECT_GT(f.getScrollOffset(), 0);
    }
  }
  EXPECT_EQ(f.getScrollOffset(), 0);
}

TEST_F(TextFieldGuiTest, OneReturnFiresTheListenersOnce) {
  ui::TextField& f = field("left");
  test::ActionLog listener;
  f.addActionListener(&listener);
  clickBefore(f, 1);
  tap(kKeyReturn);
  EXPECT_EQ(listener.commands, (std::vector<std::string>{"abc"}));
  EXPECT_EQ(stateOf(f), (Selection{"abc", 0, 3, 3}));
  tap(kKeyReturn);
  EXPECT_EQ(listener.commands.size(), 2u);
}

TEST_F(TextFieldGuiTest, AnEchoCharacterIsWhatTheFieldShows) {
  // The focus (with its ring, selection and caret) away from the fields compared.
  shown.panel().getGlobal()->getEventDispatcher()->getKeyboardFocusManager().setFocusOwner(&field("left"));
  ASSERT_TRUE(shown.waitForFrame());
  test::Frame const frame = shown.readPixels();
  std::vector<test::Pixel> const secret = contentPixels(frame, field("secret"));
  // The field with echo '_' over "abc" shows exactly what a field showing "___" does, and
  // not what one showing "abc" does.
  EXPECT_TRUE(secret == contentPixels(frame, field("plain")));
  EXPECT_FALSE(secret == contentPixels(frame, field("open")));
}

TEST_F(TextFieldGuiTest, CopyAndPasteGoThroughTheServersClipboard) {
  ui::TextField& f = field("left");
  other.own("from elsewhere");
  clickBefore(f, 3);
  tap(kKeyV, kKeyControl);
  EXPECT_EQ(stateOf(f), (Selection{"abcfrom elsewhere", 17, 17, 17}));

  // Select "from" and copy it: the other client reads it from the panel.
  for (int i = 0; i < 14; ++i) {
    tap(kKeyLeft);
  }
  for (int i = 0; i < 4; ++i) {
    tap(kKeyRight, kKeyShift);
  }
  EXPECT_EQ(stateOf(f), (Selection{"abcfrom elsewhere", 3, 7, 7}));
  tap(kKeyC, kKeyControl);
  EXPECT_EQ(other.read(pump()), std::optional<std::string>("from"));

  // Copy without a selection leaves the clipboard alone.
  tap(kKeyRight);
  tap(kKeyC, kKeyControl);
  EXPECT_EQ(other.read(pump()), std::optional<std::string>("from"));

  // Cut removes the selection and offers it.
  tap(kKeyLeft, kKeyShift);
  tap(kKeyX, kKeyControl);
  EXPECT_EQ(stateOf(f), (Selection{"abcfro elsewhere", 6, 6, 6}));
  EXPECT_EQ(other.read(pump()), std::optional<std::string>("m"));
}

TEST_F(TextFieldGuiTest, OnlyTheFirstLineOfTheClipboardIsPasted) {
  ui::TextField& f = field("left");
  other.own("one\ntwo");
  clickBefore(f, 3);
  tap(kKeyV, kKeyControl);
  EXPECT_EQ(stateOf(f), (Selection{"abcone", 6, 6, 6}));
  // A clipboard whose first line is empty pastes nothing, and keeps the selection.
  other.own("\r\nthree");
  tap(kKeyLeft, kKeyShift);
  tap(kKeyV, kKeyControl);
  EXPECT_EQ(stateOf(f), (Selection{"abcone", 5, 6, 5}));
}

TEST_F(TextFieldGuiTest, TheContextMenuCutsCopiesAndPastes) {
  ui::TextField& f = field("left");
  ui::PopupMenu* menu = f.getContextMenu();
  auto item = [&](unsigned int index) -> ui::MenuItem& {
    return dynamic_cast<ui::MenuItem&>(*menu->getComponent(index));
  };
  other.own("zz");
  // Without a selection only Paste is enabled.
  clickBefore(f, 1);
  ASSERT_FALSE(f.hasSelection());
  clickAt(f, viewPosition(f, 1), kRightButton);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_FALSE(item(0).isEnabled());
  EXPECT_FALSE(item(1).isEnabled());
  EXPECT_TRUE(item(2).isEnabled());
  clickAt(item(2), item(2).getWidth() / 2);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(stateOf(f), (Selection{"azzbc", 3, 3, 3}));

  // Copy "zz" through the menu: the other client reads it.
  tap(kKeyLeft, kKeyShift);
  tap(kKeyLeft, kKeyShift);
  clickAt(f, viewPosition(f, 4), kRightButton);
  ASSERT_TRUE(menu->isVisible());
  EXPECT_TRUE(item(0).isEnabled());
  EXPECT_TRUE(item(1).isEnabled());
  clickAt(item(1), item(1).getWidth() / 2);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(stateOf(f), (Selection{"azzbc", 1, 3, 1}));
  EXPECT_EQ(other.read(pump()), std::optional<std::string>("zz"));

  // Cut "azz".
  tap(kKeyLeft, kKeyShift);
  clickAt(f, viewPosition(f, 4), kRightButton);
  clickAt(item(0), item(0).getWidth() / 2);
  EXPECT_EQ(stateOf(f), (Selection{"bc", 0, 0, 0}));
  EXPECT_EQ(other.read(pump()), std::optional<std::string>("azz"));
}

TEST(ClipboardGuiTest, OurTextLastsAsLongAsAPanelIsOpen) {
  OtherClient other;
  ASSERT_TRUE(other.ready());
  {
    ShownPanel shown{40, 40};
    ASSERT_TRUE(shown.ready());
    ASSERT_TRUE(shown.show());
    ui::Clipboard::setText("kept");
    EXPECT_EQ(ui::Clipboard::getText(), "kept");
    EXPECT_EQ(other.read([&] { shown.loop().dispatch(); }), std::optional<std::string>("kept"));
    ui::Clipboard::setText(nullptr);
    EXPECT_EQ(ui::Clipboard::getText(), "");
  }
  // The last panel closed the connection, and the selection went with it.
  EXPECT_FALSE(other.isSelectionOwned());
  EXPECT_EQ(ui::Clipboard::getText(), "");
}

}  // namespace
