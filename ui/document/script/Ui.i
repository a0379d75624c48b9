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
#include "ui/core/Dimension.h"
#include "ui/core/Insets.h"
#include "ui/core/Object.h"
#include "ui/toolkit/layouts/LayoutManager.h"
#include "ui/toolkit/layouts/AbsoluteLayout.h"
#include "ui/core/EventListener.h"
#include "ui/toolkit/events/ActionListener.h"
#include "ui/core/KeyStroke.h"
#include "ui/toolkit/events/Action.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/events/AbstractAction.h"
#include "ui/core/Alignment.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/buttons/ButtonModel.h"
#include "ui/color/PaintPattern.h"
#include "ui/color/Color.h"
#include "ui/toolkit/events/ComponentListener.h"
#include "ui/toolkit/events/FocusListener.h"
#include "ui/graphics/FontMetrics.h"
#include "ui/toolkit/events/KeyListener.h"
#include "ui/toolkit/events/MouseListener.h"
#include "ui/toolkit/events/MouseMotionListener.h"
#include "ui/toolkit/events/MouseWheelListener.h"
#include "ui/core/Point.h"
#include "ui/core/Rectangle.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/events/ListDataListener.h"
#include "ui/toolkit/widgets/lists/ListModel.h"
#include "ui/toolkit/widgets/lists/AbstractListModel.h"
#include "ui/core/Event.h"
#include "ui/toolkit/events/ComponentEvent.h"
#include "ui/toolkit/events/InputEvent.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/AdjustmentListener.h"
#include "ui/core/Orientation.h"
#include "ui/toolkit/widgets/scrolling/Adjustable.h"
#include "ui/toolkit/events/AdjustmentEvent.h"
#include "ui/core/AffineTransform.h"
#include "ui/core/Axis.h"
#include "ui/core/Bias.h"
#include "ui/graphics/BlendFactor.h"
#include "ui/toolkit/widgets/Border.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/Box.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/graphics/Image.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/ButtonBorder.h"
#include "ui/toolkit/layouts/CardLayout.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/widgets/buttons/ToggleButton.h"
#include "ui/toolkit/widgets/buttons/CheckBox.h"
#include "ui/toolkit/windows/Clipboard.h"
#include "ui/toolkit/widgets/dialogs/ColorChooser.h"
#include "ui/toolkit/widgets/lists/DefaultListModel.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/events/ItemListener.h"
#include "ui/toolkit/events/ItemSelectable.h"
#include "ui/toolkit/widgets/lists/ListCellRenderer.h"
#include "ui/toolkit/events/PopupMenuListener.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/lists/DefaultListCellRenderer.h"
#include "ui/toolkit/widgets/buttons/DialModel.h"
#include "ui/toolkit/widgets/buttons/Dial.h"
#include "ui/toolkit/events/WindowListener.h"
#include "ui/toolkit/windows/Window.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/dialogs/FileDialog.h"
#include "ui/toolkit/layouts/FlowLayout.h"
#include "ui/toolkit/events/FocusEvent.h"
#include "ui/graphics/FontStyle.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/FontFile.h"
#include "ui/toolkit/windows/Frame.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/Graphics.h"
#include "ui/graphics/Graphics2d.h"
#include "ui/graphics/GraphicsState.h"
#include "ui/toolkit/layouts/GridLayout.h"
#include "ui/toolkit/widgets/ImageIcon.h"
#include "ui/core/PropertyChangeEvent.h"
#include "ui/core/IndexedPropertyChangeEvent.h"
#include "ui/core/Integer.h"
#include "ui/toolkit/events/ItemEvent.h"
#include "ui/toolkit/events/KeyEvent.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/widgets/LineBorder.h"
#include "ui/toolkit/events/ListSelectionListener.h"
#include "ui/toolkit/widgets/lists/ListSelectionModel.h"
#include "ui/toolkit/widgets/lists/List.h"
#include "ui/toolkit/events/ListDataEvent.h"
#include "ui/toolkit/events/ListSelectionEvent.h"
#include "ui/toolkit/widgets/menus/MenuElement.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/events/MenuDragMouseEvent.h"
#include "ui/toolkit/events/MenuDragMouseListener.h"
#include "ui/toolkit/events/MenuKeyListener.h"
#include "ui/toolkit/widgets/menus/MenuItem.h"
#include "ui/toolkit/events/MenuKeyEvent.h"
#include "ui/toolkit/events/MouseAdapter.h"
#include "ui/toolkit/events/MouseMotionAdapter.h"
#include "ui/toolkit/events/MouseWheelEvent.h"
#include "ui/toolkit/windows/RootPaneContainer.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/widgets/dialogs/OptionPane.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/SingleSelectionModel.h"
#include "ui/toolkit/widgets/menus/PopupMenu.h"
#include "ui/toolkit/events/PopupMenuEvent.h"
#include "ui/core/PropertyChangeListener.h"
#include "ui/toolkit/layouts/RootLayout.h"
#include "ui/toolkit/windows/RootPane.h"
#include "ui/toolkit/widgets/scrolling/ScrollConstants.h"
#include "ui/toolkit/widgets/scrolling/ScrollBar.h"
#include "ui/toolkit/widgets/scrolling/Viewport.h"
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"
#include "ui/toolkit/widgets/scrolling/ScrollPaneLayout.h"
#include "ui/toolkit/widgets/Separator.h"
#include "ui/core/String.h"
#include "ui/toolkit/widgets/scrolling/TabConstants.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/scrolling/TabbedPaneLayout.h"
#include "ui/toolkit/widgets/text/TextComponent.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/widgets/text/TextFieldBorder.h"
#include "ui/core/Timer.h"
#include "ui/core/TimerTask.h"
#include "ui/toolkit/widgets/ToolTip.h"
#include "ui/toolkit/widgets/scrolling/ViewportLayout.h"
#include "ui/toolkit/events/WindowEvent.h"
#include "ui/graphics/ColorMask.h"
#include "ui/toolkit/widgets/Filler.h"
#include "ui/graphics/LineMetrics.h"
#include "ui/script/ScriptState.h"
#include "ui/script/ScriptModules.h"
#include "ui/document/script/UiModule.h"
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

%include "ui/document/script/UiValues.i"
%include "ui/document/script/UiEvents.i"
%include "ui/document/script/UiComponents.i"
%include "ui/document/script/UiServices.i"
%include "ui/document/script/UiPainting.i"
%include "ui/document/script/UiEnums.i"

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

// Program code's doors into this module (declared in UiModule.h): they live in the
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
%include "ui/document/script/Document.i"
