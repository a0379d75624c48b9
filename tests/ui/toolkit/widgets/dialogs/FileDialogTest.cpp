// File and colour panels through fake dialog tools on PATH: the arguments each tool is
// given, how answers and cancels come back, and what happens with no tool at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/FakeDialogTool.h"
#include "tests/ui/support/ProbeTask.h"
#include "ui/core/RunLoop.h"
#include "ui/core/Timer.h"
#include "ui/toolkit/widgets/dialogs/ColorChooser.h"
#include "ui/toolkit/widgets/dialogs/FileDialog.h"

namespace {

using Arguments = std::vector<std::string>;

// The fixture supplies installTool, which puts a fake tool under the given name with a set answer
// (std::nullopt in the cancel cases), plus arguments() for what the last run was given and
// directory() for where the fakes live.
class FileDialogTest : public test::FakeDialogToolTest {};

TEST_F(FileDialogTest, SaveInDirectoryPassesSaveAndDirectoryAndCancelLeavesNothing) {
  // A cancelled run must leave both getters null, even though a directory was set before show().
  installTool("zenity", std::nullopt);
  ui::FileDialog dialog("Export", ui::FILE_DIALOG_SAVE);
  dialog.setDirectory("/tmp/exports");
  dialog.show();
  // The directory has no trailing '/', so one is added inside --filename. Save mode adds --save,
  // and the title becomes a single --title= argument.
  EXPECT_EQ(arguments(),
            (Arguments{"--file-selection", "--save", "--title=Export", "--filename=/tmp/exports/"}));
  EXPECT_EQ(dialog.getFile(), nullptr);
  EXPECT_EQ(dialog.getDirectory(), nullptr);
}

TEST_F(FileDialogTest, ChosenFileGivesFileAndItsDirectory) {
  installTool("zenity", std::string("/home/user/mix take 2.wav"));
  ui::FileDialog dialog;
  dialog.setDirectory("/home/user/");
  dialog.show();
  // Open mode, no title, and a directory that already ends with '/' is passed as it is.
  EXPECT_EQ(arguments(), (Arguments{"--file-selection", "--filename=/home/user/"}));
  // The answer contains spaces and still comes back whole. The directory is the answer up to and
  // including its last '/'.
  EXPECT_STREQ(dialog.getFile(), "/home/user/mix take 2.wav");
  EXPECT_STREQ(dialog.getDirectory(), "/home/user/");
}

TEST_F(FileDialogTest, KdialogServesWhenZenityIsMissing) {
  // Only kdialog is installed, so the dialog falls back to it.
  installTool("kdialog", std::string("/srv/a.txt"));
  ui::FileDialog dialog("Save as", ui::FILE_DIALOG_SAVE);
  dialog.setDirectory("/srv");
  dialog.show();
  // kdialog takes the mode as its own flag, the directory as a separate argument and the title as
  // a separate pair after it. "/srv" gains its '/' here too.
  EXPECT_EQ(arguments(), (Arguments{"--getsavefilename", "/srv/", "--title", "Save as"}));
  EXPECT_STREQ(dialog.getFile(), "/srv/a.txt");
  EXPECT_STREQ(dialog.getDirectory(), "/srv/");
}

TEST_F(FileDialogTest, TheLoopServesTimersWhileThePanelIsOpen) {
  // The third argument makes the tool pause before answering, while the timer repeats every 0.01.
  // The probe can only count runs if show() keeps the run loop turning while it waits.
  installTool("zenity", std::string("/tmp/later.wav"), "0.2");
  util::Ref<test::ProbeTask> const task = test::ProbeTask::make();
  std::unique_ptr<ui::Timer> const timer(ui::Timer::create(task.get(), 0.0, 0.01, true));
  ui::FileDialog dialog;
  dialog.show();
  EXPECT_STREQ(dialog.getFile(), "/tmp/later.wav");
  // The tool answered only after its pause, and the timer ran meanwhile.
  EXPECT_GT(task->getRuns(), 0);
}

TEST_F(FileDialogTest, SetFileProposesNothing) {
  installTool("zenity", std::nullopt);
  ui::FileDialog dialog("Open");
  // setFile is not read back by getFile before show(), and it adds no --filename argument.
  dialog.setFile("/etc/passwd");
  EXPECT_EQ(dialog.getFile(), nullptr);
  dialog.show();
  EXPECT_EQ(arguments(), (Arguments{"--file-selection", "--title=Open"}));
}

class ColorChooserTest : public test::FakeDialogToolTest {};

TEST_F(ColorChooserTest, StartsFromTheChoosersColour) {
  installTool("zenity", std::nullopt);
  ui::ColorChooser chooser;
  chooser.setColor(ui::Color(255, 0, 51, 128));
  // show() returns true after a cancelled run. It reports that a tool ran, not that a colour was
  // picked; compare the false result when no tool exists.
  EXPECT_TRUE(chooser.show());
  // 128 / 255 printed with six significant digits.
  EXPECT_EQ(arguments(), (Arguments{"--color-selection", "--color=rgba(255,0,51,0.501961)"}));
}

// One case: name becomes the test's suffix, answer is the tool's output, expected is the colour
// after show(), and warnings is the number of "is not a colour" lines logged.
struct ColorAnswer {
  char const* name;
  char const* answer;
  ui::Color expected;
  int warnings;
};

class ColorAnswerTest : public test::FakeDialogToolTest, public testing::WithParamInterface<ColorAnswer> {};

TEST_P(ColorAnswerTest, ParsesTheToolsAnswer) {
  ColorAnswer const& row = GetParam();
  installTool("zenity", std::string(row.answer));
  test::LogCapture log;
  ui::ColorChooser chooser;
  // This is the starting colour. The cancelled, garbage and trailing rows expect exactly this
  // colour back.
  chooser.setColor(ui::Color(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_TRUE(chooser.show());
  ui::Color const color = chooser.getColor();
  EXPECT_FLOAT_EQ(color.getRed(), row.expected.getRed());
  EXPECT_FLOAT_EQ(color.getGreen(), row.expected.getGreen());
  EXPECT_FLOAT_EQ(color.getBlue(), row.expected.getBlue());
  EXPECT_FLOAT_EQ(color.getAlpha(), row.expected.getAlpha());
  EXPECT_EQ(log.count("is not a colour"), row.warnings);
}

// Worked values: 51 / 255 = 0.2 and 102 / 255 = 0.4, and "#ff3300" gives 0x33 = 51, so 0.2. A
// two-part rgb and an eight-digit hex are each refused with one warning.
INSTANTIATE_TEST_SUITE_P(
    Answers, ColorAnswerTest,
    testing::Values(ColorAnswer{"rgb", "rgb(255,0,51)", ui::Color(1.0f, 0.0f, 0.2f, 1.0f), 0},
                    ColorAnswer{"rgba", "rgba(0,102,255,0.5)", ui::Color(0.0f, 0.4f, 1.0f, 0.5f), 0},
                    ColorAnswer{"hex", "#ff3300", ui::Color(1.0f, 0.2f, 0.0f, 1.0f), 0},
                    // The tool's empty answer on cancel keeps the colour.
                    ColorAnswer{"cancelled", "", ui::Color(0.25f, 0.5f, 0.75f, 1.0f), 0},
                    ColorAnswer{"garbage", "rgb(1,2)", ui::Color(0.25f, 0.5f, 0.75f, 1.0f), 1},
                    ColorAnswer{"trailing", "#ff3300ff", ui::Color(0.25f, 0.5f, 0.75f, 1.0f), 1}),
    [](testing::TestParamInfo<ColorAnswer> const& info) { return std::string(info.param.name); });

// No tool is installed, so neither name can be found in the fixture's tool directory.
class NoDialogToolTest : public test::FakeDialogToolTest {};

TEST_F(NoDialogToolTest, PanelsActAsCancelledWithOneWarning) {
  test::LogCapture log;
  ui::FileDialog dialog("Open", ui::FILE_DIALOG_OPEN);
  dialog.setDirectory("/tmp");
  dialog.show();
  EXPECT_EQ(dialog.getFile(), nullptr);
  EXPECT_EQ(dialog.getDirectory(), nullptr);
  ui::ColorChooser chooser;
  chooser.setColor(ui::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_FALSE(chooser.show());
  EXPECT_TRUE(chooser.getColor() == ui::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // Two panels failed, yet only one warning is logged for the outage.
  EXPECT_EQ(log.count("neither zenity nor kdialog"), 1);
  // A tool that appears is used, and a later outage is reported again.
  installTool("zenity", std::nullopt);
  EXPECT_TRUE(chooser.show());
  // Removing the fake zenity brings the outage back. The next show() warns again, taking the count
  // from 1 to 2.
  unlink((directory() + "/zenity").c_str());
  EXPECT_FALSE(chooser.show());
  EXPECT_EQ(log.count("neither zenity nor kdialog"), 2);
}

}  // namespace
