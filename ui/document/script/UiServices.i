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
#include "ui/toolkit/widgets/ComponentSearch.h"
#include "ui/toolkit/windows/DefaultToolkit.h"
#include "ui/toolkit/events/EventDispatcher.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/events/KeyState.h"
#include "ui/toolkit/events/KeyboardFocusManager.h"
#include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
#include "ui/toolkit/events/MouseInfo.h"
#include "ui/toolkit/events/PointerInfo.h"
#include "ui/core/PropertyChangeListenerProxy.h"
#include "ui/core/PropertyChangeSupport.h"
#include "ui/toolkit/windows/RepaintManager.h"
#include "ui/core/RunLoop.h"
#include "ui/toolkit/windows/Toolkit.h"
#include "ui/toolkit/widgets/ToolTipManager.h"
#include "ui/toolkit/widgets/Transition.h"
#include "ui/toolkit/widgets/TransitionManager.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/core/VideoTimer.h"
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

%include "ui/toolkit/windows/Global.h"

%include "ui/toolkit/events/KeyboardFocusManager.h"
%ignore ui::EventDispatcher::getKeyboardFocusManager() const;
%include "ui/toolkit/events/EventDispatcher.h"
%ignore ui::MenuSelectionManager::getSelectedPath;
%ignore ui::MenuSelectionManager::setSelectedPath;
%include "ui/toolkit/widgets/menus/MenuSelectionManager.h"
%ignore ui::RepaintManager::setShowHook;
%include "ui/toolkit/windows/RepaintManager.h"
KOVA_READONLY_STATIC(ui::ToolTipManager, ui_ToolTipManager, int, TOOL_TIP_LAYER)
%include "ui/toolkit/widgets/ToolTipManager.h"

// The easing values are the "ui" module's constants; the curves stay with program code.
%ignore tween::get_easing_function;
%ignore tween::EasingFunction;
%include "tween/Easing.h"
%ignore ui::Transition::Transition(Component*, TransitionType, float const*, float const*, float, Easing);
%ignore ui::Transition::Transition(Component*, TransitionType, float const*, float const*, float);
%ignore ui::Transition::Transition(Transition&&);
%ignore ui::Transition::operator=;
%include "ui/toolkit/widgets/Transition.h"
%include "ui/toolkit/widgets/TransitionManager.h"

%ignore ui::RunLoop::EventSource;
%ignore ui::RunLoop::Driver;
%ignore ui::RunLoop::addEventSource;
%ignore ui::RunLoop::removeEventSource;
%ignore ui::RunLoop::attachDriver;
%ignore ui::RunLoop::detachDriver;
%ignore ui::RunLoop::runUntil;
%ignore ui::RunLoop::runModal;
%include "ui/core/RunLoop.h"
// Like Timer::create: the script owns the timer it made, and collecting it cancels it.
KOVA_NEW_UNIQUE(ui::VideoTimer)
%newobject ui::VideoTimer::create;
%include "ui/core/VideoTimer.h"

KOVA_READONLY_STATIC(ui::KeyState, ui_KeyState, int, KEY_COUNT)
%include "ui/toolkit/events/KeyState.h"
%include "ui/toolkit/events/PointerInfo.h"
KOVA_NEW_REF(ui::PointerInfo)
%rename(getPointerInfo) ui::MouseInfo::createPointerInfo;
%newobject ui::MouseInfo::createPointerInfo;
%include "ui/toolkit/events/MouseInfo.h"

%include "ui/toolkit/widgets/Utilities.h"
KOVA_READONLY_STATIC(ui::ComponentSearch, ui_ComponentSearch, char, NAMESPACE_SEPARATOR)
%include "ui/toolkit/widgets/ComponentSearch.h"
%ignore ui::PropertyChangeSupport::PropertyChangeSupport;
%include "ui/core/PropertyChangeSupport.h"
%ignore ui::PropertyChangeListenerProxy::PropertyChangeListenerProxy;
%include "ui/core/PropertyChangeListenerProxy.h"
KOVA_NEW_REF(ui::Image)
%rename(getImage) ui::Toolkit::createImage;
%rename(getImage) ui::DefaultToolkit::createImage;
%newobject ui::Toolkit::createImage;
%newobject ui::DefaultToolkit::createImage;
%include "ui/toolkit/windows/Toolkit.h"
%include "ui/toolkit/windows/DefaultToolkit.h"
