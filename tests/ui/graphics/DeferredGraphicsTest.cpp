/*
 * Checks that DeferredGraphics records drawing and state calls as a list of command kinds, drops
 * state changes that are already in force, starts with the same state as a new renderer, gives
 * neutral answers to device queries and replays its commands into another graphics object. kindsOf
 * reads the list back, and the parameterised RecordingTest compares it with each case's expected
 * kinds. The later tests follow the reference counts of the images and fonts a recording holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Gradient.h"
#include "ui/toolkit/widgets/ImageIcon.h"

namespace {

using ui::DeferredGraphics;

// Reads the recorded commands in order through the public count and index accessors.
std::vector<DeferredGraphics::CommandKind> kindsOf(DeferredGraphics const& g) {
  std::vector<DeferredGraphics::CommandKind> kinds;
  for (unsigned int i = 0; i < g.getCommandCount(); ++i) {
    kinds.push_back(g.getCommandKind(i));
  }
  return kinds;
}

// name becomes the gtest parameter name, so each name must be a valid, unique identifier.
struct RecordingCase {
  char const* name;
  std::function<void(DeferredGraphics&)> paint;
  std::vector<DeferredGraphics::CommandKind> expected;
};

// The same triangle as integers and as floats, so each polygon overload can be told apart by the
// kind it records.
int const kXs[] = {0, 10, 5};
int const kYs[] = {0, 0, 8};
float const kXf[] = {0.5f, 10.5f, 5.5f};
float const kYf[] = {0.5f, 0.5f, 8.5f};

class RecordingTest : public testing::TestWithParam<RecordingCase> {};

TEST_P(RecordingTest, RecordsPrimitiveCommands) {
  DeferredGraphics g;
  GetParam().paint(g);
  EXPECT_EQ(kindsOf(g), GetParam().expected);
}

using G = DeferredGraphics;
INSTANTIATE_TEST_SUITE_P(
    Calls, RecordingTest,
    testing::Values(
        RecordingCase{"DrawArc", [](G& g) { g.drawArc(0, 0, 10, 10, 0, 90); }, {G::COMMAND_DRAW_ARC}},
        RecordingCase{"DrawOval", [](G& g) { g.drawOval(0, 0, 10, 10); }, {G::COMMAND_DRAW_ARC}},
        RecordingCase{"FillOval", [](G& g) { g.fillOval(0, 0, 10, 10); }, {G::COMMAND_FILL_ARC}},
        RecordingCase{"IntLine", [](G& g) { g.drawLine(0, 0, 5, 5); }, {G::COMMAND_DRAW_LINEF}},
        RecordingCase{"Polygons",
                      [](G& g) {
                        g.drawPolygon(kXs, kYs, 3);
                        g.drawPolygon(kXf, kYf, 3);
                        g.fillPolygon(kXs, kYs, 3);
                        g.fillPolygon(kXf, kYf, 3);
                        g.drawPolyline(kXs, kYs, 3);
                        g.drawPolyline(kXf, kYf, 3);
                      },
                      {G::COMMAND_DRAW_POLYGONI, G::COMMAND_DRAW_POLYGONF, G::COMMAND_FILL_POLYGONI,
                       G::COMMAND_FILL_POLYGONF, G::COMMAND_DRAW_POLYLINEI, G::COMMAND_DRAW_POLYLINEF}},
        RecordingCase{"EmptyPointListsAndNullText",
                      [](G& g) {
                        g.drawPolygon(kXs, kYs, 0);
                        g.fillPolygon(kXf, kYf, 0);
                        g.drawPolyline(kXs, kYs, 0);
                        g.drawString(nullptr, 0, 0);
                        g.drawString(nullptr, 0.5f, 0.5f);
                        g.drawImage(nullptr, 0, 0);
                      },
                      {}},
        RecordingCase{"Rectangles",
                      [](G& g) {
                        g.drawRect(0, 0, 4, 4);
                        g.fillRect(0, 0, 4, 4);
                        g.drawRoundRect(0, 0, 4, 4, 1, 1);
                        g.fillRoundRect(0, 0, 4, 4, 1, 1);
                      },
                      {G::COMMAND_DRAW_RECT, G::COMMAND_FILL_RECT, G::COMMAND_DRAW_ROUND_RECT,
                       G::COMMAND_FILL_ROUND_RECT}},
        RecordingCase{"Strings",
                      [](G& g) {
                        g.drawString("a", 1, 2);
                        g.drawString("b", 1.5f, 2.5f);
                      },
                      {G::COMMAND_DRAW_STRINGF, G::COMMAND_DRAW_STRINGF}},
        RecordingCase{"StateAlreadyInForceIsFiltered",
                      [](G& g) {
                        g.setBlendFactors(ui::BLEND_FACTOR_SRC_ALPHA, ui::BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
                        g.setLineSmoothingEnabled(true);
                        g.setClipEnabled(false);
                        g.setColorModulateEnabled(false);
                        g.setColorMask(true, true, true, true);
                        g.setLineWidth(1);
                        g.setFont(g.getFont());
                        g.setClip(ui::Rectangle());
                      },
                      {}},
        RecordingCase{"StateChangesAreRecordedOnce",
                      [](G& g) {
                        // The second pass repeats the first pass's values, so each change is
                        // recorded only once.
                        for (int i = 0; i < 2; ++i) {
                          g.setClipEnabled(true);
                          g.setBlendFactors(ui::BLEND_FACTOR_ONE, ui::BLEND_FACTOR_ZERO);
                          g.setColorMask(true, false, true, true);
                          g.setColorModulateEnabled(true);
                          g.setLineSmoothingEnabled(false);
                          g.setLineWidth(2);
                          g.setClip(3, 4, 5, 6);
                        }
                      },
                      {G::COMMAND_SET_CLIP_ENABLED, G::COMMAND_SET_BLEND_FACTORS, G::COMMAND_SET_COLOR_MASK,
                       G::COMMAND_SET_COLOR_MODULATE_ENABLED, G::COMMAND_SET_LINE_SMOOTHING_ENABLED,
                       G::COMMAND_SET_LINE_WIDTH, G::COMMAND_SET_CLIP}},
        RecordingCase{
            "PaintsAndTransformsAreAlwaysRecorded",
            [](G& g) {
              // Colours, paint patterns and transforms skip the filter: an unchanged colour and an
              // identity reset are still recorded, and a colour is recorded as a paint pattern.
              g.setColor(ui::Color(0.5f));
              g.setColor(ui::Color(0.5f));
              g.setPaintPattern(ui::Gradient(0, 0, ui::Color(), 1, 1, ui::Color()));
              g.setTransform(g.getTransform());
              g.translate(1, 1);
              g.transform(ui::AffineTransform());
            },
            {G::COMMAND_SET_PAINT_PATTERN, G::COMMAND_SET_PAINT_PATTERN, G::COMMAND_SET_PAINT_PATTERN,
             G::COMMAND_SET_TRANSFORM, G::COMMAND_SET_TRANSFORM, G::COMMAND_SET_TRANSFORM}},
        RecordingCase{"ClipRectIntersectsOnlyWhileClipping",
                      [](G& g) {
                        // With clipping off, clipRect is recorded as a clip set. With clipping on,
                        // (5, 5, 10, 10) meets (0, 0, 10, 10) in (5, 5, 5, 5), and the identical
                        // next call leaves that unchanged, so it is filtered.
                        g.clipRect(0, 0, 10, 10);
                        g.setClipEnabled(true);
                        g.clipRect(5, 5, 10, 10);
                        g.clipRect(5, 5, 10, 10);
                      },
                      {G::COMMAND_SET_CLIP, G::COMMAND_SET_CLIP_ENABLED, G::COMMAND_SET_CLIP}}),
    [](testing::TestParamInfo<RecordingCase> const& info) { return info.param.name; });

// These values are the baseline that the filtering case above relies on.
TEST(DeferredGraphicsTest, InitialStateMatchesANewRenderer) {
  DeferredGraphics g;
  EXPECT_EQ(g.getColor(), ui::Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_STREQ(g.getFont()->getFamily(), "SansSerif");
  EXPECT_EQ(g.getFont()->getSize(), 12);
  EXPECT_EQ(g.getSourceBlendFactor(), ui::BLEND_FACTOR_SRC_ALPHA);
  EXPECT_EQ(g.getDestinationBlendFactor(), ui::BLEND_FACTOR_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(g.getColorMask(), ui::ColorMask());
  EXPECT_TRUE(g.getTransform().isIdentity());
  EXPECT_EQ(g.getClipBounds(), ui::Rectangle());
  EXPECT_EQ(g.getLineWidth(), 1.0f);
  EXPECT_FALSE(g.isClipEnabled());
  EXPECT_FALSE(g.isColorModulateEnabled());
  EXPECT_TRUE(g.isLineSmoothingEnabled());
}

// With nothing to measure against, font and string metrics are zero and transforms are identity.
TEST(DeferredGraphicsTest, DeviceQueriesWithoutAReferenceAreNeutral) {
  DeferredGraphics g;
  ui::Font const font("SansSerif", ui::FONT_STYLE_BOLD, 30);
  EXPECT_EQ(g.getFontMetrics(font).getAscent(), 0);
  EXPECT_EQ(g.getFontMetrics().stringWidth("wide"), 0);
  EXPECT_EQ(g.getLineMetrics(font).getHeight(), 0);
  EXPECT_EQ(g.getStringBounds("text"), ui::Rectangle());
  EXPECT_EQ(g.getDeviceConfiguration().bounds, ui::Rectangle());
  EXPECT_TRUE(g.getDeviceConfiguration().defaultTransform.isIdentity());
  EXPECT_TRUE(g.getFontTransform().isIdentity());
}

TEST(DeferredGraphicsTest, ReplayRepeatsTheCallsWithTruncatedClip) {
  DeferredGraphics recorder;
  recorder.translate(2, 3);
  // The recorder keeps these fractional values exactly, as the checks below show.
  recorder.setClip(ui::Rectangle(10.7, 5.2, 20.9, 8.5));
  recorder.setClipEnabled(true);
  recorder.setColor(ui::Color(0.25f, 0.5f, 0.75f, 1.0f));
  recorder.setLineWidth(3);
  recorder.fillRect(1, 2, 3, 4);

  DeferredGraphics target;
  recorder.replay(target);
  // Replay truncates each field separately: 10.7 → 10, 5.2 → 5, 20.9 → 20 and 8.5 → 8, so the
  // width is not taken from the right edge at 31.6.
  EXPECT_EQ(target.getClipBounds(), ui::Rectangle(10, 5, 20, 8));
  ui::Rectangle const exact = recorder.getClipBounds();
  EXPECT_NEAR(exact.x, 10.7, 1e-9);
  EXPECT_NEAR(exact.y, 5.2, 1e-9);
  EXPECT_NEAR(exact.width, 20.9, 1e-9);
  EXPECT_NEAR(exact.height, 8.5, 1e-9);
  EXPECT_EQ(target.getTransform(), recorder.getTransform());
  EXPECT_TRUE(target.isClipEnabled());
  EXPECT_EQ(target.getColor(), ui::Color(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_EQ(target.getLineWidth(), 3.0f);
  // Replaying into another DeferredGraphics records the same kinds of command again.
  EXPECT_EQ(kindsOf(target), kindsOf(recorder));
}

TEST(DeferredGraphicsTest, KeepsFontsAndImagesAliveUntilDestroyed) {
  auto* recorder = new DeferredGraphics();
  auto* image = new ui::BufferedImage(4, 4);
  recorder->drawImage(image, 0, 0);
  recorder->drawImage(image, 1, 1, 2, 2);
  EXPECT_EQ(image->getRefCount(), 2);
  util::release(image);

  auto* font = new ui::Font("Serif", ui::FONT_STYLE_PLAIN, 12);
  auto* twin = new ui::Font("Serif", ui::FONT_STYLE_PLAIN, 12);
  recorder->setFont(font);
  recorder->setFont(font);
  recorder->setFont(twin);
  // The repeated setFont(font) is filtered, so the commands are two image draws and two font
  // changes; twin is a separate object and is recorded even though its values are equal.
  EXPECT_EQ(recorder->getCommandCount(), 4u);
  EXPECT_EQ(font->getRefCount(), 2);
  EXPECT_EQ(twin->getRefCount(), 2);

  // The image is only held by the recorder now; replaying hands it on intact.
  DeferredGraphics target;
  // The target records its own image draws and font changes, so it takes its own references.
  recorder->replay(target);
  EXPECT_EQ(image->getRefCount(), 2);
  EXPECT_EQ(image->getWidth(), 4);
  // The last font set wins, and the equal-valued twin is not merged with font.
  EXPECT_EQ(target.getFont(), twin);
  delete recorder;
  // font is no longer current in the target, but its recorded command keeps a reference.
  EXPECT_EQ(font->getRefCount(), 2);  // the target keeps its own
  EXPECT_EQ(twin->getRefCount(), 2);
  util::release(font);
  util::release(twin);
}

TEST(DeferredGraphicsTest, ImageIconsPaintTheirImage) {
  auto* image = new ui::BufferedImage(7, 5);
  auto* icon = new ui::ImageIcon(image);
  // The icon keeps the image alive after the test's release, and takes its size from it.
  util::release(image);
  EXPECT_EQ(icon->getWidth(), 7);
  EXPECT_EQ(icon->getHeight(), 5);
  DeferredGraphics g;
  icon->paint(g, 3, 4);
  util::release(icon);
  EXPECT_EQ(kindsOf(g), std::vector<DeferredGraphics::CommandKind>{DeferredGraphics::COMMAND_DRAW_IMAGE});
  // Once the icon is gone, the only remaining reference is held by g's recorded draw.
  EXPECT_EQ(image->getRefCount(), 1);
}

TEST(DeferredGraphicsTest, PaintQueriesSeeTheLatestClone) {
  DeferredGraphics g;
  ui::Gradient const gradient(0, 0, ui::Color(1.0f, 0.0f, 0.0f), 0, 10, ui::Color(0.0f, 0.0f, 1.0f));
  g.setPaintPattern(gradient);
  // The pattern is cloned on the way in, so later queries never point at the caller's object.
  EXPECT_NE(g.getPaintPattern(), &gradient);
  EXPECT_EQ(g.getColor(), ui::Color(1.0f, 0.0f, 0.0f));
  // Halfway along a red-to-blue gradient from (0, 0) to (0, 10), (0, 5) mixes them equally.
  EXPECT_EQ(g.getPaintPattern()->getColor(0, 5), ui::Color(0.5f, 0.0f, 0.5f));
}

}  // namespace
