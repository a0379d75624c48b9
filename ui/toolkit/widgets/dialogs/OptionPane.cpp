/*
 * Lays out a BorderLayout container with the icon label west, the message panel centre and the
 * button row south. The four buttons are made once, and each option-type change only re-adds the
 * right ones to the row. Every button reports to the pane itself as its action listener;
 * actionPerformed records the result and hides the enclosing window. createDialog moves the pane
 * into a new modal Dialog as its content pane. showConfirmDialog shows that dialog and reads the
 * value once show() returns. Message components and the icon are held through Ref members.
 */
#include "ui/toolkit/widgets/dialogs/OptionPane.h"

#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/Utilities.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/NativePanel.h"

namespace ui {

namespace {

// The adopted reference is the one returned. The name is set here so that lookups by name find the
// button.
util::Ref<Button> makeButton(char const* text, char const* name, ActionListener* listener) {
  util::Ref<Button> button = util::Ref<Button>::adopt(new Button(text));
  button->setName(name);
  button->addActionListener(listener);
  return button;
}

}  // namespace

// Delegates to build the full layout with an empty message, then replaces that message with one
// Label.
OptionPane::OptionPane(char const* message, MessageType messageType, OptionType optionType, Icon* icon)
    : OptionPane(ComponentVector(), messageType, optionType, icon) {
  setMessage(message);
}

OptionPane::OptionPane(ComponentVector const& message, MessageType messageType, OptionType optionType,
                       Icon* icon)
    : messageType_(messageType),
      optionType_(optionType),
      buttonsPanel_(util::Ref<Panel>::adopt(new Panel())),
      messagePanel_(util::Ref<Panel>::adopt(new Panel())),
      iconLabel_(util::Ref<Label>::adopt(new Label())),
      cancelButton_(makeButton("Cancel", "cancel", this)),
      noButton_(makeButton(" No ", "no", this)),
      okButton_(makeButton(" OK ", "ok", this)),
      yesButton_(makeButton(" Yes ", "yes", this)) {
  // The message components stack vertically, so each one gets its own row.
  messagePanel_->setLayout(util::Ref<LayoutManager>::adopt(new BoxLayout(AXIS_Y, 0)).get());
  setBorder(util::Ref<Border>::adopt(new EmptyBorder(15, 15, 15, 15)).get());
  setLayout(util::Ref<LayoutManager>::adopt(new BorderLayout()).get());
  BorderLayoutLocation const west = BORDER_LAYOUT_LOCATION_WEST;
  BorderLayoutLocation const center = BORDER_LAYOUT_LOCATION_CENTER;
  BorderLayoutLocation const south = BORDER_LAYOUT_LOCATION_SOUTH;
  // Passing getComponentCount() as the index appends; the BorderLayout location goes in as the
  // constraint pointer.
  Container::add(iconLabel_.get(), getComponentCount(), &west);
  Container::add(messagePanel_.get(), getComponentCount(), &center);
  Container::add(buttonsPanel_.get(), getComponentCount(), &south);
  // The row is filled from optionType_, already set in the initialiser list.
  fillButtonsPanel();
  setMessage(message);
  setIcon(icon);
}

OptionPane::~OptionPane() = default;

OptionPane::ComponentVector OptionPane::getMessage() const {
  ComponentVector message;
  // The pointers come from message_, including any null entries; the pane keeps its own
  // references.
  for (util::Ref<Component> const& component : message_) {
    message.push_back(component.get());
  }
  return message;
}

void OptionPane::setMessage(char const* message) {
  // This local reference keeps the label alive until setMessage retains it in message_.
  util::Ref<Label> const label = util::Ref<Label>::adopt(new Label(message));
  setMessage(ComponentVector{label.get()});
}

void OptionPane::setMessage(ComponentVector const& message) {
  // Null entries are kept here, so getMessage returns them; only fillMessagePanel skips them.
  std::vector<util::Ref<Component>> components;
  for (Component* component : message) {
    components.emplace_back(component);
  }
  // Replacing message_ drops the pane's references to the previous components.
  message_ = std::move(components);
  fillMessagePanel();
}

void OptionPane::setIcon(Icon* icon) {
  // icon_ keeps the icon referenced for as long as the label shows it.
  icon_.reset(icon);
  iconLabel_->setIcon(icon);
}

void OptionPane::setOptionType(OptionType optionType) {
  // Setting the same type does nothing and leaves the current buttons in place.
  if (optionType != optionType_) {
    optionType_ = optionType;
    fillButtonsPanel();
  }
}

void OptionPane::fillMessagePanel() {
  messagePanel_->removeAll();
  for (util::Ref<Component> const& component : message_) {
    if (component) {
      messagePanel_->add(component.get());
    }
  }
}

void OptionPane::fillButtonsPanel() {
  buttonsPanel_->removeAll();
  // The default branch covers OPTION_TYPE_DEFAULT and any out-of-range value, giving OK only.
  switch (optionType_) {
    case OPTION_TYPE_OK_CANCEL:
      buttonsPanel_->add(okButton_.get());
      buttonsPanel_->add(cancelButton_.get());
      break;
    case OPTION_TYPE_YES_NO:
      buttonsPanel_->add(yesButton_.get());
      buttonsPanel_->add(noButton_.get());
      break;
    case OPTION_TYPE_YES_NO_CANCEL:
      buttonsPanel_->add(yesButton_.get());
      buttonsPanel_->add(noButton_.get());
      buttonsPanel_->add(cancelButton_.get());
      break;
    default:
      buttonsPanel_->add(okButton_.get());
      break;
  }
}

void OptionPane::actionPerformed(ActionEvent& event) {
  // The source is matched by pointer against the four buttons. Any other source leaves value_
  // unchanged and returns early.
  Object* source = event.getSource();
  Component* button = nullptr;
  if (source == cancelButton_.get()) {
    value_ = OPTION_RESULT_CANCEL;
    button = cancelButton_.get();
  } else if (source == noButton_.get()) {
    value_ = OPTION_RESULT_NO;
    button = noButton_.get();
  } else if (source == okButton_.get()) {
    value_ = OPTION_RESULT_OK;
    button = okButton_.get();
  } else if (source == yesButton_.get()) {
    value_ = OPTION_RESULT_YES;
    button = yesButton_.get();
  }
  if (button == nullptr) {
    return;
  }
  // The window is found from the button, which sits inside the pane's window; a window may be
  // missing, and then nothing is hidden.
  if (Window* window = Utilities::getWindow(*button)) {
    window->hide();
  }
}

util::Ref<Dialog> OptionPane::createDialog(Component* parent, char const* title) {
  // Held: the current parent may hold the last reference.
  util::Ref<OptionPane> const self(this);
  // The pane is detached first so that setContentPane below gets a pane with no parent.
  if (Container* current = getParent()) {
    current->remove(this);
  }
  util::Ref<Dialog> dialog;
  // A window parent owns the dialog directly. Any other parent hands over its native panel, and a
  // null parent gives a dialog with no owner.
  if (auto* window = dynamic_cast<Window*>(parent)) {
    dialog = util::Ref<Dialog>::adopt(new Dialog(window, title, true));
  } else {
    dialog = util::Ref<Dialog>::adopt(
        new Dialog(parent ? Utilities::getNativePanel(*parent) : nullptr, title, true));
  }
  // pack() runs after the pane is installed, so the dialog takes the pane's preferred size.
  dialog->setContentPane(this);
  dialog->pack();
  return dialog;
}

OptionResult OptionPane::showConfirmDialog(Component* parent, char const* message, char const* title,
                                           OptionType optionType, MessageType messageType, Icon* icon) {
  // Both references live until return, so the pane's value can be read after the modal run ends.
  // If no button was pressed, the value is still OPTION_RESULT_UNINITIALIZED.
  util::Ref<OptionPane> const pane =
      util::Ref<OptionPane>::adopt(new OptionPane(message, messageType, optionType, icon));
  util::Ref<Dialog> const dialog = pane->createDialog(parent, title);
  dialog->show();
  return pane->getValue();
}

OptionResult OptionPane::showMessageDialog(Component* parent, char const* message, char const* title,
                                           MessageType messageType, Icon* icon) {
  // The OK_CANCEL option type means the answer is OK, CANCEL or UNINITIALIZED.
  return showConfirmDialog(parent, message, title, OPTION_TYPE_OK_CANCEL, messageType, icon);
}

}  // namespace ui
