/*
 * Draws through OglGraphics into an offscreen GL target and checks the read-back frame pixel by
 * pixel. It covers fills and clipping in user space, clipping across backing-scale changes,
 * transforms, blend factors and colour masks. It also covers gradients, lines, polygons, arcs,
 * images with resolution variants, colour modulation, and text placement and state. Drawing always
 * sits between gl.begin and gl.finish, which returns the Frame. Several tests give OffscreenGl a
 * scale of 2 to check that logical units become device pixels.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/OffscreenGl.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/OglGraphics.h"

namespace {

using test::Frame;
using test::OffscreenGl;
using test::Pixel;
using ui::Color;
using ui::OglGraphics;

// The cleared target is transparent black, so kBlack also has alpha 0.
Pixel const kBlack{0, 0, 0, 0};
Pixel const kRed{255, 0, 0, 255};
Pixel const kGreen{0, 255, 0, 255};
Pixel const kBlue{0, 0, 255, 255};
Color const kRedColor(1.0f, 0.0f, 0.0f);
Color const kGreenColor(0.0f, 1.0f, 0.0f);
Color const kBlueColor(0.0f, 0.0f, 1.0f);

// RGB only: what ends up in the alpha channel depends on the blend function.
void expectRgb(Pixel actual, Pixel expected, int tolerance = 0) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

class OglGraphicsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gl.ready()); }

  OffscreenGl gl{64, 64};
};

TEST_F(OglGraphicsTest, FillsWholePixelsInsideTheRectangle) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(kRedColor);
  g.fillRect(10, 20, 30, 5);
  g.setColor(kGreenColor);
  g.fillRect(0, 0, 2, 2);
  EXPECT_TRUE(g.checkState());
  EXPECT_FALSE(g.checkError());
  Frame const frame = gl.finish();
  EXPECT_EQ(frame.at(0, 0), kGreen);
  EXPECT_EQ(frame.at(2, 2), kBlack);
  // Exactly 150 red pixels inside the rectangle and none outside: the edges fall on pixel
  // boundaries.
  EXPECT_EQ(frame.countRgb(10, 20, 30, 5, kRed), 30 * 5);
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kRed), 30 * 5);
}

TEST(OglGraphicsScaleTest, BackingScaleMultipliesLogicalUnits) {
  OffscreenGl gl(64, 64, 2);
  ASSERT_TRUE(gl.ready());
  gl.begin();
  OglGraphics& g = gl.graphics();
  // Device bounds stay in logical units, 64 by 64 at scale 2, while the font transform carries the
  // scale.
  EXPECT_EQ(g.getDeviceConfiguration().bounds, ui::Rectangle(0, 0, 64, 64));
  EXPECT_EQ(g.getFontTransform(), ui::AffineTransform::getScaleInstance(2, 2));
  g.setColor(kBlueColor);
  g.fillRect(5, 6, 10, 4);
  Frame const frame = gl.finish();
  // Logical (5, 6, 10, 4) becomes device (10, 12, 20, 8) at scale 2.
  EXPECT_EQ(frame.countRgb(10, 12, 20, 8, kBlue), 20 * 8);
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kBlue), 20 * 8);
}

TEST_F(OglGraphicsTest, ClipsToTheRectangleInCurrentUserSpace) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(kRedColor);
  g.setClip(4, 4, 10, 10);
  g.fillRect(0, 0, 64, 64);
  // The same user rectangle, moved with the transform.
  g.translate(20, 30);
  // Under translate(20, 30) the same clip covers 24 to 34 by 34 to 44 on the device; the fill at
  // -20, -30 spans the whole target, so only that square turns green.
  g.setClip(4, 4, 10, 10);
  EXPECT_EQ(g.getClipBounds(), ui::Rectangle(4, 4, 10, 10));
  g.setColor(kGreenColor);
  g.fillRect(-20, -30, 64, 64);
  g.translate(-20, -30);
  // clipRect narrows while clipping is on.
  g.setClip(40, 0, 20, 20);
  // (40, 0, 20, 20) narrowed by (50, 10, 20, 20) leaves (50, 10, 10, 10).
  g.clipRect(50, 10, 20, 20);
  EXPECT_EQ(g.getClipBounds(), ui::Rectangle(50, 10, 10, 10));
  g.setColor(kBlueColor);
  g.fillRect(0, 0, 64, 64);
  EXPECT_TRUE(g.checkState());
  Frame const frame = gl.finish();
  EXPECT_EQ(frame.countRgb(4, 4, 10, 10, kRed), 100);
  EXPECT_EQ(frame.countRgb(24, 34, 10, 10, kGreen), 100);
  EXPECT_EQ(frame.countRgb(50, 10, 10, 10, kBlue), 100);
  // 300 is the three 100-pixel squares.
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kBlack), 64 * 64 - 300);
}

// The clip is kept in logical units: after a change of backing scale the panel sets the same
// clip again, which must still reach the device's new pixels.
TEST(OglGraphicsScaleTest, ABackingScaleChangeMovesTheScissorBox) {
  OffscreenGl gl(64, 64, 2);
  ASSERT_TRUE(gl.ready());
  OglGraphics& g = gl.graphics();
  // The first clip is set at scale 1; at scale 2 the same 32-unit clip must grow to all 64 device
  // pixels.
  g.setBackingSize(32, 32, 1, 1);
  gl.begin();
  g.setClip(0, 0, 32, 32);
  gl.finish();
  g.setBackingSize(64, 64, 2, 2);
  gl.begin();
  g.setClip(0, 0, 32, 32);
  g.setColor(kRedColor);
  g.fillRect(0, 0, 32, 32);
  EXPECT_TRUE(g.checkState());
  Frame const frame = gl.finish();
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kRed), 64 * 64);
}

TEST_F(OglGraphicsTest, ClipOffDrawsEverywhereAndKeepsTheRectangle) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setClip(0, 0, 8, 8);
  // Turning clipping off keeps the stored rectangle.
  g.setClipEnabled(false);
  EXPECT_EQ(g.getClipBounds(), ui::Rectangle(0, 0, 8, 8));
  g.setColor(kRedColor);
  g.fillRect(0, 0, 64, 64);
  Frame const frame = gl.finish();
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kRed), 64 * 64);
}

TEST_F(OglGraphicsTest, RotatedClipIsTheBoundingBox) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.translate(32, 32);
  g.transform(ui::AffineTransform::getRotateInstance(45));
  g.setClip(-10, -10, 20, 20);
  g.setTransform(g.getDeviceConfiguration().defaultTransform);
  g.setColor(kRedColor);
  g.fillRect(0, 0, 64, 64);
  Frame const frame = gl.finish();
  // The box is 20 * sqrt(2) = 28.28 wide from 17.86; the scissor box truncates both to 17 and 28.
  for (auto [x, y] : {std::pair{17, 32}, {44, 32}, {32, 17}, {32, 44}}) {
    EXPECT_EQ(frame.at(x, y), kRed) << x << ", " << y;
  }
  for (auto [x, y] : {std::pair{16, 32}, {45, 32}, {32, 16}, {32, 45}}) {
    EXPECT_EQ(frame.at(x, y), kBlack) << x << ", " << y;
  }
}

TEST_F(OglGraphicsTest, TransformsApplyToPrimitives) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.translate(40, 10);
  g.transform(ui::AffineTransform::getRotateInstance(90));
  g.setColor(kRedColor);
  // Rotated a quarter turn clockwise: x runs down the screen, y to the left.
  g.fillRect(0, 0, 20, 5);
  Frame const frame = gl.finish();
  // Rotated 90 degrees about (40, 10), the 20 by 5 rectangle covers x 35 to 40 and y 10 to 30.
  EXPECT_EQ(frame.countRgb(35, 10, 5, 20, kRed), 100);
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kRed), 100);
}

struct BlendCase {
  char const* name;
  ui::BlendFactor source;
  ui::BlendFactor destination;
  Pixel expected;  // half-transparent blue over opaque red
};

class OglBlendTest : public OglGraphicsTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(OglBlendTest, CombinesWithWhatIsThere) {
  BlendCase const& c = GetParam();
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(kRedColor);
  g.fillRect(0, 0, 8, 8);
  g.setBlendFactors(c.source, c.destination);
  EXPECT_EQ(g.getSourceBlendFactor(), c.source);
  g.setColor(Color(0.0f, 0.0f, 1.0f, 0.5f));
  g.fillRect(0, 0, 8, 8);
  EXPECT_TRUE(g.checkState());
  // Back to source-over blending before the frame is read.
  g.setBlendFactors(ui::BLEND_FACTOR_SRC_ALPHA, ui::BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
  Frame const frame = gl.finish();
  expectRgb(frame.at(4, 4), c.expected, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Factors, OglBlendTest,
    testing::Values(
        BlendCase{
            "SourceOver", ui::BLEND_FACTOR_SRC_ALPHA, ui::BLEND_FACTOR_ONE_MINUS_SRC_ALPHA, {127, 0, 128, 0}},
        BlendCase{"OneZeroDisablesBlending", ui::BLEND_FACTOR_ONE, ui::BLEND_FACTOR_ZERO, {0, 0, 255, 0}},
        BlendCase{"Additive", ui::BLEND_FACTOR_ONE, ui::BLEND_FACTOR_ONE, {255, 0, 255, 0}},
        BlendCase{"UnknownFactorActsAsOne",
                  static_cast<ui::BlendFactor>(77),
                  ui::BLEND_FACTOR_ONE,
                  {255, 0, 255, 0}}),
    [](testing::TestParamInfo<BlendCase> const& info) { return info.param.name; });

TEST_F(OglGraphicsTest, ColorMaskKeepsMaskedChannels) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(kRedColor);
  g.fillRect(0, 0, 8, 8);
  // Only green and alpha can be written: cyan over red keeps red, adds green and leaves blue at 0.
  g.setColorMask(false, true, false, true);
  EXPECT_TRUE(g.checkState());
  g.setColor(Color(0.0f, 1.0f, 1.0f));
  g.fillRect(0, 0, 8, 8);
  g.setColorMask(true, true, true, true);
  Frame const frame = gl.finish();
  expectRgb(frame.at(3, 3), {255, 255, 0, 0});
}

TEST_F(OglGraphicsTest, GradientsAreShadedBetweenVertices) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setPaintPattern(ui::Gradient(0, 0, kRedColor, 64, 0, kBlueColor));
  // With a gradient as paint, getColor reports its start colour.
  EXPECT_EQ(g.getColor(), kRedColor);
  g.fillRect(0, 0, 64, 8);
  // Beyond its end a gradient keeps the end colour.
  g.setPaintPattern(ui::Gradient(0, 0, kRedColor, 32, 0, kBlueColor));
  g.fillRect(0, 8, 64, 8);
  Frame const frame = gl.finish();
  // Pixel centres lie half a pixel in, so the ends stop a few steps short of pure red and blue.
  expectRgb(frame.at(0, 4), {251, 0, 4, 0}, 2);
  expectRgb(frame.at(32, 4), {127, 0, 128, 0}, 2);
  expectRgb(frame.at(63, 4), {4, 0, 251, 0}, 2);
  // Colours are taken at the vertices (0 and 64) and shaded linearly between them, so the
  // second gradient's end at 32 does not show inside the quad.
  expectRgb(frame.at(16, 12), {189, 0, 66, 0}, 2);
}

TEST(OglGraphicsLineTest, LineWidthFollowsTheBackingScale) {
  OffscreenGl gl(64, 64, 2);
  ASSERT_TRUE(gl.ready());
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setLineWidth(2);
  GLfloat width = 0;
  // Reads the GL line width directly: logical 2 at scale 2 is 4 device pixels.
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 4.0f);
  g.setLineSmoothingEnabled(false);
  g.setColor(kGreenColor);
  g.drawLine(10, 0, 10, 32);
  Frame const frame = gl.finish();
  // The line at logical x 10 sits at device x 20, 4 pixels wide, so row 10 crosses it in 4 pixels.
  EXPECT_EQ(frame.countRgb(0, 10, 64, 1, kGreen), 4);

  // After a change to scale 1 the same logical width of 2 must become 2 device pixels.
  g.setBackingSize(64, 64, 1, 1);
  gl.begin();
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 2.0f);
  gl.finish();
}

TEST_F(OglGraphicsTest, OutlinesAndPolygons) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setLineSmoothingEnabled(false);
  g.setColor(kRedColor);
  g.fillRect(0, 0, 4, 4);
  g.drawRect(10, 10, 20, 10);
  g.fillRect(4, 4, 4, 4);
  int const xs[] = {40, 60, 40};
  int const ys[] = {40, 40, 60};
  g.setColor(kBlueColor);
  g.fillPolygon(xs, ys, 3);
  float const lineXs[] = {0.5f, 30.5f, 30.5f};
  float const lineYs[] = {50.5f, 50.5f, 60.5f};
  g.setColor(kGreenColor);
  g.drawPolyline(lineXs, lineYs, 3);
  // Degenerate input as well: a single-point polyline and a two-vertex polygon.
  g.drawPolyline(lineXs, lineYs, 1);
  g.fillPolygon(xs, ys, 2);
  Frame const frame = gl.finish();
  // The outline lies on the edges only; the batched rectangles on either side of it are drawn.
  EXPECT_EQ(frame.at(2, 2), kRed);
  EXPECT_EQ(frame.at(6, 6), kRed);
  EXPECT_EQ(frame.at(20, 15), kBlack);
  EXPECT_GT(frame.countRgb(9, 9, 23, 3, kRed), 15);
  EXPECT_EQ(frame.at(42, 42), kBlue);
  // (58, 58) lies beyond the triangle's diagonal from (60, 40) to (40, 60).
  EXPECT_EQ(frame.at(58, 58), kBlack);
  // Points on half-pixel centres make the two lines cover exactly 30 pixels along y 50 and 10
  // along x 30.
  EXPECT_EQ(frame.countRgb(0, 50, 30, 1, kGreen), 30);
  EXPECT_EQ(frame.countRgb(30, 50, 1, 10, kGreen), 10);
}

TEST_F(OglGraphicsTest, ArcsRunCounterClockwiseFromThreeOClock) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(kRedColor);
  // Angles are in degrees, counted counter-clockwise from three o'clock with y pointing down the
  // screen.
  g.fillArc(0, 0, 40, 40, 0, 90);
  g.setColor(kBlueColor);
  g.fillOval(44, 44, 20, 20);
  Frame const frame = gl.finish();
  EXPECT_EQ(frame.at(30, 10), kRed);    // upper right quarter
  EXPECT_EQ(frame.at(10, 10), kBlack);  // upper left
  EXPECT_EQ(frame.at(30, 30), kBlack);  // lower right
  EXPECT_EQ(frame.at(54, 54), kBlue);
  // (45, 45) is a corner of the oval's bounding box, outside the circle.
  EXPECT_EQ(frame.at(45, 45), kBlack);
}

TEST_F(OglGraphicsTest, RoundRectangleArcsAreCornerRadii) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(kRedColor);
  g.fillRoundRect(0, 0, 60, 40, 8, 8);
  Frame const frame = gl.finish();
  // Radius 8: (1, 1) lies outside the corner arc; radius 4 would cover it.
  EXPECT_EQ(frame.at(1, 1), kBlack);
  EXPECT_EQ(frame.at(8, 1), kRed);
  EXPECT_EQ(frame.at(30, 20), kRed);
  // (58, 38) lies outside the lower right corner arc, as (1, 1) does at the upper left.
  EXPECT_EQ(frame.at(58, 38), kBlack);
}

struct LargeArcCase {
  char const* name;
  int radius;
};

class OglLargeArcTest : public OglGraphicsTest, public testing::WithParamInterface<LargeArcCase> {};

// A full turn takes about 12.6 vertices per unit of radius, more than one batch holds from a radius of
// 326 on. The pieces must still make one disc and one quarter pie; absurd radii, which only bad input
// gives, must still draw the shape rather than overflow or run on for billions of vertices.
TEST_P(OglLargeArcTest, PiecesMakeOneShape) {
  int const r = GetParam().radius;
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(kRedColor);
  // The disc is centred on the target, so every pixel lies inside it at both radii.
  g.fillOval(32 - r, 32 - r, 2 * r, 2 * r);
  g.setColor(kBlueColor);
  // From 180 degrees, 90 counter-clockwise: the lower left quarter.
  g.fillArc(32 - r, 32 - r, 2 * r, 2 * r, 180, 90);
  Frame const frame = gl.finish();
  // The lower left quarter is blue, the rest red.
  EXPECT_EQ(frame.countRgb(0, 32, 32, 32, kBlue), 32 * 32);
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kRed), 64 * 64 - 32 * 32);
}

INSTANTIATE_TEST_SUITE_P(Radii, OglLargeArcTest,
                         testing::Values(LargeArcCase{"SeveralBatches", 2000},
                                         LargeArcCase{"Absurd", 1000000000}),
                         [](testing::TestParamInfo<LargeArcCase> const& info) { return info.param.name; });

// An outline of more points than a batch holds is one closed line, with no chord where a batch ended.
TEST_F(OglGraphicsTest, LongOutlinesStayOneClosedLine) {
  constexpr int kPoints = 6000;
  std::vector<float> xs(kPoints);
  std::vector<float> ys(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    double const angle = 2 * std::numbers::pi * i / kPoints;
    xs[i] = static_cast<float>(32 + 28 * std::cos(angle));
    ys[i] = static_cast<float>(32 - 28 * std::sin(angle));
  }
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setLineSmoothingEnabled(false);
  g.setColor(kGreenColor);
  g.drawPolygon(xs.data(), ys.data(), kPoints);
  Frame const frame = gl.finish();
  int inside = 0;
  // Each 5-degree sector must have a lit pixel on the ring, so no part of the outline is missing.
  std::vector<bool> sectorLit(72, false);  // 5 degrees each
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      double const dx = x + 0.5 - 32;
      double const dy = 32 - (y + 0.5);
      double const distance = std::hypot(dx, dy);
      if (frame.at(x, y) != kGreen) {
        continue;
      }
      // Green well inside the radius would show a chord across the circle.
      inside += distance < 26 ? 1 : 0;
      if (std::abs(distance - 28) < 1.5) {
        // Adding 360 makes the angle positive before bucketing: -90 becomes 270, sector 54.
        double const degrees = std::atan2(dy, dx) * 180 / std::numbers::pi + 360;
        sectorLit[static_cast<int>(degrees / 5) % 72] = true;
      }
    }
  }
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(std::count(sectorLit.begin(), sectorLit.end(), true), 72);
}

// A square image whose top-left quarter is one colour and the rest another; size 8 gives a 4 by 4
// top-left block.
ui::BufferedImage* quadrants(int size, unsigned int topLeft, unsigned int others) {
  auto* image = new ui::BufferedImage(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      image->setPixel(x, y, x < size / 2 && y < size / 2 ? topLeft : others);
    }
  }
  return image;
}

TEST_F(OglGraphicsTest, ImagesAreDrawnUprightWithTheirOwnColours) {
  auto* image = new ui::BufferedImage(3, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 3; ++x) {
      image->setPixel(x, y, Color(x / 2.0f, y / 4.0f, 1.0f));
    }
  }
  gl.begin();
  OglGraphics& g = gl.graphics();
  // A translucent black paint, which the images must not take on while modulation is off.
  g.setColor(Color(0.0f, 0.0f, 0.0f, 0.25f));
  g.drawImage(image, 10, 20);
  g.drawImage(image, 30, 20, 2, 3);
  // A negative width draws nothing, and a null image is ignored.
  g.drawImage(image, 40, 20, -1, 3);
  g.drawImage(nullptr, 0, 0);
  EXPECT_EQ(g.getColor(), Color(0.0f, 0.0f, 0.0f, 0.25f));
  Frame const frame = gl.finish();
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 3; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      // Expected channels are x / 2 and y / 4 of full scale, with blue always full.
      expectRgb(frame.at(10 + x, 20 + y), {x * 255 / 2, y * 255 / 4, 255, 0}, 1);
    }
  }
  // The top-left 2 x 3 pixels at their own size.
  expectRgb(frame.at(31, 22), {127, 127, 255, 0}, 1);
  EXPECT_EQ(frame.at(32, 22), kBlack);
  EXPECT_EQ(frame.at(31, 23), kBlack);
  EXPECT_EQ(frame.countRgb(40, 20, 5, 5, kBlack), 25);
  util::release(image);
}

TEST_F(OglGraphicsTest, ColourModulationTintsImages) {
  ui::BufferedImage* image = quadrants(4, 0xFFFFFFFF, 0xFFFFFFFF);
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
  g.drawImage(image, 0, 0);
  g.setColorModulateEnabled(true);
  g.drawImage(image, 8, 0);
  Frame const frame = gl.finish();
  expectRgb(frame.at(1, 1), {255, 255, 255, 0});
  // White modulated by red at half alpha over black comes out half red.
  expectRgb(frame.at(9, 1), {128, 0, 0, 0}, 1);
  util::release(image);
}

TEST(OglGraphicsImageTest, RetinaBackingPicksTheDoubleSizeVariant) {
  ui::BufferedImage* base = quadrants(4, 0xFFFF0000, 0xFFFF0000);
  ui::BufferedImage* doubled = quadrants(8, 0xFF0000FF, 0xFF00FF00);
  auto* image = new ui::BaseMultiResolutionImage({base, doubled});
  // Released after construction: the multi-resolution image keeps its own references.
  util::release(base);
  util::release(doubled);
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    OffscreenGl gl(32, 32, scale);
    ASSERT_TRUE(gl.ready());
    gl.begin();
    gl.graphics().drawImage(image, 2, 2);
    Frame const frame = gl.finish();
    if (scale == 1) {
      EXPECT_EQ(frame.countRgb(2, 2, 4, 4, kRed), 16);
    } else {
      // Device pixels 4..11; the variant's top-left quarter is blue, the rest green.
      EXPECT_EQ(frame.countRgb(4, 4, 4, 4, kBlue), 16);
      EXPECT_EQ(frame.countRgb(8, 4, 4, 4, kGreen), 16);
      EXPECT_EQ(frame.countRgb(4, 8, 8, 4, kGreen), 32);
    }
  }
  util::release(image);
}

TEST_F(OglGraphicsTest, ImagesChangedAfterTheirFirstDrawKeepTheirTexture) {
  ui::BufferedImage* image = quadrants(2, 0xFFFF0000, 0xFFFF0000);
  gl.begin();
  gl.graphics().drawImage(image, 0, 0);
  gl.finish();
  // Changed after the first draw; the second frame still shows red, so the texture is not uploaded
  // again.
  image->setPixel(0, 0, 0xFF00FF00u);
  gl.begin();
  gl.graphics().drawImage(image, 0, 0);
  Frame const frame = gl.finish();
  EXPECT_EQ(frame.at(0, 0), kRed);
  util::release(image);
}

// The lowest row whose green is above half, scanning columns x0 up to but not including x1 from
// the bottom up; -1 if none.
int lowestLitRow(Frame const& frame, int x0, int x1) {
  for (int y = frame.height - 1; y >= 0; --y) {
    for (int x = x0; x < x1; ++x) {
      if (frame.at(x, y).g > 128) {
        return y;
      }
    }
  }
  return -1;
}

// The leftmost column with green above half; -1 if none.
int leftmostLitColumn(Frame const& frame) {
  for (int x = 0; x < frame.width; ++x) {
    for (int y = 0; y < frame.height; ++y) {
      if (frame.at(x, y).g > 128) {
        return x;
      }
    }
  }
  return -1;
}

struct TextCase {
  char const* name;
  float scale;
};

class OglTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(OglTextTest, BaselineLiesAscentPlusLeadingBelowThePoint) {
  float const scale = GetParam().scale;
  OffscreenGl gl(static_cast<int>(64 * scale), static_cast<int>(64 * scale), scale);
  ASSERT_TRUE(gl.ready());
  OglGraphics& g = gl.graphics();
  ui::LineMetrics const line = g.getLineMetrics();
  // An ascent above 5 shows that a font loaded.
  ASSERT_GT(line.getAscent(), 5);
  gl.begin();
  g.setColor(kGreenColor);
  g.drawString("H", 0, 10);
  Frame const frame = gl.finish();
  // "H" stands on the baseline: its lowest row is the one just above it.
  int const baseline = static_cast<int>(std::lround((10 + line.getAscent() + line.getLeading()) * scale));
  EXPECT_EQ(lowestLitRow(frame, 0, frame.width), baseline - 1);
  // Glyphs are white coverage tinted by the paint.
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      ASSERT_EQ(frame.at(x, y).r, 0);
      ASSERT_EQ(frame.at(x, y).b, 0);
    }
  }
}

// The renderer advances the pen glyph by glyph; FontMetrics adds up the same advances.
TEST_P(OglTextTest, DrawnAdvanceAgreesWithMeasuredWidth) {
  float const scale = GetParam().scale;
  OffscreenGl gl(static_cast<int>(128 * scale), static_cast<int>(32 * scale), scale);
  ASSERT_TRUE(gl.ready());
  OglGraphics& g = gl.graphics();
  char const prefix[] = "Wave 42 dB ";
  int const width = g.getFontMetrics().stringWidth(prefix);
  // String bounds start at the origin, as wide as the measured width and as tall as the line.
  EXPECT_EQ(g.getStringBounds(prefix), ui::Rectangle(0.0, 0.0, static_cast<double>(width),
                                                     static_cast<double>(g.getLineMetrics().getHeight())));

  gl.begin();
  g.setColor(kGreenColor);
  g.drawString("Wave 42 dB |", 0, 0);
  Frame const whole = gl.finish();
  gl.begin();
  // "|" drawn alone at the measured width marks where the bar in the whole string must start.
  g.drawString("|", width, 0);
  Frame const alone = gl.finish();
  int const expected = leftmostLitColumn(alone);
  ASSERT_GT(expected, 0);
  // Just above the baseline, where every glyph of the text has ink.
  ui::LineMetrics const line = g.getLineMetrics();
  // Two device rows above the baseline.
  int const row = static_cast<int>((line.getAscent() + line.getLeading()) * scale) - 2;
  int bar = -1;
  // From the right, the first lit pixel with a dark left neighbour is the left edge of the bar.
  for (int x = whole.width - 1; x > 0 && bar < 0; --x) {
    if (whole.at(x, row).g > 128 && whole.at(x - 1, row).g <= 128) {
      bar = x;
    }
  }
  EXPECT_NEAR(bar, expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, OglTextTest, testing::Values(TextCase{"Scale1", 1}, TextCase{"Scale2", 2}),
                         [](testing::TestParamInfo<TextCase> const& info) { return info.param.name; });

TEST_F(OglGraphicsTest, TextLeavesTheGraphicsStateAsItWas) {
  gl.begin();
  OglGraphics& g = gl.graphics();
  // A non-default blend and a translation, which drawing text must leave as they are.
  g.setBlendFactors(ui::BLEND_FACTOR_ONE, ui::BLEND_FACTOR_ZERO);
  g.translate(3, 4);
  ui::AffineTransform const before = g.getTransform();
  g.drawString("state", 1.5f, 2.5f);
  // A null string is ignored.
  g.drawString(nullptr, 0, 0);
  EXPECT_EQ(g.getSourceBlendFactor(), ui::BLEND_FACTOR_ONE);
  EXPECT_EQ(g.getDestinationBlendFactor(), ui::BLEND_FACTOR_ZERO);
  EXPECT_FALSE(g.isColorModulateEnabled());
  EXPECT_EQ(g.getTransform(), before);
  EXPECT_TRUE(g.checkState());
  // Restores source-over blending and removes the translation.
  g.setBlendFactors(ui::BLEND_FACTOR_SRC_ALPHA, ui::BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
  g.translate(-3, -4);
  gl.finish();
}

TEST_F(OglGraphicsTest, FontsThatCannotLoadDrawAndMeasureNothing) {
  test::LogCapture log;
  auto* font = new ui::Font("No Such Family Anywhere", ui::FONT_STYLE_PLAIN, 12);
  gl.begin();
  OglGraphics& g = gl.graphics();
  g.setFont(font);
  g.setColor(kGreenColor);
  g.drawString("invisible", 0, 0);
  EXPECT_EQ(g.getFontMetrics().stringWidth("invisible"), 0);
  EXPECT_EQ(g.getStringBounds("invisible"), ui::Rectangle());
  Frame const frame = gl.finish();
  // Every pixel of the target stays black.
  EXPECT_EQ(frame.countRgb(0, 0, 64, 64, kBlack), 64 * 64);
  EXPECT_GT(log.count("Font: Failed to locate font file for 'No Such Family Anywhere'."), 0);
  // With no font set, drawing is called once more.
  g.setFont(nullptr);
  gl.begin();
  g.drawString("still nothing", 0, 0);
  gl.finish();
  util::release(font);
}

}  // namespace
