// The small pieces widgets are built from: box and fillers, separator, borders, the rounded
// panel delegate and the spinner icon.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "ui/graphics/Graphics2d.h"
#include "ui/toolkit/layouts/BoxLayout.h"
#include "ui/toolkit/widgets/Box.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/Filler.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/LineBorder.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/RoundedPanelUi.h"
#include "ui/toolkit/widgets/Separator.h"
#include "ui/toolkit/widgets/SeparatorUi.h"
#include "ui/toolkit/widgets/SpinnerIcon.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/ButtonBorder.h"
#include "ui/toolkit/widgets/text/TextField.h"
#include "ui/toolkit/widgets/text/TextFieldBorder.h"

namespace {

using test::make;
using test::MeasuredRoot;
using test::MonospaceRecorder;
using ui::Color;
using ui::Dimension;
using ui::Insets;

Color lookAndFeelColor(ui::LookAndFeelColor index) {
  return ui::LookAndFeel::getLookAndFeel()->getColor(index);
}

// Every Box is built with a BoxLayout. Calling setLayout(nullptr) afterwards is ignored, so
// getLayout still returns that same object.
TEST(BoxTest, KeepsItsCentredBoxLayoutForLife) {
  util::Ref<ui::Box> box = make<ui::Box>(ui::AXIS_Y);
  auto* layout = dynamic_cast<ui::BoxLayout*>(box->getLayout());
  ASSERT_NE(layout, nullptr);
  // A null replacement layout is a real edge case: the box must neither drop its layout nor crash,
  // and the pointer taken before must stay valid.
  box->setLayout(nullptr);
  EXPECT_EQ(box->getLayout(), layout);
}

// Each Box factory hands back a Filler whose three sizes come straight from the table. Glue is 0
// at minimum. Its preferred size is 1000000 along its own axis and 0 across it, and its maximum is
// 1000000 both ways. A rigid area reports the given size, here 7 x 3, for all three.
TEST(BoxTest, FactoriesMakeGluesAndRigidAreas) {
  struct Case {
    char const* name;
    util::Ref<ui::Filler> filler;
    Dimension minimum;
    Dimension preferred;
    Dimension maximum;
  };
  std::vector<Case> const cases = {
      {"horizontal glue", ui::Box::createHorizontalGlue(), Dimension(0, 0), Dimension(1000000, 0),
       Dimension(1000000, 1000000)},
      {"vertical glue", ui::Box::createVerticalGlue(), Dimension(0, 0), Dimension(0, 1000000),
       Dimension(1000000, 1000000)},
      {"rigid area", ui::Box::createRigidArea(Dimension(7, 3)), Dimension(7, 3), Dimension(7, 3),
       Dimension(7, 3)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Filler const* filler = c.filler.get();
    // A count of 1 shows that only the case's own Ref holds the filler, so the factory keeps no
    // reference of its own.
    EXPECT_EQ(filler->getRefCount(), 1);
    EXPECT_EQ(filler->getMinimumSize(), c.minimum);
    EXPECT_EQ(filler->getPreferredSize(), c.preferred);
    EXPECT_EQ(filler->getMaximumSize(), c.maximum);
    // Fillers carry no UI delegate, which is why painting one (next test) records nothing.
    EXPECT_EQ(filler->getUi(), nullptr);
  }
}

// changeShape swaps all three sizes at once but leaves the filler valid. A parent laid out before
// the change is not asked to lay out again by this call.
TEST(BoxTest, AFillerChangesShapeWithoutRevalidating) {
  util::Ref<MeasuredRoot> root = make<MeasuredRoot>();
  util::Ref<ui::Filler> filler = ui::Box::createRigidArea(Dimension(5, 5));
  root->add(filler.get());
  // Both the root and the filler are validated first, so the isValid check below can only pass if
  // changeShape kept the valid state rather than restored it.
  root->validate();
  filler->validate();
  filler->changeShape(Dimension(1, 1), Dimension(2, 2), Dimension(3, 3));
  EXPECT_TRUE(filler->isValid());
  EXPECT_EQ(filler->getPreferredSize(), Dimension(2, 2));
  filler->setBounds(0, 0, 10, 10);
  // With no UI delegate and no border, painting even a 10 x 10 filler leaves the recorder empty.
  filler->paint(root->recorder);
  EXPECT_TRUE(root->recorder.calls.empty());
}

// The EmptyBorder's insets read top, left, bottom, right, so they add 2 + 4 = 6 across and 1 + 3 =
// 4 down. The preferred size is the insets plus the 1-unit line on each axis: 7 x 5. The minimum
// keeps the line only across its thickness (horizontal 6 x 5, vertical 7 x 4). The maximum is
// 1000000 only along the line.
TEST(SeparatorTest, SizesFollowTheOrientationAndInsets) {
  util::Ref<ui::Separator> separator = make<ui::Separator>(ui::ORIENT_HORIZONTAL);
  util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(1, 2, 3, 4);
  separator->setBorder(border.get());
  EXPECT_EQ(separator->getPreferredSize(), Dimension(7, 5));
  EXPECT_EQ(separator->getMinimumSize(), Dimension(6, 5));
  EXPECT_EQ(separator->getMaximumSize(), Dimension(1000000, 5));
  separator->setOrientation(ui::ORIENT_VERTICAL);
  // The preferred size does not depend on the orientation: it is 7 x 5 both ways.
  EXPECT_EQ(separator->getPreferredSize(), Dimension(7, 5));
  EXPECT_EQ(separator->getMinimumSize(), Dimension(7, 4));
  EXPECT_EQ(separator->getMaximumSize(), Dimension(7, 1000000));
  // The default foreground is a mid grey of 0.54 with full alpha.
  EXPECT_EQ(separator->getForegroundColor(), Color(0.54f, 0.54f, 0.54f, 1.0f));
}

TEST(SeparatorTest, PaintsOneUnsmoothedLineInsideItsInsets) {
  struct Case {
    char const* name;
    ui::Orientation orientation;
    bool bordered;
    std::string line;
    double translateX;
    double translateY;
  };
  // The line is drawn from the origin after a translation to the top-left inset, (2, 1). Its
  // length is the bounds minus the insets on that axis: 100 - 2 - 4 = 94 across, or 20 - 1 - 3 =
  // 16 down.
  std::vector<Case> const cases = {
      {"horizontal", ui::ORIENT_HORIZONTAL, false, "drawLine 0 0 100 0", 0, 0},
      {"horizontal, bordered", ui::ORIENT_HORIZONTAL, true, "drawLine 0 0 94 0", 2, 1},
      {"vertical", ui::ORIENT_VERTICAL, false, "drawLine 0 0 0 20", 0, 0},
      {"vertical, bordered", ui::ORIENT_VERTICAL, true, "drawLine 0 0 0 16", 2, 1},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<ui::Separator> separator = make<ui::Separator>(c.orientation);
    util::Ref<ui::EmptyBorder> border = make<ui::EmptyBorder>(1, 2, 3, 4);
    if (c.bordered) {
      separator->setBorder(border.get());
    }
    separator->setBounds(0, 0, 100, 20);
    MonospaceRecorder g;
    separator->paint(g);
    std::vector<MonospaceRecorder::Call> const lines = g.callsOf("drawLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].what, c.line);
    EXPECT_EQ(lines[0].translateX, c.translateX);
    EXPECT_EQ(lines[0].translateY, c.translateY);
    // While the line is drawn, smoothing is off and the width is 1. Both are restored afterwards,
    // as the checks below show.
    EXPECT_FALSE(lines[0].lineSmoothing);
    EXPECT_EQ(lines[0].lineWidth, 1.0f);
    EXPECT_EQ(lines[0].color, Color(0.54f, 0.54f, 0.54f, 1.0f));
    // The component's state snapshot puts the painter back.
    EXPECT_TRUE(g.isLineSmoothingEnabled());
    EXPECT_EQ(g.getTransform().getTranslateX(), 0);
  }
}

// A LineBorder claims its thickness as the inset on all four sides and strokes with that thickness
// as the line width. The rounded form always uses arcs of 5 x 5, for both 2 and 4 units.
TEST(BorderTest, LineBordersClaimTheirThicknessAndDrawWithIt) {
  struct Case {
    char const* name;
    int thickness;
    bool rounded;
    std::string drawn;
  };
  std::vector<Case> const cases = {
      {"square", 1, false, "drawRect 0 0 30 20"},
      {"rounded, 2 units", 2, true, "drawRoundRect 0 0 30 20 5 5"},
      {"rounded, 4 units", 4, true, "drawRoundRect 0 0 30 20 5 5"},
  };
  Color const red(1.0f, 0.0f, 0.0f, 1.0f);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<ui::LineBorder> border = make<ui::LineBorder>(red, c.thickness, c.rounded);
    util::Ref<ui::Component> component = make<ui::Component>();
    component->setBounds(0, 0, 30, 20);
    component->setBorder(border.get());
    EXPECT_EQ(component->getInsets(), Insets(c.thickness, c.thickness, c.thickness, c.thickness));
    MonospaceRecorder g;
    component->paint(g);
    // A plain Component paints nothing of its own, so the border's single outline is the only
    // call.
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].what, c.drawn);
    EXPECT_EQ(g.calls[0].lineWidth, static_cast<float>(c.thickness));
    EXPECT_EQ(g.calls[0].color, red);
  }
}

// For a Button, ButtonBorder's insets are the margin plus 1: (2, 6, 2, 6) becomes (3, 7, 3, 7). On
// a component with no margin, such as a Label, the inset is just 1. The outline covers the full
// given rectangle, and its colour follows the component's enabled state.
TEST(BorderTest, AButtonBorderIsOneUnitOutsideAnyMargin) {
  util::Ref<ui::ButtonBorder> border = make<ui::ButtonBorder>();
  util::Ref<ui::Button> button = make<ui::Button>("x");
  button->setMargin(Insets(2, 6, 2, 6));
  EXPECT_EQ(border->getBorderInsets(*button), Insets(3, 7, 3, 7));
  util::Ref<ui::Label> label = make<ui::Label>("x");
  label->setBorder(border.get());
  EXPECT_EQ(label->getInsets(), Insets(1, 1, 1, 1));
  label->setBounds(0, 0, 30, 20);
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    label->setEnabled(enabled);
    MonospaceRecorder g;
    border->paintBorder(*label, g, 0, 0, 30, 20);
    ASSERT_EQ(g.calls.size(), 1u);
    EXPECT_EQ(g.calls[0].what, "drawRect 0 0 30 20");
    EXPECT_EQ(g.calls[0].color, lookAndFeelColor(enabled ? ui::LOOK_AND_FEEL_COLOR_BUTTON_BORDER
                                                         : ui::LOOK_AND_FEEL_COLOR_BUTTON_DISABLED_BORDER));
  }
}

TEST(BorderTest, ATextFieldBorderFramesTheFieldAndShowsTheFocusRing) {
  util::Ref<ui::TextFieldBorder> border = make<ui::TextFieldBorder>();
  util::Ref<ui::Component> component = make<ui::Component>();
  component->setBorder(border.get());
  // The text field border takes 2 units on each side, whatever the field's state.
  EXPECT_EQ(component->getInsets(), Insets(2, 2, 2, 2));
  component->setBounds(0, 0, 60, 20);
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    component->setEnabled(enabled);
    MonospaceRecorder g;
    component->paint(g);
    // A content area of 56 x 16: the frame from (1, 1) to (58, 18), the shadow along the top.
    std::vector<std::string> expected = {"drawRect 1 1 57 17"};
    if (enabled) {
      // The top shadow line is drawn only when the component is enabled. A disabled field gets the
      // frame alone.
      expected.push_back("drawLine 1 0 58 0");
    }
    EXPECT_EQ(g.whats(), expected);
    // The frame colour is the same in both states.
    EXPECT_EQ(g.calls[0].color, lookAndFeelColor(ui::LOOK_AND_FEEL_COLOR_TEXT_FIELD_FRAME));
    if (enabled) {
      EXPECT_EQ(g.calls[1].color, lookAndFeelColor(ui::LOOK_AND_FEEL_COLOR_TEXT_FIELD_SHADOW));
    }
  }
}

// A RoundedPanelUi built with radius 8 makes the panel non-opaque. It also sets the insets to the
// radius on every side. Changing the radius later changes the painted arc but not the insets,
// which stay as they were when the UI was installed.
TEST(RoundedPanelUiTest, RoundsTheBackgroundAndKeepsTheInsetsOfItsInstallation) {
  util::Ref<ui::Panel> panel = make<ui::Panel>();
  // With no layout and no children, the preferred size is just the insets: 8 + 8 = 16 each way.
  panel->setLayout(nullptr);
  panel->setBackgroundColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
  util::Ref<ui::RoundedPanelUi> ui = make<ui::RoundedPanelUi>(8);
  panel->setUi(ui.get());
  EXPECT_FALSE(panel->isOpaque());
  EXPECT_EQ(panel->getInsets(), Insets(8, 8, 8, 8));
  EXPECT_EQ(panel->getPreferredSize(), Dimension(16, 16));
  EXPECT_EQ(panel->getMaximumSize(), Dimension(1000000, 1000000));
  panel->setBounds(0, 0, 50, 30);
  struct Step {
    int radius;
    std::string drawn;
  };
  for (Step const& step : {Step{8, "fillRoundRect 0 0 50 30 8 8"}, Step{4, "fillRoundRect 0 0 50 30 4 4"}}) {
    SCOPED_TRACE(step.radius);
    ui->setRadius(step.radius);
    MonospaceRecorder g;
    panel->paint(g);
    std::vector<MonospaceRecorder::Call> const filled = g.callsOf("fill");
    // Exactly one fill, the rounded background, is drawn in the panel's background colour. Its arc
    // follows the current radius.
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].what, step.drawn);
    EXPECT_EQ(filled[0].color, Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(panel->getInsets(), Insets(8, 8, 8, 8));
  }
  // A RoundedPanelUi built without a radius uses 10.
  EXPECT_EQ(make<ui::RoundedPanelUi>()->getRadius(), 10);
}

// Records the transform it is painted with.
class TransformProbe : public ui::Icon {
 public:
  // The 10 x 10 size puts the icon's centre at (5, 5) and makes its diagonal sqrt(200).
  int getHeight() const override { return 10; }
  int getWidth() const override { return 10; }
  void paint(ui::Graphics& g, int, int) override {
    // The reference dynamic_cast throws std::bad_cast unless the painter is a Graphics2d, so this
    // probe can only be painted with such painters, as the recorder here is.
    transforms.push_back(dynamic_cast<ui::Graphics2d&>(g).getTransform());
  }
  // One entry is added per paint call, in call order.
  std::vector<ui::AffineTransform> transforms;
};

TEST(SpinnerIconTest, MeasuresTheDiagonalAndTurnsInSteps) {
  util::Ref<TransformProbe> probe = make<TransformProbe>();
  // The spinner holds its own reference to the wrapped icon, hence the count of 2 below.
  util::Ref<ui::SpinnerIcon> spinner = make<ui::SpinnerIcon>(probe.get());
  // Eight steps make each turn a multiple of 360 / 8 = 45 degrees.
  spinner->setStepCount(8);
  EXPECT_EQ(probe->getRefCount(), 2);
  // sqrt(200) = 14.14...
  EXPECT_EQ(spinner->getWidth(), 14);
  EXPECT_EQ(spinner->getHeight(), 14);
  MonospaceRecorder g;
  spinner->paint(g, 3, 4);
  ASSERT_EQ(probe->transforms.size(), 1u);
  ui::AffineTransform const& t = probe->transforms[0];
  // A rotation: equal diagonal terms, and an angle that is a whole number of eighths.
  EXPECT_NEAR(t.getScaleX(), t.getScaleY(), 1e-9);
  // acos of the cosine term gives the angle in degrees from 0 to 180, and dividing by 45 counts
  // eighths. The clamp keeps rounding just past plus or minus 1 from turning acos into NaN.
  double const eighths = std::acos(std::clamp(t.getScaleX(), -1.0, 1.0)) * 180.0 / M_PI / 45.0;
  EXPECT_NEAR(eighths, std::round(eighths), 1e-6);
  // The icon's centre (5, 5) lands on the spinner's centre (3 + 7, 4 + 7) at any angle.
  ui::Point centre;
  t.transform(ui::Point(5, 5), centre);
  EXPECT_NEAR(centre.x, 10, 1e-9);
  EXPECT_NEAR(centre.y, 11, 1e-9);
  // What is painted after it (a label's text) is not turned.
  EXPECT_EQ(g.getTransform().getScaleX(), 1);
  EXPECT_EQ(g.getTransform().getTranslateX(), 0);
}

// Two cases are refused: setting the spinner as its own icon, and setting an icon (inner) that
// already wraps the spinner. Either would make the icons form a loop. Each refusal logs the
// message once and leaves the spinner with no icon and zero width.
TEST(SpinnerIconTest, RefusesAnIconThatShowsTheSpinnerItself) {
  util::Ref<ui::SpinnerIcon> outer = make<ui::SpinnerIcon>();
  util::Ref<ui::SpinnerIcon> inner = make<ui::SpinnerIcon>(outer.get());
  test::LogCapture log;
  outer->setIcon(outer.get());
  outer->setIcon(inner.get());
  EXPECT_EQ(outer->getIcon(), nullptr);
  EXPECT_EQ(outer->getWidth(), 0);
  EXPECT_EQ(log.count("an icon that shows the spinner itself; refused."), 2);
}

// With no icon, the size is 0. Paint issues no commands and leaves the painter's transform
// untouched.
TEST(SpinnerIconTest, WithoutAnIconItIsEmptyAndPaintsNothing) {
  util::Ref<ui::SpinnerIcon> spinner = make<ui::SpinnerIcon>();
  EXPECT_EQ(spinner->getWidth(), 0);
  MonospaceRecorder g;
  spinner->paint(g, 0, 0);
  EXPECT_EQ(g.getTransform().getTranslateX(), 0);
  EXPECT_EQ(g.getCommandCount(), 0u);
}

}  // namespace
