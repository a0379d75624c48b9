// The "ui" script module: the toolkit's values, drawing, events, components, layouts and
// widgets as scripts see them, with the cast functions (castToButton ... castToViewportLayout)
// that test an object's class and answer nil when it is not of it.
//
// Stricter than the util module (ui/script/KovaStrict.swg): an object argument must be a
// wrapped object or nil; a raw address (light userdata) or a userdata from elsewhere is refused
// for pointers and references alike, and a method called on nil or on an expired event is
// refused instead of running on a null object.
//
// Each enumeration is also a read-only handle named like it in capitals (ui.EASING,
// ui.HORIZONTAL_ALIGNMENT; nested ones as Class_NAME, ui.KeyEvent_KEY_CODE), in UiEnums.i.
//
// Documents and their windows are in Document.i. Left out: the bounded range model behind
// scroll bars and dials and the combo box's key selection manager (program-side only), the
// OpenGL side (the renderer's graphics, contexts, image and font caches and renderers, which
// live on the display thread with a current context), locks, the tween classes (program code
// builds them for transitions; the easing values are this module's constants) and what the
// included interface files name.
%module ui

%include "ui/script/Kova.swg"

%{
#include "ui/Dimension.h"
#include "ui/Insets.h"
#include "ui/Object.h"
#include "ui/LayoutManager.h"
#include "ui/AbsoluteLayout.h"
#include "ui/EventListener.h"
#include "ui/ActionListener.h"
#include "ui/KeyStroke.h"
#include "ui/Action.h"
#include "ui/Icon.h"
#include "ui/AbstractAction.h"
#include "ui/Alignment.h"
#include "ui/ChangeListener.h"
#include "ui/ButtonModel.h"
#include "ui/PaintPattern.h"
#include "ui/Color.h"
#include "ui/ComponentListener.h"
#include "ui/FocusListener.h"
#include "ui/FontMetrics.h"
#include "ui/KeyListener.h"
#include "ui/MouseListener.h"
#include "ui/MouseMotionListener.h"
#include "ui/MouseWheelListener.h"
#include "ui/Point.h"
#include "ui/Rectangle.h"
#include "ui/Component.h"
#include "ui/AbstractButton.h"
#include "ui/ListDataListener.h"
#include "ui/ListModel.h"
#include "ui/AbstractListModel.h"
#include "ui/Event.h"
#include "ui/ComponentEvent.h"
#include "ui/InputEvent.h"
#include "ui/ActionEvent.h"
#include "ui/AdjustmentListener.h"
#include "ui/Orientation.h"
#include "ui/Adjustable.h"
#include "ui/AdjustmentEvent.h"
#include "ui/AffineTransform.h"
#include "ui/Axis.h"
#include "ui/Bias.h"
#include "ui/BlendFactor.h"
#include "ui/Border.h"
#include "ui/BorderLayout.h"
#include "ui/Container.h"
#include "ui/Box.h"
#include "ui/BoxLayout.h"
#include "ui/Image.h"
#include "ui/BufferedImage.h"
#include "ui/Button.h"
#include "ui/ButtonBorder.h"
#include "ui/CardLayout.h"
#include "ui/ChangeEvent.h"
#include "ui/ToggleButton.h"
#include "ui/CheckBox.h"
#include "ui/Clipboard.h"
#include "ui/ColorChooser.h"
#include "ui/DefaultListModel.h"
#include "ui/ComboBoxModel.h"
#include "ui/ItemListener.h"
#include "ui/ItemSelectable.h"
#include "ui/ListCellRenderer.h"
#include "ui/PopupMenuListener.h"
#include "ui/ComboBox.h"
#include "ui/Label.h"
#include "ui/DefaultListCellRenderer.h"
#include "ui/DialModel.h"
#include "ui/Dial.h"
#include "ui/WindowListener.h"
#include "ui/Window.h"
#include "ui/Dialog.h"
#include "ui/EmptyBorder.h"
#include "ui/FileDialog.h"
#include "ui/FlowLayout.h"
#include "ui/FocusEvent.h"
#include "ui/FontStyle.h"
#include "ui/Font.h"
#include "ui/FontFile.h"
#include "ui/Frame.h"
#include "ui/Gradient.h"
#include "ui/Graphics.h"
#include "ui/Graphics2d.h"
#include "ui/GraphicsState.h"
#include "ui/GridLayout.h"
#include "ui/ImageIcon.h"
#include "ui/PropertyChangeEvent.h"
#include "ui/IndexedPropertyChangeEvent.h"
#include "ui/Integer.h"
#include "ui/ItemEvent.h"
#include "ui/KeyEvent.h"
#include "ui/LayeredPane.h"
#include "ui/LineBorder.h"
#include "ui/ListSelectionListener.h"
#include "ui/ListSelectionModel.h"
#include "ui/List.h"
#include "ui/ListDataEvent.h"
#include "ui/ListSelectionEvent.h"
#include "ui/MenuElement.h"
#include "ui/MouseEvent.h"
#include "ui/MenuDragMouseEvent.h"
#include "ui/MenuDragMouseListener.h"
#include "ui/MenuKeyListener.h"
#include "ui/MenuItem.h"
#include "ui/MenuKeyEvent.h"
#include "ui/MouseAdapter.h"
#include "ui/MouseMotionAdapter.h"
#include "ui/MouseWheelEvent.h"
#include "ui/RootPaneContainer.h"
#include "ui/NativePanel.h"
#include "ui/OptionPane.h"
#include "ui/Panel.h"
#include "ui/SingleSelectionModel.h"
#include "ui/PopupMenu.h"
#include "ui/PopupMenuEvent.h"
#include "ui/PropertyChangeListener.h"
#include "ui/RootLayout.h"
#include "ui/RootPane.h"
#include "ui/ScrollConstants.h"
#include "ui/ScrollBar.h"
#include "ui/Viewport.h"
#include "ui/ScrollPane.h"
#include "ui/ScrollPaneLayout.h"
#include "ui/Separator.h"
#include "ui/String.h"
#include "ui/TabConstants.h"
#include "ui/TabbedPane.h"
#include "ui/TabbedPaneLayout.h"
#include "ui/TextComponent.h"
#include "ui/TextField.h"
#include "ui/TextFieldBorder.h"
#include "ui/Timer.h"
#include "ui/TimerTask.h"
#include "ui/ToolTip.h"
#include "ui/ViewportLayout.h"
#include "ui/WindowEvent.h"
#include "ui/ColorMask.h"
#include "ui/Filler.h"
#include "ui/LineMetrics.h"
#include "ui/ScriptState.h"
#include "ui/script/ScriptModules.h"
#include "util/Log.h"
%}

%include <stdint.i>
// SWIG's std::string class: its const char* forms would take nil as a null pointer.
%ignore std::string::string(const char*);
%ignore std::string::assign;
%include <std_string.i>
%import "util/WeakRef.h"

// Known to scripts only as opaque handles that program code passes around.
namespace ui {
class BoundedRangeModel;
class KeySelectionManager;
}

// Used by the values' headers before UiPainting.i wraps them.
namespace ui {
class ColorModel;
class ImageListener;
class ImageProducer;
class Raster;
class TileListener;
}

%include "ui/script/KovaStrict.swg"

%include "ui/script/UiValues.i"
%include "ui/script/UiEvents.i"
%include "ui/script/UiComponents.i"
%include "ui/script/UiServices.i"
%include "ui/script/UiPainting.i"
%include "ui/script/UiEnums.i"

// Downcasts that test the class; the result belongs to whoever held the argument.
%define KOVA_CAST(Base, Class)
%inline %{
namespace ui {
Class* castTo##Class(Base* object) {
  return dynamic_cast<Class*>(object);
}
}
%}
%enddef

KOVA_CAST(Component, AbstractButton)
KOVA_CAST(Component, Button)
KOVA_CAST(Component, CheckBox)
KOVA_CAST(Component, Container)
KOVA_CAST(Component, Dial)
KOVA_CAST(Component, Dialog)
KOVA_CAST(Component, Frame)
KOVA_CAST(Component, Label)
KOVA_CAST(Component, MenuItem)
KOVA_CAST(Component, Panel)
KOVA_CAST(Component, PopupMenu)
KOVA_CAST(Component, ScrollPane)
KOVA_CAST(Component, TabbedPane)
KOVA_CAST(Component, TextField)
KOVA_CAST(Component, ToggleButton)
KOVA_CAST(Component, Viewport)
KOVA_CAST(Component, Window)
KOVA_CAST(LayoutManager, AbsoluteLayout)
KOVA_CAST(LayoutManager, BorderLayout)
KOVA_CAST(LayoutManager, BoxLayout)
KOVA_CAST(LayoutManager, CardLayout)
KOVA_CAST(LayoutManager, FlowLayout)
KOVA_CAST(LayoutManager, GridLayout)
KOVA_CAST(LayoutManager, RootLayout)
KOVA_CAST(LayoutManager, ScrollPaneLayout)
KOVA_CAST(LayoutManager, TabbedPaneLayout)
KOVA_CAST(LayoutManager, ViewportLayout)

// Program code's doors into this module (declared in ScriptModules.h): they live in the
// wrapper, in C++ linkage, because the class records' runtime is private to generated code.
%wrapper %{
extern "C" int luaopen_ui(lua_State* state);

extern "C++" {
namespace ui {

namespace {

// Indexing an expired event, or assigning to it, ends the script's run with this error.
int refuseExpired(lua_State* L) {
  kova_pusherrstring(L, "Error: the event is valid only during its callback");
  return lua_error(L);
}

// An expired wrapper points nowhere and carries a metatable no class record knows, so every
// binding refuses it as a foreign userdata.
void expire(lua_State* L, int index) {
  static_cast<swig_lua_userdata*>(lua_touserdata(L, index))->ptr = nullptr;
  lua_newtable(L);
  lua_pushcfunction(L, refuseExpired);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, refuseExpired);
  lua_setfield(L, -2, "__newindex");
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
  lua_setmetatable(L, index);
}

void logError(lua_State* L) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    char const* text = lua_tostring(L, -1);
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << (text ? text : "(error object is not a string)");
  }
  lua_pop(L, 1);
}

struct EventCall {
  char const* functionName;
  swig_type_info* type;
  void* event;
  bool ran;
};

// Protected as a whole: making the wrapper or expiring it may fail for memory too.
int callWithEvent(lua_State* L) {
  EventCall* call = static_cast<EventCall*>(lua_touserdata(L, 1));
  SWIG_NewPointerObj(L, call->event, call->type, 0);
  int const wrapper = lua_gettop(L);
  lua_getglobal(L, call->functionName);
  lua_pushvalue(L, wrapper);
  call->ran = lua_pcall(L, 1, 0, 0) == 0;
  if (!call->ran) {
    logError(L);
  }
  expire(L, wrapper);
  return 0;
}

}  // namespace

bool openUiModule(ScriptState& state) {
  return openScriptModule(state, luaopen_ui, "ui");
}

bool callScriptFunction(ScriptState& state, char const* functionName, char const* scriptTypeName, void* event) {
  lua_State* L = state.getLuaState();
  swig_module_info* module = L ? SWIG_Lua_GetModule(L) : nullptr;
  swig_type_info* type = module && scriptTypeName ? SWIG_TypeQueryModule(module, module, scriptTypeName) : nullptr;
  if (!type || !type->clientdata || !functionName) {
    return false;
  }
  EventCall call{functionName, type, event, false};
  if (lua_cpcall(L, callWithEvent, &call) != 0) {
    logError(L);
  }
  return call.ran;
}

}  // namespace ui
}
%}
%include "ui/script/Document.i"
