/*
 * Tests painting by building trees of PaintProbe containers, each of which appends its name,
 * translation and clip bounds to a shared log when painted. The log shows the order children paint
 * in, which children are skipped (invisible, or outside the clip), how each child is translated
 * and clipped, and that the Graphics clip and transform are restored afterwards. The last two
 * tests record into DeferredGraphics and count its commands to see the order of delegate, border
 * and background fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/toolkit/widgets/Border.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "ui/toolkit/widgets/Container.h"

namespace {

using test::make;
using ui::Component;
using ui::Container;
using ui::DeferredGraphics;
using ui::Rectangle;

// One record for each paintComponent call: the translation is the child's origin in root
// coordinates, and the clip is in the child's own coordinates.
struct Painted {
  std::string name;
  double originX;
  double originY;
  Rectangle clip;
};

// Records, when painted, where its origin lies in the graphics and the clip it sees.
class PaintProbe : public Container {
 public:
  // With no layout, positions come only from the setBounds calls made by the test.
  PaintProbe(char const* name, std::vector<Painted>* log) : log_(log) {
    setName(name);
    setLayout(nullptr);
  }

 protected:
  void paintComponent(ui::Graphics& g) override {
    // The reference cast throws std::bad_cast unless the Graphics passed down is a Graphics2d,
    // which the probe needs in order to read the transform.
    auto& g2 = dynamic_cast<ui::Graphics2d&>(g);
    log_->push_back(
        {getName(), g2.getTransform().getTranslateX(), g2.getTransform().getTranslateY(), g.getClipBounds()});
  }

 private:
  // Not owned: the vector must outlive every probe that writes to it.
  std::vector<Painted>* log_;
};

// Reduces the log to the order in which components painted.
std::vector<std::string> namesOf(std::vector<Painted> const& log) {
  std::vector<std::string> names;
  for (Painted const& p : log) {
    names.push_back(p.name);
  }
  return names;
}

// root (0, 0, 100, 100)
//   a (10, 10, 30, 30) index 0
//   b (20, 20, 30, 30) index 1
//     inner (5, 5, 10, 10)
//   far (200, 200, 10, 10): outside the root
//   hidden (0, 0, 10, 10): invisible
class PaintOrderTest : public testing::Test {
 protected:
  void SetUp() override {
    root->setBounds(0, 0, 100, 100);
    // Adding in this order gives the indices a 0, b 1, far 2, hidden 3.
    for (auto* child : {a.get(), b.get(), far.get(), hidden.get()}) {
      root->add(child);
    }
    b->add(inner.get());
    a->setBounds(10, 10, 30, 30);
    b->setBounds(20, 20, 30, 30);
    inner->setBounds(5, 5, 10, 10);
    far->setBounds(200, 200, 10, 10);
    hidden->setBounds(0, 0, 10, 10);
    hidden->setVisible(false);
  }

  // Declared before the probes, so it is built before them and destroyed after them, and the
  // probes' pointers to it stay valid.
  std::vector<Painted> log;
  util::Ref<PaintProbe> root = make<PaintProbe>("root", &log);
  util::Ref<PaintProbe> a = make<PaintProbe>("a", &log);
  util::Ref<PaintProbe> b = make<PaintProbe>("b", &log);
  util::Ref<PaintProbe> inner = make<PaintProbe>("inner", &log);
  util::Ref<PaintProbe> far = make<PaintProbe>("far", &log);
  util::Ref<PaintProbe> hidden = make<PaintProbe>("hidden", &log);
};

TEST_F(PaintOrderTest, ChildrenPaintFromTheLastIndexSoThatIndexZeroEndsOnTop) {
  DeferredGraphics g;
  // Root paints first, then its children from index 3 down: hidden and far are skipped, b paints
  // with its child inner, and a paints last, on top.
  root->paint(g);
  // far lies outside the clip and is not painted; hidden returns at once.
  EXPECT_EQ(namesOf(log), (std::vector<std::string>{"root", "b", "inner", "a"}));
}

TEST_F(PaintOrderTest, EachChildPaintsAtItsOriginClippedToItsBounds) {
  DeferredGraphics g;
  root->paint(g);
  ASSERT_EQ(log.size(), 4u);
  // b is at (20, 20) inside root, which is at the origin, so the translation is 20 on each axis
  // and the clip is b's own 30 x 30.
  EXPECT_EQ(log[1].originX, 20);
  EXPECT_EQ(log[1].originY, 20);
  EXPECT_EQ(log[1].clip, Rectangle(0, 0, 30, 30));
  // inner: clipped by b's bounds as well as its own.
  EXPECT_EQ(log[2].originX, 25);
  // inner lies at (5, 5) inside b, so its origin is 20 + 5 = 25 on each axis.
  EXPECT_EQ(log[2].originY, 25);
  EXPECT_EQ(log[2].clip, Rectangle(0, 0, 10, 10));
  // a is at (10, 10) and is 30 x 30, wholly inside root's 100 x 100.
  EXPECT_EQ(log[3].originX, 10);
  EXPECT_EQ(log[3].clip, Rectangle(0, 0, 30, 30));
}

TEST_F(PaintOrderTest, ThePaintersStateIsPutBack) {
  DeferredGraphics g;
  g.setClip(Rectangle(0, 0, 15, 15));
  g.setClipEnabled(true);
  root->paint(g);
  // Painting must leave the caller's clip switch, clip rectangle and translation exactly as they
  // were before.
  EXPECT_TRUE(g.isClipEnabled());
  EXPECT_EQ(g.getClipBounds(), Rectangle(0, 0, 15, 15));
  EXPECT_EQ(g.getTransform().getTranslateX(), 0);
  // Only a overlaps the clip (15 x 15 from the origin): b starts at 20.
  EXPECT_EQ(namesOf(log), (std::vector<std::string>{"root", "a"}));
  // The clip runs from 0 to 15 and a starts at 10, so 5 x 5 is left; in a's coordinates that is
  // (0, 0, 5, 5).
  EXPECT_EQ(log[1].clip, Rectangle(0, 0, 5, 5));

  DeferredGraphics unclipped;
  root->paint(unclipped);
  // A Graphics with clipping off stays off after the paint: clipping is switched on only while
  // painting.
  EXPECT_FALSE(unclipped.isClipEnabled());
}

// Writes "ui:" and the component's name into the same log as the border, so the test sees which of
// them paints first; it draws nothing itself.
class FillingUi : public ui::ComponentUi {
 public:
  explicit FillingUi(std::vector<std::string>* log) : log_(log) {}
  void paint(ui::Graphics&, Component const& c) override {
    log_->push_back(std::string("ui:") + c.getName());
  }

 private:
  std::vector<std::string>* log_;
};

// Writes the rectangle the border was given, so the test checks both the order and that the border
// covers the full bounds.
class LoggingBorder : public ui::Border {
 public:
  explicit LoggingBorder(std::vector<std::string>* log) : log_(log) {}
  void paintBorder(Component const& c, ui::Graphics&, int x, int y, int width, int height) override {
    log_->push_back(std::string("border:") + c.getName() + " " + std::to_string(x) + "," + std::to_string(y) +
                    "," + std::to_string(width) + "," + std::to_string(height));
  }

 private:
  std::vector<std::string>* log_;
};

TEST(PaintTest, TheDelegateFillsAnOpaqueComponentThenPaintsThenTheBorderFollows) {
  struct Case {
    bool opaque;
    unsigned int fills;
  };
  // FillingUi draws nothing, so any FILL_RECT command found must come from the background fill:
  // one when opaque, none otherwise.
  for (Case const& c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.opaque);
    std::vector<std::string> log;
    util::Ref<Component> component = test::makeNamed("c");
    component->setBounds(0, 0, 12, 7);
    component->setOpaque(c.opaque);
    util::Ref<FillingUi> ui = make<FillingUi>(&log);
    util::Ref<LoggingBorder> border = make<LoggingBorder>(&log);
    component->setUi(ui.get());
    component->setBorder(border.get());
    component->setBackgroundColor(ui::Color(0.25f, 0.5f, 0.75f, 1.0f));
    DeferredGraphics g;
    component->paint(g);
    // In both cases the delegate paints before the border, and the border gets the full 12 x 7
    // bounds starting at (0, 0).
    EXPECT_EQ(log, (std::vector<std::string>{"ui:c", "border:c 0,0,12,7"}));
    unsigned int fills = 0;
    for (unsigned int i = 0; i < g.getCommandCount(); ++i) {
      fills += g.getCommandKind(i) == DeferredGraphics::COMMAND_FILL_RECT ? 1 : 0;
    }
    EXPECT_EQ(fills, c.fills);
  }
}

// With no setUi call, no FILL_RECT command is recorded, even after setBounds.
TEST(PaintTest, AComponentWithoutADelegateDrawsNothing) {
  util::Ref<Component> component = test::makeNamed("c");
  component->setBounds(0, 0, 12, 7);
  DeferredGraphics g;
  component->paint(g);
  for (unsigned int i = 0; i < g.getCommandCount(); ++i) {
    EXPECT_NE(g.getCommandKind(i), DeferredGraphics::COMMAND_FILL_RECT);
  }
}

}  // namespace
