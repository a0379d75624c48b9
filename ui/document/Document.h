#pragma once
// The live object behind a UI document: its native panel, the registry of component kinds
// it can create by name, the components it created, fonts read from files, objects kept
// alive for its lifetime, temporary copies of archive members, and the script state its
// scripts run in. XmlReader fills it from a file.
//
// Scripting: the state opens the "util" and "ui" modules and binds the globals "document"
// and "panel". The actions, listeners and timers the document makes for scripts call back
// into the same state, always protected: a script error is logged as a warning and the
// program goes on. Events reach a callback's script function only for the length of the
// call.
//
// Lifetime: not reference counted; its creator owns it. Destruction stops and frees the
// script timers first, then disposes every window it created, releases its fonts, deletes
// the script listeners and actions, disposes its panel, closes the script state, releases
// what it keeps and removes its temporary files.
//
// Thread contract: user-interface thread only; nothing is locked. Timers fire on the
// thread that created the document, from its run loop.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/color/Color.h"
#include "ui/core/Insets.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "util/Ref.h"
#include "util/WeakRef.h"

namespace ui {

class AbstractAction;
class Border;
class Component;
class Container;
class Dialog;
class FocusListener;
class Font;
class FontFile;
class Frame;
class MouseListener;
class MouseMotionListener;
class ScriptState;
class Timer;
class Window;
template <typename T>
class DocumentWindowT;

class Document {
 public:
  // Makes a component of one kind with its default constructor, stores the object's address
  // as its own class in `object` (when given), and returns it; null when it cannot be made.
  using Allocator = util::Ref<Component> (*)(void** object);

  // The allocator of a kind made by T's default constructor.
  template <typename T>
  static util::Ref<Component> allocate(void** object) {
    auto created = util::Ref<T>::adopt(new T());
    if (object) {
      *object = created.get();
    }
    return created;
  }

  // The panel exists for the platform's peer type only; the script state and the built-in
  // kinds only when the interpreter could be created.
  explicit Document(NativePeerType type);
  ~Document();
  Document(Document const&) = delete;
  Document& operator=(Document const&) = delete;

  // A new component of a registered kind, named `name` (empty when null), kept in the
  // component list; the caller gets no reference of its own. Null with a warning for an
  // unknown kind, null quietly when the allocator fails.
  Component* createComponent(char const* name, char const* kind);
  // Inserts or replaces the entry for `kind`.
  void registerComponent(char const* kind, char const* scriptTypeName, Allocator allocator);
  void unregisterComponent(char const* kind);

  // The first created component (in creation order) with that name; null when none.
  Component* getComponentByName(char const* name) const;
  // The kind recorded at creation; null for a component this document did not create.
  char const* getComponentType(Component* component) const;
  // The created object's address as its own class; null without a record.
  void* getComponentAddress(Component* component) const;
  // The script type name of the recorded kind as registered now; null when the component
  // has no record or its kind is no longer registered.
  char const* getComponentScriptType(Component* component) const;

  // Keyed by family: false, and nothing changes, when that family is registered already.
  bool registerFont(FontFile* font);
  FontFile* getFont(char const* family) const;

  // Each of these keeps the new object as a resource and returns it; the caller gets no
  // reference of its own.
  FontFile* createFont(char const* path);
  Font* createFont(char const* family, int style, int size);
  Border* createEmptyBorder(Insets const& insets);
  Border* createEmptyBorder(int top, int left, int bottom, int right);
  Border* createLineBorder(Color const& color, int thickness = 1, bool rounded = false);

  // Retains `object` for the document's lifetime.
  void addResource(util::RefCount* object);
  // Removes the file at `path` when the document dies: archive members copied out for it,
  // which fonts reopen by path as long as they live.
  void addTemporaryFile(char const* path);

  // May be null.
  NativePanel* getNativePanel() const { return nativePanel_.get(); }
  // The panel's content pane; null without a panel.
  Container* getRootContentPane() const;

  // Null when the interpreter could not be created.
  ScriptState* getState() const { return state_.get(); }
  // False quietly without a state; errors are logged by the state.
  bool runScript(char const* text);
  bool runScriptFromFile(char const* path);

  // Makes `object` the global `name`, wrapped as the class whose script type name is given
  // ("_p_ui__Button") and not owned by the script. False, with a debug message, without a
  // state or for a type no opened module knows.
  bool bindGlobal(char const* name, char const* scriptTypeName, void* object);

  // Callback objects that call the global script function `functionName` with the event;
  // kept by the document, the caller gets no reference. A listener serves the one event id
  // it is made for (FOCUS_EVENT_TYPE_GAINED, MOUSE_EVENT_TYPE_PRESSED, ...) and ignores the
  // others. Null without a state.
  AbstractAction* createAction(char const* functionName);
  FocusListener* createFocusListener(char const* functionName, int eventId);
  MouseListener* createMouseListener(char const* functionName, int eventId);
  MouseMotionListener* createMouseMotionListener(char const* functionName, int eventId);
  // A run-loop timer whose every tick runs `scriptText` as a new chunk (delay and interval
  // in seconds); kept by the document until it dies, even when a script cancels it. Null,
  // and nothing kept, without a state or when the timer cannot be made.
  Timer* createTimer(char const* scriptText, double delay, double interval, bool repeats);

  // How deep the creators below nest reads of window documents made while the creating
  // document is itself being read for a window. A file that opens itself again, directly or
  // through a cycle, gets an unread window at the limit, with a warning; each level has a
  // script state of its own, so the interpreter's own call limit would not stop it.
  static constexpr int kMaxWindowReadDepth = 8;

  // A document window for that owner, named `name`, kept in the component list with kind
  // "dialog" or "frame"; when `path` is given, that file (used as given) is read into the
  // window's own document, within kMaxWindowReadDepth. The caller gets no reference.
  DocumentWindowT<Dialog>* createDialogForWindow(char const* name, Window* owner, char const* path = nullptr);
  DocumentWindowT<Dialog>* createDialogForPanel(char const* name, NativePanel* owner,
                                                char const* path = nullptr);
  DocumentWindowT<Frame>* createFrameForWindow(char const* name, Window* owner, char const* path = nullptr);
  DocumentWindowT<Frame>* createFrameForPanel(char const* name, NativePanel* owner,
                                              char const* path = nullptr);

 private:
  class ScriptAction;
  class ScriptFocusListener;
  class ScriptMouseListener;
  class ScriptMouseMotionListener;
  class ScriptTask;

  struct ComponentRecord {
    std::string kind;
    void* object;
  };
  struct Kind {
    std::string scriptTypeName;
    Allocator allocator;
  };

  void registerBuiltinKinds();
  template <typename T>
  T* keepResource(util::Ref<T> fresh);
  template <typename T>
  T* keepListener(T* fresh);
  // Keeps `window` as a created component of `kind` and reads `path` into its document.
  template <typename W>
  W* keepWindow(W* window, char const* name, char const* kind, char const* path);

  std::vector<util::Ref<Component>> components_;
  std::map<Component*, ComponentRecord> componentRecords_;
  std::map<std::string, Kind> kinds_;
  std::map<std::string, util::Ref<FontFile>> fonts_;
  std::vector<std::unique_ptr<util::WeakRef>> scriptListeners_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<util::Ref<util::RefCount>> resources_;
  std::vector<std::string> temporaryFiles_;
  util::Ref<NativePanel> nativePanel_;
  std::unique_ptr<ScriptState> state_;
  // How many window reads enclose the read of this document now; 0 outside one.
  int windowReadDepth_ = 0;
};

}  // namespace ui
