// The "ui" module's events, listener interfaces and timers (included by Ui.i). Listener
// interfaces are types only: scripts get listeners from their document. Events reach scripts
// through callScriptFunction (ScriptModules.h) and are valid only during that call.
//
// Left out: menu selection paths (the menu elements' event processing and the menu events'
// paths), which are lists of raw element pointers.

%include "ui/EventListener.h"
%include "ui/ActionListener.h"
%include "ui/ChangeListener.h"
%include "ui/ComponentListener.h"
%include "ui/FocusListener.h"
%include "ui/KeyListener.h"
%include "ui/MouseListener.h"
%include "ui/MouseMotionListener.h"
%include "ui/MouseWheelListener.h"
%include "ui/ListDataListener.h"
%include "ui/AdjustmentListener.h"
%include "ui/ItemListener.h"
%include "ui/PopupMenuListener.h"
%include "ui/WindowListener.h"
%include "ui/ListSelectionListener.h"
%include "ui/MenuDragMouseListener.h"
%include "ui/MenuKeyListener.h"
%include "ui/PropertyChangeListener.h"
%include "ui/MouseAdapter.h"
%include "ui/MouseMotionAdapter.h"

%include "ui/Event.h"
%include "ui/ComponentEvent.h"
%include "ui/InputEvent.h"
%include "ui/ActionEvent.h"
%include "ui/AdjustmentEvent.h"
%include "ui/ChangeEvent.h"
%include "ui/FocusEvent.h"
%include "ui/PropertyChangeEvent.h"
%include "ui/IndexedPropertyChangeEvent.h"
%include "ui/ItemEvent.h"
%include "ui/KeyEvent.h"
%include "ui/ListDataEvent.h"
%include "ui/ListSelectionEvent.h"
%include "ui/MouseEvent.h"
%include "ui/MouseWheelEvent.h"
%include "ui/PopupMenuEvent.h"
%include "ui/WindowEvent.h"

%ignore ui::MenuElement::processKeyEvent;
%ignore ui::MenuElement::processMouseEvent;
%include "ui/MenuElement.h"
%ignore ui::MenuDragMouseEvent::MenuDragMouseEvent;
%ignore ui::MenuDragMouseEvent::getPath;
%include "ui/MenuDragMouseEvent.h"
%ignore ui::MenuKeyEvent::MenuKeyEvent;
%ignore ui::MenuKeyEvent::getPath;
%include "ui/MenuKeyEvent.h"

// A timer made by a script belongs to it: collection deletes it, which cancels it.
%newobject ui::Timer::create;
%include "ui/Timer.h"
%include "ui/TimerTask.h"
