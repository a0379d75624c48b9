#pragma once
// A ready-made message or confirmation panel: an icon on the left, message components in a
// column, and a row of buttons by option type (" OK "; " OK ", "Cancel"; " Yes ", " No ";
// " Yes ", " No ", "Cancel" - the spaces belong to the labels). A button sets the pane's
// value and hides the window that holds the pane, which ends a modal dialog's run. The
// static operations show a pane in a modal Dialog and answer the button chosen.
//
// The buttons are named "ok", "cancel", "yes" and "no" for tests and documents that look
// them up.
//
// Known limits: there are no built-in icons per message type; the wants-input flag is
// stored only.
//
// Thread contract: user-interface thread only; the show operations block it in the
// dialog's modal run.

#include <cstdint>
#include <vector>

#include "ui/toolkit/events/ActionListener.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace ui {

class Button;
class Dialog;
class Icon;
class Label;
class Panel;

enum MessageType : std::uint32_t {
  MESSAGE_TYPE_ERROR = 0,
  MESSAGE_TYPE_INFORMATION = 1,
  MESSAGE_TYPE_PLAIN = 2,
  MESSAGE_TYPE_QUESTION = 3,
  MESSAGE_TYPE_WARNING = 4,
  MESSAGE_TYPE__count
};

enum OptionType : std::uint32_t {
  OPTION_TYPE_DEFAULT = 0,
  OPTION_TYPE_OK_CANCEL = 1,
  OPTION_TYPE_YES_NO = 2,
  OPTION_TYPE_YES_NO_CANCEL = 3,
  OPTION_TYPE__count
};

enum OptionResult : std::uint32_t {
  OPTION_RESULT_CANCEL = 0,
  OPTION_RESULT_NO = 1,
  OPTION_RESULT_OK = 2,
  OPTION_RESULT_UNINITIALIZED = 3,
  OPTION_RESULT_YES = 4,
  OPTION_RESULT__count
};

class OptionPane : public Container, public ActionListener {
 public:
  using ComponentVector = std::vector<Component*>;

  // A text message becomes one Label.
  explicit OptionPane(char const* message = nullptr, MessageType messageType = MESSAGE_TYPE_PLAIN,
                      OptionType optionType = OPTION_TYPE_DEFAULT, Icon* icon = nullptr);
  explicit OptionPane(ComponentVector const& message, MessageType messageType = MESSAGE_TYPE_PLAIN,
                      OptionType optionType = OPTION_TYPE_DEFAULT, Icon* icon = nullptr);
  ~OptionPane() override;

  ComponentVector getMessage() const;
  void setMessage(char const* message);
  // Retains the components; null entries are skipped when shown.
  void setMessage(ComponentVector const& message);
  Icon* getIcon() const { return icon_.get(); }
  // Retains `icon` (null for none) and shows it.
  void setIcon(Icon* icon);
  MessageType getMessageType() const { return messageType_; }
  void setMessageType(MessageType messageType) { messageType_ = messageType; }
  OptionType getOptionType() const { return optionType_; }
  // Refills the button row when the type changes.
  void setOptionType(OptionType optionType);
  OptionResult getValue() const { return value_; }
  void setValue(OptionResult value) { value_ = value; }
  bool getWantsInput() const { return wantsInput_; }
  void setWantsInput(bool wantsInput) { wantsInput_ = wantsInput; }
  int getMaxCharactersPerLineCount() const { return 2147483647; }

  // A new modal dialog holding the pane (taken from its parent first), packed. It belongs to
  // `parent` when that is a window, else to the native panel above `parent`.
  util::Ref<Dialog> createDialog(Component* parent, char const* title);

  // Shows a new pane in a modal dialog and answers the button chosen;
  // OPTION_RESULT_UNINITIALIZED when the dialog was closed without one.
  static OptionResult showConfirmDialog(Component* parent, char const* message, char const* title,
                                        OptionType optionType, MessageType messageType, Icon* icon = nullptr);
  // The same with " OK " and "Cancel".
  static OptionResult showMessageDialog(Component* parent, char const* message, char const* title,
                                        MessageType messageType, Icon* icon = nullptr);

  void actionPerformed(ActionEvent& event) override;

 private:
  void fillMessagePanel();
  void fillButtonsPanel();

  util::Ref<Icon> icon_;
  std::vector<util::Ref<Component>> message_;
  MessageType messageType_;
  OptionType optionType_;
  OptionResult value_ = OPTION_RESULT_UNINITIALIZED;
  bool wantsInput_ = false;
  util::Ref<Panel> buttonsPanel_;
  util::Ref<Panel> messagePanel_;
  util::Ref<Label> iconLabel_;
  util::Ref<Button> cancelButton_;
  util::Ref<Button> noButton_;
  util::Ref<Button> okButton_;
  util::Ref<Button> yesButton_;
};

}  // namespace ui
