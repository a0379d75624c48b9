// The option pane's parts without a screen: which buttons each option type shows, what a
// button's action answers, and how messages and icons are held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/buttons/AbstractButton.h"
#include "ui/toolkit/widgets/dialogs/OptionPane.h"
#include "util/Ref.h"

namespace {

// The texts of the buttons in the row that holds the button named `anyButton`.
std::vector<std::string> buttonRow(ui::OptionPane& pane, char const* anyButton) {
  std::vector<std::string> texts;
  ui::Component* button = test::findNamed(pane, anyButton);
  if (button == nullptr) {
    return texts;
  }
  ui::Container* row = button->getParent();
  for (unsigned int i = 0; i < row->getComponentCount(); ++i) {
    texts.push_back(dynamic_cast<ui::AbstractButton&>(*row->getComponent(i)).getText());
  }
  return texts;
}

struct ButtonRow {
  char const* name;
  ui::OptionType type;
  std::vector<std::string> texts;
};

class OptionPaneButtonsTest : public testing::TestWithParam<ButtonRow> {};

TEST_P(OptionPaneButtonsTest, OptionTypeChoosesTheButtons) {
  ButtonRow const& row = GetParam();
  util::Ref<ui::OptionPane> const pane =
      util::Ref<ui::OptionPane>::adopt(new ui::OptionPane("Sure?", ui::MESSAGE_TYPE_QUESTION, row.type));
  // A button every row of the type has, to find the row by.
  char const* probe = row.texts.front() == " OK " ? "ok" : "yes";
  EXPECT_EQ(buttonRow(*pane, probe), row.texts);
  // Changing the type refills the row, and changing back restores it.
  pane->setOptionType(ui::OPTION_TYPE_YES_NO_CANCEL);
  EXPECT_EQ(buttonRow(*pane, "yes"), (std::vector<std::string>{" Yes ", " No ", "Cancel"}));
  pane->setOptionType(row.type);
  EXPECT_EQ(buttonRow(*pane, probe), row.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Types, OptionPaneButtonsTest,
    testing::Values(ButtonRow{"Default", ui::OPTION_TYPE_DEFAULT, {" OK "}},
                    ButtonRow{"OkCancel", ui::OPTION_TYPE_OK_CANCEL, {" OK ", "Cancel"}},
                    ButtonRow{"YesNo", ui::OPTION_TYPE_YES_NO, {" Yes ", " No "}},
                    ButtonRow{"YesNoCancel", ui::OPTION_TYPE_YES_NO_CANCEL, {" Yes ", " No ", "Cancel"}}),
    [](testing::TestParamInfo<ButtonRow> const& info) { return std::string(info.param.name); });

TEST(OptionPaneTest, EachButtonAnswersItsResult) {
  struct Case {
    char const* button;
    ui::OptionResult result;
  };
  for (Case const& c : {Case{"yes", ui::OPTION_RESULT_YES}, Case{"no", ui::OPTION_RESULT_NO},
                        Case{"ok", ui::OPTION_RESULT_OK}, Case{"cancel", ui::OPTION_RESULT_CANCEL}}) {
    SCOPED_TRACE(c.button);
    util::Ref<ui::OptionPane> const pane = util::Ref<ui::OptionPane>::adopt(
        new ui::OptionPane("Sure?", ui::MESSAGE_TYPE_QUESTION, ui::OPTION_TYPE_YES_NO_CANCEL));
    EXPECT_EQ(pane->getValue(), ui::OPTION_RESULT_UNINITIALIZED);
    // Each button is looked up in a row that shows it; no window holds the pane, so the
    // action only sets the value.
    pane->setOptionType(c.result == ui::OPTION_RESULT_OK ? ui::OPTION_TYPE_OK_CANCEL
                                                         : ui::OPTION_TYPE_YES_NO_CANCEL);
    ui::Component* button = test::findNamed(*pane, c.button);
    ASSERT_NE(button, nullptr);
    ui::ActionEvent event(button, 0.0, 0, nullptr);
    pane->actionPerformed(event);
    EXPECT_EQ(pane->getValue(), c.result);
  }
}

TEST(OptionPaneTest, MessagesAreShownInOrderWithoutNulls) {
  util::Ref<ui::OptionPane> const pane = util::Ref<ui::OptionPane>::adopt(new ui::OptionPane("One line"));
  ASSERT_EQ(pane->getMessage().size(), 1u);
  // Held: the pane lets its message go when it gets a new one.
  util::Ref<ui::Label> const label(dynamic_cast<ui::Label*>(pane->getMessage()[0]));
  ASSERT_TRUE(label);
  EXPECT_STREQ(label->getText(), "One line");
  ui::Container* messagePanel = label->getParent();
  ASSERT_NE(messagePanel, nullptr);

  util::Ref<ui::Label> const first = util::Ref<ui::Label>::adopt(new ui::Label("first"));
  util::Ref<ui::Label> const second = util::Ref<ui::Label>::adopt(new ui::Label("second"));
  pane->setMessage(ui::OptionPane::ComponentVector{first.get(), nullptr, second.get()});
  EXPECT_EQ(pane->getMessage(), (ui::OptionPane::ComponentVector{first.get(), nullptr, second.get()}));
  ASSERT_EQ(messagePanel->getComponentCount(), 2u);
  EXPECT_EQ(messagePanel->getComponent(0), first.get());
  EXPECT_EQ(messagePanel->getComponent(1), second.get());
  EXPECT_EQ(label->getParent(), nullptr);
}

TEST(OptionPaneTest, DefaultsAndStoredSettings) {
  util::Ref<ui::OptionPane> const pane = util::Ref<ui::OptionPane>::adopt(new ui::OptionPane());
  EXPECT_EQ(pane->getMessageType(), ui::MESSAGE_TYPE_PLAIN);
  EXPECT_EQ(pane->getOptionType(), ui::OPTION_TYPE_DEFAULT);
  EXPECT_EQ(pane->getIcon(), nullptr);
  EXPECT_FALSE(pane->getWantsInput());
  EXPECT_EQ(pane->getMaxCharactersPerLineCount(), 2147483647);
  pane->setWantsInput(true);
  pane->setMessageType(ui::MESSAGE_TYPE_WARNING);
  pane->setValue(ui::OPTION_RESULT_NO);
  EXPECT_TRUE(pane->getWantsInput());
  EXPECT_EQ(pane->getMessageType(), ui::MESSAGE_TYPE_WARNING);
  EXPECT_EQ(pane->getValue(), ui::OPTION_RESULT_NO);
  EXPECT_EQ(pane->getInsets(), ui::Insets(15, 15, 15, 15));
}

}  // namespace
