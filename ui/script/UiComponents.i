// The "ui" module's components, containers, layouts, borders, models and widgets (included
// by Ui.i).
//
// A child's constraints are a raw pointer whose meaning belongs to the layout, which no script
// value can carry. Scripts pass them typed instead: addWithLocation (a BorderLayoutLocation or
// ScrollPaneLayoutLocation), addWithName (a card name) and addToLayer (a layered pane's layer),
// each refused where the container's layout reads another type.
//
// Left out: the raw-constraint forms of add and addLayoutComponent, the vector forms of the
// option pane's message and of the list's selection, the scroll pane layout's bar test (an
// optional), windows' native sides and kinds, panels' native peers (the platform's view) and
// draw lock (one a script left held would hang the next paint), panels made on a given view,
// and the bounded range model behind scroll bars (program-side only).

%ignore add(Component*, unsigned int, void const*);
%ignore add(Component*, void const*);
%ignore addLayoutComponent(Component&, void const*);
%ignore processKeyEvent(KeyEvent&, util::Vector<MenuElement*> const&, MenuSelectionManager*);
%ignore processMouseEvent(MouseEvent&, util::Vector<MenuElement*> const&, MenuSelectionManager*);

%{
#include "ui/CardLayout.h"
#include "ui/LayeredPane.h"
#include "ui/ScrollPaneLayout.h"

// A layout reads a child's constraint as its own type, so a typed form goes only where that type
// is read; elsewhere (a name to a border layout, say) it would be read as another type.
static bool kova_constraint_taken(bool taken, char const* form) {
  if (!taken) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "Container::" << form << ": the container does not place children that way; refused.";
  }
  return taken;
}
%}

%include "ui/LayoutManager.h"
%include "ui/AbsoluteLayout.h"
%include "ui/Action.h"
%include "ui/AbstractAction.h"
%include "ui/ButtonModel.h"
%newobject createToolTip;
%include "ui/Component.h"
%include "ui/Filler.h"
%include "ui/AbstractButton.h"
%include "ui/ListModel.h"
%include "ui/AbstractListModel.h"
%include "ui/Adjustable.h"
%include "ui/Border.h"
%include "ui/BorderLayout.h"
%include "ui/Container.h"


%extend ui::Container {
  void addWithLocation(ui::Component* component, int location) {
    ui::LayoutManager* layout = $self->getLayout();
    bool const byLocation = dynamic_cast<ui::BorderLayout*>(layout) || dynamic_cast<ui::ScrollPaneLayout*>(layout);
    if (kova_constraint_taken(byLocation, "addWithLocation")) {
      $self->add(component, $self->getComponentCount(), &location);
    }
  }
  void addWithName(ui::Component* component, char const* name) {
    if (kova_constraint_taken(dynamic_cast<ui::CardLayout*>($self->getLayout()) != nullptr, "addWithName")) {
      $self->add(component, $self->getComponentCount(), name);
    }
  }
  void addToLayer(ui::Component* component, int layer) {
    if (kova_constraint_taken(dynamic_cast<ui::LayeredPane*>($self) != nullptr, "addToLayer")) {
      $self->add(component, $self->getComponentCount(), &layer);
    }
  }
}

%newobject ui::Box::createHorizontalGlue;
%newobject ui::Box::createVerticalGlue;
%newobject ui::Box::createRigidArea;
%include "ui/Box.h"
%include "ui/BoxLayout.h"
%include "ui/Button.h"
%include "ui/ButtonBorder.h"
%include "ui/CardLayout.h"
%include "ui/ToggleButton.h"
%include "ui/CheckBox.h"
%include "ui/ColorChooser.h"
%include "ui/DefaultListModel.h"
%include "ui/ComboBoxModel.h"
%include "ui/ItemSelectable.h"
// The caller of a renderer owns the component it makes.
%newobject getListCellRendererComponent;
%include "ui/ListCellRenderer.h"
%include "ui/ComboBox.h"
%include "ui/Label.h"
%warnfilter(325) ui::DefaultListCellRenderer::_Label;
%include "ui/DefaultListCellRenderer.h"
%include "ui/DialModel.h"
%include "ui/Dial.h"
%ignore ui::Window::getKind;
%ignore ui::Window::getNativeWindow;
%include "ui/Window.h"
%include "ui/Dialog.h"
%include "ui/EmptyBorder.h"
%include "ui/FileDialog.h"
%warnfilter(314) ui::FlowLayout::Row::end;
%include "ui/FlowLayout.h"
%include "ui/Frame.h"
%include "ui/GridLayout.h"
%include "ui/LayeredPane.h"
%include "ui/LineBorder.h"
%ignore ui::ListSelectionModel::getSelectedIntervals;
%include "ui/ListSelectionModel.h"
%ignore ui::List::getSelectedIndices;
%ignore ui::List::getSelectedValues;
%ignore ui::List::setListData;
%ignore ui::List::setSelectedIndices;
%include "ui/List.h"
%include "ui/MenuItem.h"
%include "ui/RootPaneContainer.h"
%ignore ui::NativePeer;
%ignore ui::NativePanel::getNativePeer;
%ignore ui::NativePanel::beginDraw;
%ignore ui::NativePanel::endDraw;
%ignore ui::NativePanel::create(PanelView*);
%newobject ui::NativePanel::create;
%include "ui/NativePanel.h"
%ignore ui::OptionPane::OptionPane(ComponentVector const&, MessageType, OptionType);
%ignore ui::OptionPane::getMessage;
%ignore ui::OptionPane::setMessage(ComponentVector const&);
%newobject ui::OptionPane::createDialog;
%include "ui/OptionPane.h"
%include "ui/Panel.h"
%include "ui/SingleSelectionModel.h"
KOVA_READONLY_STATIC(ui::PopupMenu, ui_PopupMenu, int, POPUP_LAYER)
%include "ui/PopupMenu.h"
%include "ui/RootLayout.h"
KOVA_READONLY_STATIC(ui::RootPane, ui_RootPane, int, CONTENT_LAYER)
%include "ui/RootPane.h"
%include "ui/ScrollConstants.h"
%include "ui/ScrollBar.h"
%include "ui/Viewport.h"
%include "ui/ScrollPane.h"
%ignore ui::ScrollPaneLayout::isScrollBarNeeded;
%include "ui/ScrollPaneLayout.h"
%include "ui/Separator.h"
%include "ui/TabConstants.h"
%include "ui/TabbedPane.h"
%include "ui/TabbedPaneLayout.h"
%include "ui/TextComponent.h"
%include "ui/TextField.h"
%include "ui/TextFieldBorder.h"
%include "ui/ToolTip.h"
%include "ui/ViewportLayout.h"
