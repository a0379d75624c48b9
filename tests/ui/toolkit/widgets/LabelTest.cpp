/*
 * Tests Label sizing and painting through a MeasuredRoot whose MonospaceRecorder gives text 7
 * units a character and 14 high, and records the drawn strings and colours. A LoggingIcon records
 * where each icon is painted, so the painted position can be compared with the box that
 * CompoundLabelLayout computes. The cases cover the four alignments, null text, disabled icons,
 * and which setter calls invalidate the label. The label is put into the root in SetUp, before any
 * sizing or painting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "ui/toolkit/layouts/CompoundLabelLayout.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LabelUi.h"

namespace {

using test::make;
using test::MeasuredRoot;
using test::MonospaceRecorder;
using ui::Dimension;
using ui::Label;
using ui::Rectangle;

// A square icon that logs where it is painted.
class LoggingIcon : public ui::Icon {
 public:
  // A square icon whose paint records "name x y" in painted, to be compared with the expected icon
  // box.
  LoggingIcon(int size, char const* name) : size_(size), name_(name) {}
  int getHeight() const override { return size_; }
  int getWidth() const override { return size_; }
  void paint(ui::Graphics&, int x, int y) override {
    painted.push_back(name_ + " " + std::to_string(x) + " " + std::to_string(y));
  }

  std::vector<std::string> painted;

 private:
  int size_;
  std::string name_;
};

class LabelTest : public testing::Test {
 protected:
  void SetUp() override { root->add(label.get()); }

  util::Ref<MeasuredRoot> root = make<MeasuredRoot>();
  util::Ref<Label> label = make<Label>("AB");
  util::Ref<LoggingIcon> icon = make<LoggingIcon>(16, "icon");
};

// One alignment case: the icon and text boxes CompoundLabelLayout should produce, and the size the
// label should answer as both preferred and minimum.
struct LayoutCase {
  char const* name;
  ui::HorizontalAlignment horizontal;
  ui::VerticalAlignment vertical;
  ui::HorizontalAlignment horizontalText;
  ui::VerticalAlignment verticalText;
  char const* text;
  Rectangle icon;
  Rectangle text_;
  Dimension preferred;
};

// A 100 x 40 label with insets (1, 2, 3, 4), so a 94 x 36 view from (2, 1); a 16 x 16 icon;
// text 7 units a character and 14 high; gap 4.
std::vector<LayoutCase> const kLayoutCases = {
    // Text right of the icon, centred on it: box 34 x 16, text at (20, 1) in the box.
    {"left-top, text right-centre", ui::ALIGN_HORIZONTAL_LEFT, ui::ALIGN_VERTICAL_TOP,
     ui::ALIGN_HORIZONTAL_RIGHT, ui::ALIGN_VERTICAL_CENTER, "AB", Rectangle(2, 1, 16, 16),
     Rectangle(22, 2, 14, 14), Dimension(40, 20)},
    // Text left of and above the icon: box 34 x 34, icon at (18, 18) in it; the box moves
    // by (94 - 34, 36 - 34).
    {"right-bottom, text left-top", ui::ALIGN_HORIZONTAL_RIGHT, ui::ALIGN_VERTICAL_BOTTOM,
     ui::ALIGN_HORIZONTAL_LEFT, ui::ALIGN_VERTICAL_TOP, "AB", Rectangle(80, 21, 16, 16),
     Rectangle(62, 3, 14, 14), Dimension(40, 38)},
    // Text centred below the icon: box 16 x 34, text at (1, 20); the box moves by
    // (47 - 8, 18 - 17).
    {"centre-centre, text centre-bottom", ui::ALIGN_HORIZONTAL_CENTER, ui::ALIGN_VERTICAL_CENTER,
     ui::ALIGN_HORIZONTAL_CENTER, ui::ALIGN_VERTICAL_BOTTOM, "AB", Rectangle(41, 2, 16, 16),
     Rectangle(42, 22, 14, 14), Dimension(22, 38)},
    // The defaults: right and centre; the box moves by (94 - 34, 18 - 8).
    {"defaults", ui::ALIGN_HORIZONTAL_RIGHT, ui::ALIGN_VERTICAL_CENTER, ui::ALIGN_HORIZONTAL_RIGHT,
     ui::ALIGN_VERTICAL_CENTER, "AB", Rectangle(62, 11, 16, 16), Rectangle(82, 12, 14, 14),
     Dimension(40, 20)},
    // Icon centred over a 21-unit text: half units stay until drawing truncates them.
    {"left-centre, text centre-centre", ui::ALIGN_HORIZONTAL_LEFT, ui::ALIGN_VERTICAL_CENTER,
     ui::ALIGN_HORIZONTAL_CENTER, ui::ALIGN_VERTICAL_CENTER, "ABC", Rectangle(4.5, 11.0, 16.0, 16.0),
     Rectangle(2, 12, 21, 14), Dimension(27, 20)},
    // No text: no gap, the icon alone; the empty text box sits at the box's right edge.
    {"no text", ui::ALIGN_HORIZONTAL_LEFT, ui::ALIGN_VERTICAL_TOP, ui::ALIGN_HORIZONTAL_RIGHT,
     ui::ALIGN_VERTICAL_TOP, "", Rectangle(2, 15, 16, 16), Rectangle(18, 1, 0, 14), Dimension(22, 34)},
};

TEST_F(LabelTest, TheCompoundLayoutPlacesIconAndTextByTheFourAlignments) {
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(1, 2, 3, 4);
  label->setBorder(border.get());
  label->setBounds(0, 0, 100, 40);
  label->setIcon(icon.get());
  // One label is reused across the cases, so each case sets the text and all four alignments
  // before building the layout. The preferred size is the box plus the insets of 6 wide and 4
  // high; for example, a 34 x 16 box gives 40 x 20.
  for (LayoutCase const& c : kLayoutCases) {
    SCOPED_TRACE(c.name);
    label->setText(c.text);
    label->setHorizontalAlignment(c.horizontal);
    label->setVerticalAlignment(c.vertical);
    label->setHorizontalTextAlignment(c.horizontalText);
    label->setVerticalTextAlignment(c.verticalText);
    ui::CompoundLabelLayout const layout(*label);
    EXPECT_EQ(layout.getIconBox(), c.icon);
    EXPECT_EQ(layout.getTextBox(), c.text_);
    EXPECT_EQ(label->getPreferredSize(), c.preferred);
    EXPECT_EQ(label->getMinimumSize(), c.preferred);

    icon->painted.clear();
    root->recorder.calls.clear();
    label->paint(root->recorder);
    // Painting truncates the box position to whole units, so the icon at x 4.5 in the fifth case
    // is painted at 4.
    EXPECT_EQ(icon->painted, (std::vector<std::string>{"icon " + std::to_string(int(c.icon.x)) + " " +
                                                       std::to_string(int(c.icon.y))}));
    std::vector<std::string> const drawn = root->recorder.whats("drawString");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], "drawString '" + std::string(c.text) + "' " + std::to_string(int(c.text_.x)) + " " +
                            std::to_string(int(c.text_.y)));
  }
}

// With no icon, the default right and centre alignments place the 14 x 14 text at the right edge
// and halfway down.
TEST_F(LabelTest, TextAloneGoesToTheRightEdgeVerticallyCentred) {
  label->setText("OK");
  label->setBounds(0, 0, 100, 40);
  label->paint(root->recorder);
  // 14 wide, 14 high: x = 100 - 14, y = 20 - 7.
  EXPECT_EQ(root->recorder.whats("drawString"), (std::vector<std::string>{"drawString 'OK' 86 13"}));
  EXPECT_EQ(label->getMaximumSize(), Dimension(1000000, 1000000));
}

TEST_F(LabelTest, IconAndTextMeasureIconGapAndTextPlusInsets) {
  label->setText("A");
  label->setIcon(icon.get());
  // Width is icon, gap and text side by side; height is the taller of icon (16) and text (14). The
  // default gap is 4.
  EXPECT_EQ(label->getPreferredSize(), Dimension(16 + 4 + 7, 16));
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(1, 2, 3, 4);
  label->setBorder(border.get());
  // The border adds 2 + 4 to the width and 1 + 3 to the height.
  EXPECT_EQ(label->getPreferredSize(), Dimension(16 + 4 + 7 + 6, 16 + 4));
  label->setIconTextGap(10);
  EXPECT_EQ(label->getPreferredSize(), Dimension(16 + 10 + 7 + 6, 16 + 4));
}

TEST_F(LabelTest, ANullTextMeasuresNothingAndDrawsNothing) {
  util::Ref<Label> empty = make<Label>();
  root->add(empty.get());
  EXPECT_EQ(empty->getText(), nullptr);
  // Null text is 0 wide but still one line (14) high.
  EXPECT_EQ(empty->getPreferredSize(), Dimension(0, 14));
  empty->setBounds(0, 0, 50, 20);
  empty->paint(root->recorder);
  EXPECT_TRUE(root->recorder.whats("drawString").empty());
  empty->setText("x");
  // Clearing with null gives null back, not an empty string.
  empty->setText(nullptr);
  EXPECT_EQ(empty->getText(), nullptr);
}

TEST_F(LabelTest, ADisabledLabelShowsItsDisabledIconAndKeepsItsTextColour) {
  util::Ref<LoggingIcon> disabled = make<LoggingIcon>(8, "disabled");
  label->setIcon(icon.get());
  label->setDisabledIcon(disabled.get());
  // The label holds one reference to its icon, so the count is 2.
  EXPECT_EQ(icon->getRefCount(), 2);
  label->setForegroundColor(ui::Color(0.2f, 0.4f, 0.6f, 1.0f));
  label->setEnabled(false);
  label->setBounds(0, 0, 100, 40);
  label->paint(root->recorder);
  EXPECT_TRUE(icon->painted.empty());
  EXPECT_EQ(disabled->painted.size(), 1u);
  // When disabled, the 8-unit disabled icon is both painted and measured instead of the 16-unit
  // one: 8 + 4 + 14 wide and 14 high. The text still draws in the foreground colour.
  EXPECT_EQ(label->getPreferredSize(), Dimension(8 + 4 + 14, 14));
  std::vector<MonospaceRecorder::Call> const drawn = root->recorder.callsOf("drawString");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].color, ui::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(LabelTest, OnlyTheIconOnShowRevalidates) {
  struct Step {
    char const* name;
    bool enabled;
    bool disabledIcon;
    bool revalidates;
  };
  std::vector<Step> const steps = {
      {"icon while enabled", true, false, true},
      {"disabled icon while enabled", true, true, false},
      {"icon while disabled", false, false, false},
      {"disabled icon while disabled", false, true, true},
  };
  // Each step re-validates the root and label first, so any invalidation seen comes from that
  // step's setter. Only replacing the icon that is currently shown (the icon while enabled, the
  // disabled icon while disabled) invalidates the label.
  for (Step const& step : steps) {
    SCOPED_TRACE(step.name);
    util::Ref<LoggingIcon> fresh = make<LoggingIcon>(4, "fresh");
    label->setEnabled(step.enabled);
    root->validate();
    label->validate();
    ASSERT_TRUE(label->isValid());
    if (step.disabledIcon) {
      label->setDisabledIcon(fresh.get());
    } else {
      label->setIcon(fresh.get());
    }
    EXPECT_EQ(label->isValid(), !step.revalidates);
  }
}

TEST_F(LabelTest, SettersChangeOnlyOnADifferentValue) {
  root->validate();
  label->validate();
  // Each value equals the current one (text "AB", gap 4, right alignment, centred text), so the
  // label stays valid; only the new text "ABC" invalidates it.
  label->setText("AB");
  label->setIconTextGap(4);
  label->setHorizontalAlignment(ui::ALIGN_HORIZONTAL_RIGHT);
  label->setVerticalTextAlignment(ui::ALIGN_VERTICAL_CENTER);
  EXPECT_TRUE(label->isValid());
  label->setText("ABC");
  EXPECT_FALSE(label->isValid());
  EXPECT_STREQ(label->getText(), "ABC");
}

TEST_F(LabelTest, TheDelegateIsALabelUi) {
  // The label's UI delegate must be a LabelUi.
  EXPECT_NE(dynamic_cast<ui::LabelUi*>(label->getUi()), nullptr);
}

}  // namespace
