// A document's script side: its globals, bindGlobal, the actions, listeners and timers it
// makes for scripts, events that die with their call, scripts that see only what was built
// before them, document windows with documents of their own, and the order of destruction.
// Panels and windows are made without showing them, so no X server is needed.

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/document/DocumentFiles.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/SteppedClock.h"
#include "tests/util/TempDir.h"
#include "ui/core/Timer.h"
#include "ui/document/Document.h"
#include "ui/document/DocumentWindowT.h"
#include "ui/document/XmlReader.h"
#include "ui/script/ScriptState.h"
#include "ui/toolkit/events/AbstractAction.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/events/FocusEvent.h"
#include "ui/toolkit/events/FocusListener.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/events/MouseListener.h"
#include "ui/toolkit/events/MouseMotionListener.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/Frame.h"

namespace {

// A global of the document's state as text: strings and numbers as Lua prints them, "true",
// "false", or the type name of any other value ("nil", "table").
std::string global(ui::Document& document, char const* name) {
  // Requires a document that has a script state. The value is pushed, converted and then popped,
  // which leaves the Lua stack as it was, so repeated calls do not grow it.
  lua_State* state = document.getState()->getLuaState();
  lua_getglobal(state, name);
  std::string value;
  switch (lua_type(state, -1)) {
    case LUA_TSTRING:
    case LUA_TNUMBER:
      // For a number, lua_tostring converts the stack slot in place. That is harmless here because
      // the copy is popped right after and the global itself is untouched.
      value = lua_tostring(state, -1);
      break;
    case LUA_TBOOLEAN:
      value = lua_toboolean(state, -1) ? "true" : "false";
      break;
    default:
      // A global that was never set yields "nil", which is how the tests check that a name did not
      // reach a state.
      value = lua_typename(state, lua_type(state, -1));
      break;
  }
  lua_pop(state, 1);
  return value;
}

std::unique_ptr<ui::Document> makeDocument() {
  return std::make_unique<ui::Document>(ui::kPlatformPeerType);
}

TEST(DocumentScriptTest, DocumentAndPanelAreBoundAsTheirClasses) {
  auto document = makeDocument();
  ASSERT_TRUE(
      document->runScript("documentType = kova_type(document)\n"
                          "panelType = kova_type(panel)\n"
                          "samePanel = kova_equals(panel, document:getNativePanel())\n"));
  // kova_type reports the C++ pointer type of a bound value as a readable string, which is what
  // these expectations compare against.
  EXPECT_EQ(global(*document, "documentType"), "ui::Document *");
  EXPECT_EQ(global(*document, "panelType"), "ui::NativePanel *");
  EXPECT_EQ(global(*document, "samePanel"), "true");
}

TEST(DocumentScriptTest, BindGlobalWrapsKnownTypesAndRefusesOthers) {
  auto document = makeDocument();
  auto button = test::make<ui::Button>("Go");
  test::LogCapture log(util::LOG_LEVEL_DEBUG);
  EXPECT_TRUE(document->bindGlobal("button", "_p_ui__Button", button.get()));
  // An unknown type name fails with a debug message and leaves the global unset. The script below
  // therefore reads `thing` as nil.
  EXPECT_FALSE(document->bindGlobal("thing", "_p_ui__NoSuchClass", button.get()));
  EXPECT_EQ(log.count("Document: Failed to get KOVA type info for \"_p_ui__NoSuchClass\"."), 1);
  ASSERT_TRUE(document->runScript("text = button:getText(); buttonType = kova_type(button)"));
  EXPECT_EQ(global(*document, "text"), "Go");
  EXPECT_EQ(global(*document, "buttonType"), "ui::Button *");
  EXPECT_EQ(global(*document, "thing"), "nil");
}

// A button made by a script at (10, 10, 50, 20) in a 200 x 100 root that the test holds.
class ScriptButtonTest : public testing::Test {
 protected:
  // The root has no layout, so bounds set by hand stay put. The button then covers x 10..60 and y
  // 10..30, which contains the default point (20, 15) but not (150, 80).
  void SetUp() override {
    root_ = test::make<ui::Container>();
    root_->setLayout(nullptr);
    root_->setBounds(0, 0, 200, 100);
  }
  // Returns null when no component has that name or it is not a Button. Adding it to root_ is what
  // makes it reachable by the dispatcher.
  ui::Button* placeButton(ui::Document& document, char const* name) {
    auto* button = dynamic_cast<ui::Button*>(document.getComponentByName(name));
    if (button) {
      button->setBounds(10, 10, 50, 20);
      root_->add(button);
    }
    return button;
  }
  void dispatch(unsigned int id, int x = 20, int y = 15) {
    dispatcher_.dispatchMouseEvent(*root_, id, 0, ui::EVENT_MODIFIER_BUTTON1, ui::Point(x, y), 1);
  }
  // A click is a press followed by a release at the same point inside the button.
  void click() {
    dispatch(ui::MOUSE_EVENT_TYPE_PRESSED);
    dispatch(ui::MOUSE_EVENT_TYPE_RELEASED);
  }

  util::Ref<ui::Container> root_;
  ui::EventDispatcher dispatcher_;
};

TEST_F(ScriptButtonTest, ScriptActionRunsItsFunctionOncePerClick) {
  auto document = makeDocument();
  ASSERT_TRUE(document->runScript(
      "clicks = 0\n"
      "function onAction(event) clicks = clicks + 1; command = event:getActionCommand() end\n"
      "local button = document:createComponent('ok', 'button')\n"
      "button:setActionCommand('save')\n"
      "button:addActionListener(document:createAction('onAction'))\n"));
  ASSERT_NE(placeButton(*document, "ok"), nullptr);
  // Each click runs onAction once, and the event carries the command set on the button.
  click();
  EXPECT_EQ(global(*document, "clicks"), "1");
  EXPECT_EQ(global(*document, "command"), "save");
  click();
  EXPECT_EQ(global(*document, "clicks"), "2");
  // A press dragged off the button and released there is no click.
  dispatch(ui::MOUSE_EVENT_TYPE_PRESSED);
  // The drag ends at (150, 80), outside the button, and the release there adds no action.
  dispatcher_.dispatchMouseMotionEvent(*root_, ui::MOUSE_EVENT_TYPE_DRAGGED, 0, ui::EVENT_MODIFIER_BUTTON1,
                                       ui::Point(150, 80), 0);
  dispatch(ui::MOUSE_EVENT_TYPE_RELEASED, 150, 80);
  EXPECT_EQ(global(*document, "clicks"), "2");
}

TEST_F(ScriptButtonTest, MouseListenerHearsOnlyItsEventId) {
  auto document = makeDocument();
  ASSERT_TRUE(document->runScript(
      "presses = 0\n"
      "function onPress(event) presses = presses + 1; lastId = event:getId() end\n"
      "local button = document:createComponent('ok', 'button')\n"
      "button:addMouseListener(document:createMouseListener('onPress', ui.MOUSE_EVENT_TYPE_PRESSED))\n"));
  ASSERT_NE(placeButton(*document, "ok"), nullptr);
  click();
  click();
  // The two clicks deliver two presses and two releases. Only the presses reach the function, and
  // lastId is the pressed id as Lua prints it.
  EXPECT_EQ(global(*document, "presses"), "2");
  EXPECT_EQ(global(*document, "lastId"), std::to_string(ui::MOUSE_EVENT_TYPE_PRESSED));
}

// Every listener kind, made for one id and handed every event it can hear through every
// handler: only that id reaches the function, once per handler that got it.
struct ListenerCase {
  char const* name;
  // The only id the listener is created for. The expected text repeats it `calls` times, each
  // followed by a space; for example, calls 2 and id 7 give "7 7 ".
  int listenedId;
  void (*deliverAll)(ui::Document& document, int listenedId, ui::Component* source);
  // Focus: each id through its own handler; mouse: every id through all five handlers;
  // motion: both ids through both handlers.
  int calls;
};

// The gained event goes only to focusGained and the lost event only to focusLost, so either
// listened id matches exactly one call.
void deliverFocus(ui::Document& document, int id, ui::Component* source) {
  ui::FocusListener* listener = document.createFocusListener("heard", id);
  ui::FocusEvent gained(source, ui::FOCUS_EVENT_TYPE_GAINED);
  ui::FocusEvent lost(source, ui::FOCUS_EVENT_TYPE_LOST);
  listener->focusGained(gained);
  listener->focusLost(lost);
}

// Only the source and the id vary. The other arguments are fixed and play no part in id filtering.
ui::MouseEvent mouseEvent(ui::Component* source, unsigned int id) {
  return ui::MouseEvent(source, id, 0.0, 0, 1, 1, 1, false);
}

void deliverMouse(ui::Document& document, int id, ui::Component* source) {
  ui::MouseListener* listener = document.createMouseListener("heard", id);
  // Every handler receives every id, so the count shows that filtering follows the event's id and
  // not which handler was called.
  for (unsigned int each :
       {ui::MOUSE_EVENT_TYPE_CLICKED, ui::MOUSE_EVENT_TYPE_ENTERED, ui::MOUSE_EVENT_TYPE_EXITED,
        ui::MOUSE_EVENT_TYPE_PRESSED, ui::MOUSE_EVENT_TYPE_RELEASED}) {
    ui::MouseEvent event = mouseEvent(source, each);
    listener->mouseClicked(event);
    listener->mouseEntered(event);
    listener->mouseExited(event);
    listener->mousePressed(event);
    listener->mouseReleased(event);
  }
}

void deliverMotion(ui::Document& document, int id, ui::Component* source) {
  ui::MouseMotionListener* listener = document.createMouseMotionListener("heard", id);
  for (unsigned int each : {ui::MOUSE_EVENT_TYPE_DRAGGED, ui::MOUSE_EVENT_TYPE_MOVED}) {
    ui::MouseEvent event = mouseEvent(source, each);
    listener->mouseDragged(event);
    listener->mouseMoved(event);
  }
}

TEST(DocumentScriptTest, ListenersFilterByEventId) {
  std::vector<ListenerCase> const cases = {
      {"focus gained", ui::FOCUS_EVENT_TYPE_GAINED, deliverFocus, 1},
      {"focus lost", ui::FOCUS_EVENT_TYPE_LOST, deliverFocus, 1},
      {"mouse clicked", ui::MOUSE_EVENT_TYPE_CLICKED, deliverMouse, 5},
      {"mouse entered", ui::MOUSE_EVENT_TYPE_ENTERED, deliverMouse, 5},
      {"mouse exited", ui::MOUSE_EVENT_TYPE_EXITED, deliverMouse, 5},
      {"mouse pressed", ui::MOUSE_EVENT_TYPE_PRESSED, deliverMouse, 5},
      {"mouse released", ui::MOUSE_EVENT_TYPE_RELEASED, deliverMouse, 5},
      {"mouse dragged", ui::MOUSE_EVENT_TYPE_DRAGGED, deliverMotion, 2},
      {"mouse moved", ui::MOUSE_EVENT_TYPE_MOVED, deliverMotion, 2},
  };
  auto source = test::make<ui::Label>("source");
  for (ListenerCase const& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh document for each case starts `ids` empty. The source label is shared because the
    // listeners only read it.
    auto document = makeDocument();
    ASSERT_TRUE(document->runScript("ids = '' function heard(event) ids = ids .. event:getId() .. ' ' end"));
    c.deliverAll(*document, c.listenedId, source.get());
    std::string expected;
    for (int i = 0; i < c.calls; ++i) {
      expected += std::to_string(c.listenedId) + " ";
    }
    EXPECT_EQ(global(*document, "ids"), expected);
  }
}

TEST(DocumentScriptTest, CallbackErrorsAreLoggedAndTheProgramGoesOn) {
  auto document = makeDocument();
  ASSERT_TRUE(document->runScript("calls = 0 function fails(event) calls = calls + 1; error('broken') end"));
  auto source = test::make<ui::Label>("source");
  // One callback raises an error after counting, and the other names a function that was never
  // defined.
  ui::MouseListener* failing = document->createMouseListener("fails", ui::MOUSE_EVENT_TYPE_PRESSED);
  ui::MouseListener* undefined = document->createMouseListener("nowhere", ui::MOUSE_EVENT_TYPE_PRESSED);
  ui::MouseEvent press = mouseEvent(source.get(), ui::MOUSE_EVENT_TYPE_PRESSED);
  test::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    failing->mousePressed(press);
    undefined->mousePressed(press);
  }
  EXPECT_EQ(log.count("broken"), 2);
  EXPECT_EQ(log.count("attempt to call a nil value"), 2);
  // The counter reached 2 before each error, and the runScript below still succeeds, so the failed
  // calls left the state usable.
  EXPECT_EQ(global(*document, "calls"), "2");
  EXPECT_TRUE(document->runScript("calls = calls + 1"));
}

TEST_F(ScriptButtonTest, KeptEventGivesAScriptErrorAfterItsCall) {
  auto document = makeDocument();
  ASSERT_TRUE(
      document->runScript("function keep(event) kept = event; during = event:getActionCommand() end\n"
                          "local button = document:createComponent('ok', 'button')\n"
                          "button:setActionCommand('save')\n"
                          "button:addActionListener(document:createAction('keep'))\n"));
  ASSERT_NE(placeButton(*document, "ok"), nullptr);
  click();
  EXPECT_EQ(global(*document, "during"), "save");
  test::LogCapture log;
  // Once its call has returned, every use of the kept event fails as a script error with exactly
  // one log message, whether it reads a method or writes a field.
  for (char const* use : {"return kept:getActionCommand()", "return kept:getId()", "kept.anything = 1"}) {
    SCOPED_TRACE(use);
    log.clear();
    EXPECT_FALSE(document->runScript(use));
    EXPECT_EQ(log.messages().size(), 1u);
  }
  // The global still holds a value that kova_type accepts; only using it as an event fails.
  EXPECT_TRUE(document->runScript("stillThere = kova_type(kept)"));
}

class ScriptTimerTest : public test::SteppedClockTest {};

TEST_F(ScriptTimerTest, TimerRunsItsTextOnEveryTick) {
  auto document = makeDocument();
  ASSERT_TRUE(
      document->runScript("ticks = 0 timer = document:createTimer('ticks = ticks + 1', 0.5, 0.25, true)"));
  dispatchAt(0.25);
  EXPECT_EQ(global(*document, "ticks"), "0");
  dispatchAt(0.5);
  EXPECT_EQ(global(*document, "ticks"), "1");
  dispatchAt(0.75);
  EXPECT_EQ(global(*document, "ticks"), "2");
  // Cancelled by the script, the timer stays with the document and runs no more.
  ASSERT_TRUE(document->runScript("timer:cancel()"));
  dispatchAt(1.0);
  EXPECT_EQ(global(*document, "ticks"), "2");
}

TEST_F(ScriptTimerTest, BrokenTimerTextLogsOnEveryTickAndKeepsTicking) {
  auto document = makeDocument();
  // The text cannot compile, yet createTimer still returns a timer. The error then shows on each
  // run rather than at creation.
  ASSERT_NE(document->createTimer("this is not lua", 0.0, 0.25, true), nullptr);
  test::LogCapture log;
  dispatchAt(0.0);
  dispatchAt(0.25);
  dispatchAt(0.5);
  // The ticks at 0, 0.25 and 0.5 give one message each, and the timer keeps firing after each
  // failure.
  EXPECT_EQ(static_cast<int>(log.messages().size()), 3);
}

TEST_F(ScriptTimerTest, DestructionStopsTimersAndDropsListenersFirst) {
  auto document = makeDocument();
  auto button = test::make<ui::Button>("held");
  auto root = test::make<ui::Container>();
  root->setLayout(nullptr);
  root->setBounds(0, 0, 200, 100);
  button->setBounds(10, 10, 50, 20);
  root->add(button.get());
  // The button and root belong to the test and outlive the document. The document's callbacks end
  // up in the button's listener lists through this binding.
  ASSERT_TRUE(document->bindGlobal("held", "_p_ui__Button", button.get()));
  ASSERT_TRUE(document->runScript(
      "document:createTimer('ticks = (ticks or 0) + 1', 0.0, 0.25, true)\n"
      "held:addActionListener(document:createAction('ignored'))\n"
      "held:addMouseListener(document:createMouseListener('ignored', ui.MOUSE_EVENT_TYPE_PRESSED))\n"));
  dispatchAt(0.0);
  ASSERT_EQ(global(*document, "ticks"), "1");
  {
    test::LogCapture log(util::LOG_LEVEL_DEBUG);
    document.reset();
    std::vector<std::string> const messages = log.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("Document::~Document"), std::string::npos);
    // The first debug message comes from the destructor's entry and the last one marks its end.
    EXPECT_NE(messages.back().find(" end"), std::string::npos);
  }
  // Nothing of the dead document runs: the timer is gone and the button's listener lists
  // dropped the deleted callbacks (AddressSanitizer watches both).
  dispatchAt(0.25);
  ui::EventDispatcher dispatcher;
  test::LogCapture log;
  dispatcher.dispatchMouseEvent(*root, ui::MOUSE_EVENT_TYPE_PRESSED, 0, ui::EVENT_MODIFIER_BUTTON1,
                                ui::Point(20, 15), 1);
  dispatcher.dispatchMouseEvent(*root, ui::MOUSE_EVENT_TYPE_RELEASED, 0, ui::EVENT_MODIFIER_BUTTON1,
                                ui::Point(20, 15), 1);
  // A full press and release on the button raises no callback and no log line.
  EXPECT_TRUE(log.messages().empty());
}

TEST(DocumentScriptTest, ScriptsSeeOnlyTheElementsBuiltBeforeThem) {
  test::DocumentFiles files;
  ASSERT_TRUE(
      files.read("<script>before = tostring(document:getComponentByName('a')) .. "
                 "tostring(document:getComponentByName('b'))"
                 "</script>"
                 "<button name='a'/><label name='b'/>"
                 "<script>afterA = kova_type(document:getComponentByName('a')) "
                 "afterB = kova_type(document:getComponentByName('b'))</script>"));
  // The first script runs before `a` and `b` are built, so both lookups give nil and their
  // tostring concatenation is "nilnil".
  EXPECT_EQ(global(files.document(), "before"), "nilnil");
  // Found typed as their own classes, through the kinds recorded at creation.
  EXPECT_EQ(global(files.document(), "afterA"), "ui::Button *");
  EXPECT_EQ(global(files.document(), "afterB"), "ui::Label *");
}

// The four creators of document windows, each called with the same file.
struct WindowCase {
  char const* name;
  char const* kind;
  // Makes a window named "w" in the given document from the file at `path`.
  ui::Component* (*create)(ui::Document& document, char const* path);
  // Chooses whether the window is checked as a DocumentWindowT of Dialog or of Frame.
  bool isDialog;
};

TEST(DocumentScriptTest, DocumentWindowsReadTheirOwnFilesIntoTheirOwnState) {
  std::vector<WindowCase> const cases = {
      {"dialog for window", "dialog",
       [](ui::Document& d, char const* path) -> ui::Component* {
         return d.createDialogForWindow("w", nullptr, path);
       },
       true},
      {"dialog for panel", "dialog",
       [](ui::Document& d, char const* path) -> ui::Component* {
         return d.createDialogForPanel("w", d.getNativePanel(), path);
       },
       true},
      {"frame for window", "frame",
       [](ui::Document& d, char const* path) -> ui::Component* {
         return d.createFrameForWindow("w", nullptr, path);
       },
       false},
      {"frame for panel", "frame",
       [](ui::Document& d, char const* path) -> ui::Component* {
         return d.createFrameForPanel("w", d.getNativePanel(), path);
       },
       false},
  };
  test::TempDir dir;
  std::string const path = dir.write("dialog.xml",
                                     "<aplgui><label name='inner' text='hello'/>"
                                     "<script>inner = document:getComponentByName('inner'):getText() "
                                     "controllerType = kova_type(controller)</script>"
                                     "</aplgui>");
  for (WindowCase const& c : cases) {
    SCOPED_TRACE(c.name);
    auto document = makeDocument();
    auto button = test::make<ui::Button>("controller stand-in");
    // The button is bound as "controller" only in the outer document's state.
    ASSERT_TRUE(document->bindGlobal("controller", "_p_ui__Button", button.get()));
    ui::Component* window = c.create(*document, path.c_str());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(document->getComponentByName("w"), window);
    EXPECT_STREQ(document->getComponentType(window), c.kind);
    ui::Document* own = nullptr;
    ui::Container* content = nullptr;
    if (c.isDialog) {
      auto* dialog = dynamic_cast<ui::DocumentWindowT<ui::Dialog>*>(window);
      ASSERT_NE(dialog, nullptr);
      // The dialog creators give a modal dialog with an empty title.
      EXPECT_TRUE(dialog->isModal());
      EXPECT_STREQ(dialog->getTitle(), "");
      own = dialog->getDocument();
      content = dialog->getContentPane();
    } else {
      auto* frame = dynamic_cast<ui::DocumentWindowT<ui::Frame>*>(window);
      ASSERT_NE(frame, nullptr);
      own = frame->getDocument();
      content = frame->getContentPane();
    }
    // The window shows its document's panel, which holds what the file built.
    ASSERT_NE(content, nullptr);
    // The window's content pane is the root content pane of the window's own document, not that of
    // the outer document.
    EXPECT_EQ(content, own->getRootContentPane());
    ASSERT_EQ(content->getComponentCount(), 1u);
    EXPECT_EQ(content->getComponent(0), own->getComponentByName("inner"));
    EXPECT_EQ(global(*own, "inner"), "hello");
    EXPECT_EQ(global(*own, "controllerType"), "nil");
    EXPECT_EQ(global(*document, "inner"), "nil");
  }
}

TEST(DocumentScriptTest, DocumentWindowKindsAreTypedForScripts) {
  struct KindCase {
    char const* kind;
    char const* scriptType;
    char const* readable;
  };
  std::vector<KindCase> const cases = {
      {"document-dialog", "_p_ui__DocumentWindowTT_ui__Dialog_t", "ui::DocumentWindowT< ui::Dialog > *"},
      {"document-frame", "_p_ui__DocumentWindowTT_ui__Frame_t", "ui::DocumentWindowT< ui::Frame > *"},
      {"document-window", "_p_ui__DocumentWindowTT_ui__Window_t", "ui::DocumentWindowT< ui::Window > *"},
  };
  auto document = makeDocument();
  for (KindCase const& c : cases) {
    SCOPED_TRACE(c.kind);
    // The kind string serves as both the name and the type, so getComponentByName in the script
    // finds the window under its kind.
    ui::Component* window = document->createComponent(c.kind, c.kind);
    ASSERT_NE(window, nullptr);
    // The script type is the wrapper name used to bind the window. It lets `found` come back typed
    // as its own DocumentWindowT class, and getDocument on it return a Document.
    EXPECT_STREQ(document->getComponentScriptType(window), c.scriptType);
    std::string const script = std::string("found = document:getComponentByName('") + c.kind +
                               "') ownType = kova_type(found:getDocument()) foundType = kova_type(found)";
    ASSERT_TRUE(document->runScript(script.c_str()));
    EXPECT_EQ(global(*document, "foundType"), c.readable);
    EXPECT_EQ(global(*document, "ownType"), "ui::Document *");
  }
}

}  // namespace
