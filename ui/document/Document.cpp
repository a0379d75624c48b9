#include "ui/document/Document.h"

#include <unistd.h>

#include <cstring>

#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/document/DocumentWindowT.h"
#include "ui/document/XmlReader.h"
#include "ui/document/script/UiModule.h"
#include "ui/graphics/FontFile.h"
#include "ui/script/ScriptModules.h"
#include "ui/script/ScriptState.h"
#include "ui/toolkit/events/AbstractAction.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/FocusEvent.h"
#include "ui/toolkit/events/FocusListener.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/events/MouseListener.h"
#include "ui/toolkit/events/MouseMotionListener.h"
#include "ui/toolkit/widgets/Box.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LineBorder.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/Separator.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/CheckBox.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/widgets/buttons/ToggleButton.h"
#include "ui/toolkit/widgets/dialogs/OptionPane.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/scrolling/Viewport.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/Frame.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/Window.h"
#include "util/Log.h"

namespace ui {

namespace {

util::Ref<Component> allocateBox(void** object) {
  auto created = util::Ref<Box>::adopt(new Box(AXIS_X));
  if (object) {
    *object = created.get();
  }
  return created;
}

void logLifeCycle(Document const* document, char const* operation, char const* ending) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream()
        << "Document::" << operation << " this=" << document << " thread=" << util::get_thread_id() << ending;
  }
}

void logDebug(char const* message) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream() << message;
  }
}

// The callbacks share what they call: the script function of one name, given the event
// for the length of the call. The state's protected call logs any error, so neither an
// error nor an undefined function reaches the dispatcher that delivered the event.
class ScriptCallback {
 public:
  ScriptCallback(ScriptState& state, char const* functionName, int eventId)
      : state_(state),
        functionName_(functionName ? functionName : ""),
        hasFunction_(functionName != nullptr),
        eventId_(eventId) {}

  template <typename E>
  void call(E& event, char const* scriptTypeName) {
    if (hasFunction_) {
      callScriptFunction(state_, functionName_.c_str(), scriptTypeName, &event);
    }
  }
  // Listeners serve one event id.
  template <typename E>
  void callFor(E& event, char const* scriptTypeName) {
    if (static_cast<int>(event.getId()) == eventId_) {
      call(event, scriptTypeName);
    }
  }

 private:
  ScriptState& state_;
  std::string functionName_;
  bool hasFunction_;
  int eventId_;
};

}  // namespace

class Document::ScriptAction : public AbstractAction {
 public:
  ScriptAction(ScriptState& state, char const* functionName) : callback_(state, functionName, 0) {}
  void actionPerformed(ActionEvent& event) override { callback_.call(event, "_p_ui__ActionEvent"); }

 private:
  ScriptCallback callback_;
};

class Document::ScriptFocusListener : public FocusListener {
 public:
  ScriptFocusListener(ScriptState& state, char const* functionName, int eventId)
      : callback_(state, functionName, eventId) {}
  void focusGained(FocusEvent& event) override { callback_.callFor(event, kType); }
  void focusLost(FocusEvent& event) override { callback_.callFor(event, kType); }

 private:
  static constexpr char const* kType = "_p_ui__FocusEvent";
  ScriptCallback callback_;
};

class Document::ScriptMouseListener : public MouseListener {
 public:
  ScriptMouseListener(ScriptState& state, char const* functionName, int eventId)
      : callback_(state, functionName, eventId) {}
  void mouseClicked(MouseEvent& event) override { callback_.callFor(event, kType); }
  void mouseEntered(MouseEvent& event) override { callback_.callFor(event, kType); }
  void mouseExited(MouseEvent& event) override { callback_.callFor(event, kType); }
  void mousePressed(MouseEvent& event) override { callback_.callFor(event, kType); }
  void mouseReleased(MouseEvent& event) override { callback_.callFor(event, kType); }

 private:
  static constexpr char const* kType = "_p_ui__MouseEvent";
  ScriptCallback callback_;
};

class Document::ScriptMouseMotionListener : public MouseMotionListener {
 public:
  ScriptMouseMotionListener(ScriptState& state, char const* functionName, int eventId)
      : callback_(state, functionName, eventId) {}
  void mouseDragged(MouseEvent& event) override { callback_.callFor(event, kType); }
  void mouseMoved(MouseEvent& event) override { callback_.callFor(event, kType); }

 private:
  static constexpr char const* kType = "_p_ui__MouseEvent";
  ScriptCallback callback_;
};

// The document outlives its timers (it deletes them first), so the task may hold it bare.
class Document::ScriptTask : public TimerTask {
 public:
  ScriptTask(Document& document, char const* text) : document_(document), text_(text) {}
  void run() override { document_.runScript(text_.c_str()); }

 private:
  Document& document_;
  std::string text_;
};

Document::Document(NativePeerType type) : nativePanel_(NativePanel::create(type)) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
    util::Log(util::LOG_LEVEL_DEBUG).getOutputStream()
        << "Document::Document this=" << this << " thread=" << util::get_thread_id() << " type=" << type;
  }
  auto state = std::make_unique<ScriptState>();
  if (!state->isOpen()) {
    return;
  }
  state_ = std::move(state);
  openUtilModule(*state_);
  openUiModule(*state_);
  registerBuiltinKinds();
  bindGlobal("document", "_p_ui__Document", this);
  bindGlobal("panel", "_p_ui__NativePanel", nativePanel_.get());
}

Document::~Document() {
  logLifeCycle(this, "~Document", " start");
  timers_.clear();
  for (util::Ref<Component>& component : components_) {
    if (auto* window = dynamic_cast<Window*>(component.get())) {
      window->dispose();
    }
    component.reset();
  }
  components_.clear();
  fonts_.clear();
  scriptListeners_.clear();
  if (nativePanel_) {
    nativePanel_->dispose();
    nativePanel_.reset();
  }
  state_.reset();
  resources_.clear();
  for (std::string const& path : temporaryFiles_) {
    unlink(path.c_str());
  }
  logLifeCycle(this, "~Document", " end");
}

void Document::registerBuiltinKinds() {
  registerComponent("box", "_p_ui__Box", allocateBox);
  registerComponent("button", "_p_ui__Button", allocate<Button>);
  registerComponent("check-box", "_p_ui__CheckBox", allocate<CheckBox>);
  registerComponent("combo-box", "_p_ui__ComboBox", allocate<ComboBox>);
  registerComponent("dial", "_p_ui__Dial", allocate<Dial>);
  registerComponent("dialog", "_p_ui__Dialog", allocate<Dialog>);
  registerComponent("frame", "_p_ui__Frame", allocate<Frame>);
  registerComponent("label", "_p_ui__Label", allocate<Label>);
  registerComponent("layered-pane", "_p_ui__LayeredPane", allocate<LayeredPane>);
  registerComponent("list", "_p_ui__List", allocate<List>);
  registerComponent("menu-item", "_p_ui__MenuItem", allocate<MenuItem>);
  registerComponent("option-pane", "_p_ui__OptionPane", allocate<OptionPane>);
  registerComponent("panel", "_p_ui__Panel", allocate<Panel>);
  registerComponent("popup-menu", "_p_ui__PopupMenu", allocate<PopupMenu>);
  registerComponent("scroll-pane", "_p_ui__ScrollPane", allocate<ScrollPane>);
  registerComponent("separator", "_p_ui__Separator", allocate<Separator>);
  registerComponent("tabbed-pane", "_p_ui__TabbedPane", allocate<TabbedPane>);
  registerComponent("text-field", "_p_ui__TextField", allocate<TextField>);
  registerComponent("toggle-button", "_p_ui__ToggleButton", allocate<ToggleButton>);
  registerComponent("viewport", "_p_ui__Viewport", allocate<Viewport>);
  registerComponent("window", "_p_ui__Window", allocate<Window>);
  registerComponent("document-dialog", "_p_ui__DocumentWindowTT_ui__Dialog_t",
                    allocate<DocumentWindowT<Dialog>>);
  registerComponent("document-frame", "_p_ui__DocumentWindowTT_ui__Frame_t",
                    allocate<DocumentWindowT<Frame>>);
  registerComponent("document-window", "_p_ui__DocumentWindowTT_ui__Window_t",
                    allocate<DocumentWindowT<Window>>);
}

Component* Document::createComponent(char const* name, char const* kind) {
  auto const entry = kinds_.find(kind ? kind : "");
  if (entry == kinds_.end()) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Document: failed to create component of unknown type '" << (kind ? kind : "") << "'.";
    }
    return nullptr;
  }
  void* object = nullptr;
  util::Ref<Component> created = entry->second.allocator ? entry->second.allocator(&object) : nullptr;
  if (created == nullptr) {
    return nullptr;
  }
  Component* const component = created.get();
  component->setName(name ? name : "");
  components_.push_back(std::move(created));
  componentRecords_[component] = ComponentRecord{entry->first, object};
  return component;
}

void Document::registerComponent(char const* kind, char const* scriptTypeName, Allocator allocator) {
  kinds_[kind ? kind : ""] = Kind{scriptTypeName ? scriptTypeName : "", allocator};
}

void Document::unregisterComponent(char const* kind) {
  kinds_.erase(kind ? kind : "");
}

Component* Document::getComponentByName(char const* name) const {
  for (util::Ref<Component> const& component : components_) {
    char const* own = component->getName();
    if (own == name || (own && name && std::strcmp(own, name) == 0)) {
      return component.get();
    }
  }
  return nullptr;
}

char const* Document::getComponentType(Component* component) const {
  auto const record = componentRecords_.find(component);
  return record == componentRecords_.end() ? nullptr : record->second.kind.c_str();
}

void* Document::getComponentAddress(Component* component) const {
  auto const record = componentRecords_.find(component);
  return record == componentRecords_.end() ? nullptr : record->second.object;
}

char const* Document::getComponentScriptType(Component* component) const {
  auto const record = componentRecords_.find(component);
  if (record == componentRecords_.end()) {
    return nullptr;
  }
  auto const kind = kinds_.find(record->second.kind);
  return kind == kinds_.end() ? nullptr : kind->second.scriptTypeName.c_str();
}

bool Document::registerFont(FontFile* font) {
  if (font == nullptr) {
    return false;
  }
  return fonts_.emplace(font->getFamily(), util::Ref<FontFile>(font)).second;
}

FontFile* Document::getFont(char const* family) const {
  auto const font = fonts_.find(family ? family : "");
  return font == fonts_.end() ? nullptr : font->second.get();
}

template <typename T>
T* Document::keepResource(util::Ref<T> fresh) {
  T* const kept = fresh.get();
  if (kept) {
    resources_.push_back(std::move(fresh));
  }
  return kept;
}

FontFile* Document::createFont(char const* path) {
  return keepResource(Font::createFont(path));
}

Font* Document::createFont(char const* family, int style, int size) {
  return keepResource(util::Ref<Font>::adopt(new Font(family, style, size)));
}

Border* Document::createEmptyBorder(Insets const& insets) {
  return keepResource(util::Ref<Border>::adopt(new EmptyBorder(insets)));
}

Border* Document::createEmptyBorder(int top, int left, int bottom, int right) {
  return createEmptyBorder(Insets(top, left, bottom, right));
}

Border* Document::createLineBorder(Color const& color, int thickness, bool rounded) {
  return keepResource(util::Ref<Border>::adopt(new LineBorder(color, thickness, rounded)));
}

void Document::addResource(util::RefCount* object) {
  if (object) {
    resources_.emplace_back(object);
  }
}

void Document::addTemporaryFile(char const* path) {
  if (path && *path) {
    temporaryFiles_.emplace_back(path);
  }
}

Container* Document::getRootContentPane() const {
  return nativePanel_ ? nativePanel_->getContentPane() : nullptr;
}

bool Document::runScript(char const* text) {
  return state_ && state_->runScript(text);
}

bool Document::runScriptFromFile(char const* path) {
  return state_ && state_->runScriptFromFile(path);
}

bool Document::bindGlobal(char const* name, char const* scriptTypeName, void* object) {
  if (!state_) {
    logDebug("Document: No state.");
    return false;
  }
  if (!bindGlobalObject(*state_, name, scriptTypeName, object)) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG) {
      util::Log(util::LOG_LEVEL_DEBUG).getOutputStream() << "Document: Failed to get KOVA type info for \""
                                                         << (scriptTypeName ? scriptTypeName : "") << "\".";
    }
    return false;
  }
  return true;
}

template <typename T>
T* Document::keepListener(T* fresh) {
  scriptListeners_.emplace_back(fresh);
  return fresh;
}

AbstractAction* Document::createAction(char const* functionName) {
  return state_ ? keepListener(new ScriptAction(*state_, functionName)) : nullptr;
}

FocusListener* Document::createFocusListener(char const* functionName, int eventId) {
  return state_ ? keepListener(new ScriptFocusListener(*state_, functionName, eventId)) : nullptr;
}

MouseListener* Document::createMouseListener(char const* functionName, int eventId) {
  return state_ ? keepListener(new ScriptMouseListener(*state_, functionName, eventId)) : nullptr;
}

MouseMotionListener* Document::createMouseMotionListener(char const* functionName, int eventId) {
  return state_ ? keepListener(new ScriptMouseMotionListener(*state_, functionName, eventId)) : nullptr;
}

Timer* Document::createTimer(char const* scriptText, double delay, double interval, bool repeats) {
  if (!state_ || !scriptText) {
    return nullptr;
  }
  auto const task = util::Ref<TimerTask>::adopt(new ScriptTask(*this, scriptText));
  std::unique_ptr<Timer> timer = Timer::create(task.get(), delay, interval, repeats);
  if (!timer) {
    return nullptr;
  }
  timers_.push_back(std::move(timer));
  return timers_.back().get();
}

template <typename W>
W* Document::keepWindow(W* window, char const* name, char const* kind, char const* path) {
  window->setName(name ? name : "");
  components_.push_back(util::Ref<Component>::adopt(window));
  // The recorded kind's class is the one scripts see.
  componentRecords_[window] = ComponentRecord{kind, static_cast<typename W::Base*>(window)};
  if (path == nullptr) {
    return window;
  }
  if (windowReadDepth_ >= kMaxWindowReadDepth) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Document: not reading '" << path << "' for " << kind << " '" << (name ? name : "")
          << "': documents read for windows nest more than " << kMaxWindowReadDepth << " deep.";
    }
    return window;
  }
  Document& own = *window->getDocument();
  own.windowReadDepth_ = windowReadDepth_ + 1;
  XmlReader(path, &own).read();
  own.windowReadDepth_ = 0;
  return window;
}

DocumentWindowT<Dialog>* Document::createDialogForWindow(char const* name, Window* owner, char const* path) {
  return keepWindow(new DocumentWindowT<Dialog>(owner), name, "dialog", path);
}

DocumentWindowT<Dialog>* Document::createDialogForPanel(char const* name, NativePanel* owner,
                                                        char const* path) {
  return keepWindow(new DocumentWindowT<Dialog>(owner), name, "dialog", path);
}

DocumentWindowT<Frame>* Document::createFrameForWindow(char const* name, Window* owner, char const* path) {
  return keepWindow(new DocumentWindowT<Frame>(owner), name, "frame", path);
}

DocumentWindowT<Frame>* Document::createFrameForPanel(char const* name, NativePanel* owner,
                                                      char const* path) {
  return keepWindow(new DocumentWindowT<Frame>(owner), name, "frame", path);
}

}  // namespace ui
