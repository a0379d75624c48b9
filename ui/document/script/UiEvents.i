// The "ui" module's events, listener interfaces and timers (included by Ui.i). Listener
// interfaces are types only: scripts get listeners from their document. Events reach scripts
// through callScriptFunction (UiModule.h) and are valid only during that call.
//
// Left out: menu selection paths (the menu elements' event processing and the menu events'
// paths), which are lists of raw element pointers.

%include "ui/core/EventListener.h"
%include "ui/toolkit/events/ActionListener.h"
%include "ui/toolkit/events/ChangeListener.h"
%include "ui/toolkit/events/ComponentListener.h"
%include "ui/toolkit/events/FocusListener.h"
%include "ui/toolkit/events/KeyListener.h"
%include "ui/toolkit/events/MouseListener.h"
%include "ui/toolkit/events/MouseMotionListener.h"
%include "ui/toolkit/events/MouseWheelListener.h"
%include "ui/toolkit/events/ListDataListener.h"
%include "ui/toolkit/events/AdjustmentListener.h"
%include "ui/toolkit/events/ItemListener.h"
%include "ui/toolkit/events/PopupMenuListener.h"
%include "ui/toolkit/events/WindowListener.h"
%include "ui/toolkit/events/ListSelectionListener.h"
%include "ui/toolkit/events/MenuDragMouseListener.h"
%include "ui/toolkit/events/MenuKeyListener.h"
%include "ui/core/PropertyChangeListener.h"
%include "ui/toolkit/events/MouseAdapter.h"
%include "ui/toolkit/events/MouseMotionAdapter.h"

%include "ui/core/Event.h"
%include "ui/toolkit/events/ComponentEvent.h"
%include "ui/toolkit/events/InputEvent.h"
%include "ui/toolkit/events/ActionEvent.h"
%include "ui/toolkit/events/AdjustmentEvent.h"
%include "ui/toolkit/events/ChangeEvent.h"
%include "ui/toolkit/events/FocusEvent.h"
%include "ui/core/PropertyChangeEvent.h"
%include "ui/core/IndexedPropertyChangeEvent.h"
%include "ui/toolkit/events/ItemEvent.h"
%include "ui/toolkit/events/KeyEvent.h"
%include "ui/toolkit/events/ListDataEvent.h"
%include "ui/toolkit/events/ListSelectionEvent.h"
%include "ui/toolkit/events/MouseEvent.h"
%include "ui/toolkit/events/MouseWheelEvent.h"
%include "ui/toolkit/events/PopupMenuEvent.h"
%include "ui/toolkit/events/WindowEvent.h"

%ignore ui::MenuElement::processKeyEvent;
%ignore ui::MenuElement::processMouseEvent;
%include "ui/toolkit/widgets/menus/MenuElement.h"
%ignore ui::MenuDragMouseEvent::MenuDragMouseEvent;
%ignore ui::MenuDragMouseEvent::getPath;
%include "ui/toolkit/events/MenuDragMouseEvent.h"
%ignore ui::MenuKeyEvent::MenuKeyEvent;
%ignore ui::MenuKeyEvent::getPath;
%include "ui/toolkit/events/MenuKeyEvent.h"

// A timer made by a script belongs to it: collection deletes it, which cancels it.
KOVA_NEW_UNIQUE(ui::Timer)
%newobject ui::Timer::create;
%include "ui/core/Timer.h"
%include "ui/core/TimerTask.h"
