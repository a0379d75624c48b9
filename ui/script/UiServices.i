// The "ui" module's services behind a panel, transitions, the run loop, input state and the
// component utilities (included by Ui.i).
//
// A panel's Global owns the dispatcher with its focus manager, the menu selection, repaint,
// tool-tip and transition managers; the run loop belongs to its thread. Scripts reach them
// through getters (Component::getGlobal, RunLoop::getCurrent) and can neither make nor
// delete them (KOVA_PROGRAM_OWNED); a service's wrapper keeps the Global it came from alive.
// A Global of a script's own is allowed: it is reference counted like any toolkit object and
// brings its own services.
//
// Left out: menu selection paths (lists of raw element pointers); function objects (the
// repaint manager's show hook, the run loop's predicates); the run loop's event sources and
// drivers (file descriptors of the platform layer) and its modal run on a flag that only
// program code can clear; the transitions' constructors (raw arrays of start and end
// values; scripts start transitions through the transition manager); and the constructors of
// the property-change support and listener proxy, which keep their source or listener
// unretained, so a script's object could outlive what it points to.

%{
#include "ui/ComponentSearch.h"
#include "ui/DefaultToolkit.h"
#include "ui/EventDispatcher.h"
#include "ui/Global.h"
#include "ui/KeyState.h"
#include "ui/KeyboardFocusManager.h"
#include "ui/MenuSelectionManager.h"
#include "ui/MouseInfo.h"
#include "ui/PointerInfo.h"
#include "ui/PropertyChangeListenerProxy.h"
#include "ui/PropertyChangeSupport.h"
#include "ui/RepaintManager.h"
#include "ui/RunLoop.h"
#include "ui/Toolkit.h"
#include "ui/ToolTipManager.h"
#include "ui/Transition.h"
#include "ui/TransitionManager.h"
#include "ui/Utilities.h"
#include "ui/VideoTimer.h"
#include "tween/Easing.h"
%}

KOVA_PROGRAM_OWNED(ui::KeyboardFocusManager, KeyboardFocusManager)
KOVA_PROGRAM_OWNED(ui::EventDispatcher, EventDispatcher)
KOVA_PROGRAM_OWNED(ui::RepaintManager, RepaintManager)
KOVA_PROGRAM_OWNED(ui::ToolTipManager, ToolTipManager)
KOVA_PROGRAM_OWNED(ui::TransitionManager, TransitionManager)
KOVA_PROGRAM_OWNED(ui::RunLoop, RunLoop)
// Reference counted: made by program code only, while its wrappers hold references like any
// counted object's (their collection releases).
%nodefaultctor ui::MenuSelectionManager;
%ignore ui::MenuSelectionManager::MenuSelectionManager;

%include "ui/Global.h"

%include "ui/KeyboardFocusManager.h"
%ignore ui::EventDispatcher::getKeyboardFocusManager() const;
%include "ui/EventDispatcher.h"
%ignore ui::MenuSelectionManager::getSelectedPath;
%ignore ui::MenuSelectionManager::setSelectedPath;
%include "ui/MenuSelectionManager.h"
%ignore ui::RepaintManager::setShowHook;
%include "ui/RepaintManager.h"
KOVA_READONLY_STATIC(ui::ToolTipManager, ui_ToolTipManager, int, TOOL_TIP_LAYER)
%include "ui/ToolTipManager.h"

// The easing values are the "ui" module's constants; the curves stay with program code.
%ignore tween::get_easing_function;
%ignore tween::EasingFunction;
%include "tween/Easing.h"
%ignore ui::Transition::Transition(Component*, TransitionType, float const*, float const*, float, Easing);
%ignore ui::Transition::Transition(Component*, TransitionType, float const*, float const*, float);
%ignore ui::Transition::Transition(Transition&&);
%ignore ui::Transition::operator=;
%include "ui/Transition.h"
%include "ui/TransitionManager.h"

%ignore ui::RunLoop::EventSource;
%ignore ui::RunLoop::Driver;
%ignore ui::RunLoop::addEventSource;
%ignore ui::RunLoop::removeEventSource;
%ignore ui::RunLoop::attachDriver;
%ignore ui::RunLoop::detachDriver;
%ignore ui::RunLoop::runUntil;
%ignore ui::RunLoop::runModal;
%include "ui/RunLoop.h"
// Like Timer::create: the script owns the timer it made, and collecting it cancels it.
%newobject ui::VideoTimer::create;
%include "ui/VideoTimer.h"

KOVA_READONLY_STATIC(ui::KeyState, ui_KeyState, int, KEY_COUNT)
%include "ui/KeyState.h"
%include "ui/PointerInfo.h"
// The pointer information is new; the script takes over its one reference.
%typemap(out) util::Ref<ui::PointerInfo> {
  SWIG_NewPointerObj(L, $1.detach(), $descriptor(ui::PointerInfo*), 1);
  SWIG_arg++;
}
%include "ui/MouseInfo.h"

%include "ui/Utilities.h"
KOVA_READONLY_STATIC(ui::ComponentSearch, ui_ComponentSearch, char, NAMESPACE_SEPARATOR)
%include "ui/ComponentSearch.h"
%ignore ui::PropertyChangeSupport::PropertyChangeSupport;
%include "ui/PropertyChangeSupport.h"
%ignore ui::PropertyChangeListenerProxy::PropertyChangeListenerProxy;
%include "ui/PropertyChangeListenerProxy.h"
%newobject ui::Toolkit::getImage;
%newobject ui::DefaultToolkit::getImage;
%include "ui/Toolkit.h"
%include "ui/DefaultToolkit.h"
