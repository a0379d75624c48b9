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
#include "ui/toolkit/layouts/CardLayout.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/widgets/scrolling/ScrollPaneLayout.h"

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

%include "ui/toolkit/layouts/LayoutManager.h"
%include "ui/toolkit/layouts/AbsoluteLayout.h"
%include "ui/toolkit/events/Action.h"
%include "ui/toolkit/events/AbstractAction.h"
%include "ui/toolkit/widgets/buttons/ButtonModel.h"
KOVA_NEW_REF(ui::ToolTip)
%newobject createToolTip;
%include "ui/toolkit/widgets/Component.h"
%include "ui/toolkit/widgets/Filler.h"
%include "ui/toolkit/widgets/buttons/AbstractButton.h"
%include "ui/toolkit/widgets/lists/ListModel.h"
%include "ui/toolkit/widgets/lists/AbstractListModel.h"
%include "ui/toolkit/widgets/scrolling/Adjustable.h"
%include "ui/toolkit/widgets/Border.h"
%include "ui/toolkit/layouts/BorderLayout.h"
%include "ui/toolkit/widgets/Container.h"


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

KOVA_NEW_REF(ui::Filler)
%newobject ui::Box::createHorizontalGlue;
%newobject ui::Box::createVerticalGlue;
%newobject ui::Box::createRigidArea;
%include "ui/toolkit/widgets/Box.h"
%include "ui/toolkit/layouts/BoxLayout.h"
%include "ui/toolkit/widgets/buttons/Button.h"
%include "ui/toolkit/widgets/buttons/ButtonBorder.h"
%include "ui/toolkit/layouts/CardLayout.h"
%include "ui/toolkit/widgets/buttons/ToggleButton.h"
%include "ui/toolkit/widgets/buttons/CheckBox.h"
%include "ui/toolkit/widgets/dialogs/ColorChooser.h"
%include "ui/toolkit/widgets/lists/DefaultListModel.h"
%include "ui/toolkit/widgets/lists/ComboBoxModel.h"
%include "ui/toolkit/events/ItemSelectable.h"
// The caller of a renderer owns the component it makes.
KOVA_NEW_REF(ui::Component)
%rename(getListCellRendererComponent) createListCellRendererComponent;
%newobject createListCellRendererComponent;
%include "ui/toolkit/widgets/lists/ListCellRenderer.h"
%include "ui/toolkit/widgets/lists/ComboBox.h"
%include "ui/toolkit/widgets/Label.h"
%warnfilter(325) ui::DefaultListCellRenderer::CellLabel;
%include "ui/toolkit/widgets/lists/DefaultListCellRenderer.h"
%include "ui/toolkit/widgets/buttons/DialModel.h"
%include "ui/toolkit/widgets/buttons/Dial.h"
%ignore ui::Window::getKind;
%ignore ui::Window::getNativeWindow;
%include "ui/toolkit/windows/Window.h"
%include "ui/toolkit/windows/Dialog.h"
%include "ui/toolkit/widgets/EmptyBorder.h"
%include "ui/toolkit/widgets/dialogs/FileDialog.h"
%warnfilter(314) ui::FlowLayout::Row::end;
%include "ui/toolkit/layouts/FlowLayout.h"
%include "ui/toolkit/windows/Frame.h"
%include "ui/toolkit/layouts/GridLayout.h"
%include "ui/toolkit/windows/LayeredPane.h"
%include "ui/toolkit/widgets/LineBorder.h"
%ignore ui::ListSelectionModel::getSelectedIntervals;
%include "ui/toolkit/widgets/lists/ListSelectionModel.h"
%ignore ui::List::getSelectedIndices;
%ignore ui::List::getSelectedValues;
%ignore ui::List::setListData;
%ignore ui::List::setSelectedIndices;
%include "ui/toolkit/widgets/lists/List.h"
%include "ui/toolkit/widgets/menus/MenuItem.h"
%include "ui/toolkit/windows/RootPaneContainer.h"
%ignore ui::NativePeer;
%ignore ui::NativePanel::getNativePeer;
%ignore ui::NativePanel::beginDraw;
%ignore ui::NativePanel::endDraw;
%ignore ui::NativePanel::create(PanelView*);
KOVA_NEW_REF(ui::NativePanel)
%newobject ui::NativePanel::create;
%include "ui/toolkit/windows/NativePanel.h"
%ignore ui::OptionPane::OptionPane(ComponentVector const&, MessageType, OptionType);
%ignore ui::OptionPane::getMessage;
%ignore ui::OptionPane::setMessage(ComponentVector const&);
KOVA_NEW_REF(ui::Dialog)
%newobject ui::OptionPane::createDialog;
%include "ui/toolkit/widgets/dialogs/OptionPane.h"
%include "ui/toolkit/widgets/Panel.h"
%include "ui/toolkit/widgets/SingleSelectionModel.h"
KOVA_READONLY_STATIC(ui::PopupMenu, ui_PopupMenu, int, POPUP_LAYER)
%include "ui/toolkit/widgets/menus/PopupMenu.h"
%include "ui/toolkit/layouts/RootLayout.h"
KOVA_READONLY_STATIC(ui::RootPane, ui_RootPane, int, CONTENT_LAYER)
%include "ui/toolkit/windows/RootPane.h"
%include "ui/toolkit/widgets/scrolling/ScrollConstants.h"
%include "ui/toolkit/widgets/scrolling/ScrollBar.h"
%include "ui/toolkit/widgets/scrolling/Viewport.h"
%include "ui/toolkit/widgets/scrolling/ScrollPane.h"
%ignore ui::ScrollPaneLayout::isScrollBarNeeded;
%include "ui/toolkit/widgets/scrolling/ScrollPaneLayout.h"
%include "ui/toolkit/widgets/Separator.h"
%include "ui/toolkit/widgets/scrolling/TabConstants.h"
%include "ui/toolkit/widgets/scrolling/TabbedPane.h"
%include "ui/toolkit/widgets/scrolling/TabbedPaneLayout.h"
%include "ui/toolkit/widgets/text/TextComponent.h"
%include "ui/toolkit/widgets/text/TextField.h"
%include "ui/toolkit/widgets/text/TextFieldBorder.h"
%include "ui/toolkit/widgets/ToolTip.h"
%include "ui/toolkit/widgets/scrolling/ViewportLayout.h"
