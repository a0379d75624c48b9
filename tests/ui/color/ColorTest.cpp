#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "ui/color/Color.h"
#include "ui/graphics/ComponentRgbColorModel.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/LinearRgbColorSpace.h"
#include "ui/graphics/PackedRgbColorModel.h"
#include "ui/graphics/Raster.h"

namespace {

using ui::Color;

void expectColor(Color const& actual, float r, float g, float b, float a, float tolerance = 1e-6f) {
  EXPECT_NEAR(actual.getRed(), r, tolerance);
  EXPECT_NEAR(actual.getGreen(), g, tolerance);
  EXPECT_NEAR(actual.getBlue(), b, tolerance);
  EXPECT_NEAR(actual.getAlpha(), a, tolerance);
}

TEST(ColorTest, Constructors) {
  expectColor(Color(), 1, 1, 1, 1);
  expectColor(Color(0.25f), 0.25f, 1, 1, 1);
  expectColor(Color(0.25f, 0.5f, 0.75f), 0.25f, 0.5f, 0.75f, 1);
  expectColor(Color(0xFF102030, false), 0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f, 1);
  expectColor(Color(0xFF102030, true), 0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f, 1);
  expectColor(Color(0x80102030, true), 0x10 / 255.f, 0x20 / 255.f, 0x30 / 255.f, 128 / 255.f);
  expectColor(Color(255, 128, 0, 51), 1, 128 / 255.f, 0, 0.2f);
}

TEST(ColorTest, BrighterAndDarkerDoNotClamp) {
  expectColor(Color(0.95f, 0.5f, 0.0f, 0.5f).brighter(), 1.05f, 0.6f, 0.1f, 0.5f);
  expectColor(Color(0.05f, 0.5f, 1.0f, 0.5f).darker(), -0.05f, 0.4f, 0.9f, 0.5f);
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_FALSE(Color(0.1f, 0.2f, 0.3f, 0.4f) == Color(0.1f, 0.2f, 0.3f, 0.41f));
  std::unique_ptr<ui::PaintPattern> copy(Color(0.5f).clone());
  EXPECT_EQ(copy->getColor(123, -4), Color(0.5f));
}

TEST(GradientTest, LinearAlongTheAxisAndConstantBeyondItsEnds) {
  ui::Gradient const g(0, 0, Color(1.0f, 0.0f, 0.0f), 10, 0, Color(0.0f, 0.0f, 1.0f));
  expectColor(g.getColor(5, 0), 0.5f, 0, 0.5f, 1);
  expectColor(g.getColor(5, 100), 0.5f, 0, 0.5f, 1);
  expectColor(g.getColor(20, 0), 0, 0, 1, 1);
  expectColor(g.getColor(-3, 0), 1, 0, 0, 1);

  ui::Gradient const degenerate(0, 0, Color(1.0f, 0.0f, 0.0f), 0, 0, Color(0.0f, 1.0f, 0.0f, 0.5f));
  expectColor(degenerate.getColor(7, -7), 0, 1, 0, 0.5f);

  std::unique_ptr<ui::Gradient> copy(g.clone());
  EXPECT_EQ(copy->getPoint2(), ui::Point(10, 0));
  expectColor(copy->getColor(2.5, 0), 0.75f, 0, 0.25f, 1);
}

TEST(ColorSpaceTest, InstancesAndNames) {
  for (ui::ColorSpaceType type : {ui::COLOR_SPACE_TYPE_PYCC, ui::COLOR_SPACE_TYPE_SRGB}) {
    EXPECT_EQ(ui::ColorSpace::create(type), nullptr);
  }
  util::Ref<ui::ColorSpace> const space = ui::ColorSpace::create(ui::COLOR_SPACE_TYPE_GRAY);
  ASSERT_NE(dynamic_cast<ui::LinearRgbColorSpace*>(space.get()), nullptr);
  EXPECT_EQ(space->getGroup(), ui::COLOR_SPACE_GROUP_RGB);
  EXPECT_EQ(space->getComponentCount(), 3);
  EXPECT_STREQ(space->getName(0), "R");
  EXPECT_STREQ(space->getName(2), "B");
  EXPECT_STREQ(space->getName(3), "R");
  float xyz[3] = {7, 8, 9};
  float const rgb[3] = {0.1f, 0.2f, 0.3f};
  space->convertFromCiexyz(rgb, xyz);
  EXPECT_EQ(xyz[0], 7);
}

struct StorageCase {
  char const* name;
  ui::ColorModelStorage storage;
  unsigned int bytes;
  float step;  // the smallest change a component can keep
};

class ComponentRgbColorModelTest : public testing::TestWithParam<StorageCase> {};

TEST_P(ComponentRgbColorModelTest, RoundTripsWithinOneStepAndClampsOutOfRange) {
  StorageCase const& c = GetParam();
  ui::ColorSpace* space = new ui::LinearRgbColorSpace();
  ui::ComponentRgbColorModel model(space, c.storage, true);
  util::release(space);
  EXPECT_EQ(model.getPixelSize(), 4 * c.bytes * 8);
  EXPECT_EQ(model.getComponentSize(0), c.bytes * 8);
  EXPECT_EQ(model.getColorComponentCount(), 3u);

  unsigned char pixel[16];
  model.encodeSrgba(Color(1.0f, 0.5f, 0.25f, 0.0f), pixel);
  Color decoded;
  model.decodeSrgba(pixel, decoded);
  expectColor(decoded, 1, 0.5f, 0.25f, 0, c.step);
  EXPECT_NEAR(model.getGreen(pixel), 0.5f, c.step);
  EXPECT_EQ(model.getAlpha(pixel), decoded.getAlpha());

  if (c.storage == ui::COLOR_MODEL_STORAGE_FLOAT) {
    return;
  }
  // Out of range stays at the nearest value the element holds instead of wrapping.
  model.encodeSrgba(Color(1.5f, -0.5f, std::numeric_limits<float>::quiet_NaN(), 1.0f), pixel);
  model.decodeSrgba(pixel, decoded);
  EXPECT_GE(decoded.getRed(), 1 - c.step);
  EXPECT_LE(decoded.getGreen(), 0.0f);
  EXPECT_EQ(decoded.getBlue(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Storages, ComponentRgbColorModelTest,
    testing::Values(StorageCase{"Byte", ui::COLOR_MODEL_STORAGE_BYTE, 1, 1 / 127.f},
                    StorageCase{"Short", ui::COLOR_MODEL_STORAGE_SHORT, 2, 1 / 32767.f},
                    StorageCase{"Int", ui::COLOR_MODEL_STORAGE_INT, 4, 1e-6f},
                    StorageCase{"UnsignedByte", ui::COLOR_MODEL_STORAGE_UNSIGNED_BYTE, 1, 1 / 255.f},
                    StorageCase{"UnsignedShort", ui::COLOR_MODEL_STORAGE_UNSIGNED_SHORT, 2, 1 / 65535.f},
                    StorageCase{"UnsignedInt", ui::COLOR_MODEL_STORAGE_UNSIGNED_INT, 4, 1e-6f},
                    StorageCase{"Float", ui::COLOR_MODEL_STORAGE_FLOAT, 4, 0}),
    [](testing::TestParamInfo<StorageCase> const& info) { return info.param.name; });

TEST(ComponentRgbColorModelTest, SignedByteKeepsSevenBits) {
  ui::ColorSpace* space = new ui::LinearRgbColorSpace();
  ui::ComponentRgbColorModel model(space, ui::COLOR_MODEL_STORAGE_BYTE, false);
  util::release(space);
  unsigned char pixel[3];
  model.encodeSrgba(Color(255, 128, 0, 255), pixel);
  EXPECT_EQ(static_cast<signed char>(pixel[1]), 63);
  Color decoded;
  model.decodeSrgba(pixel, decoded);
  expectColor(decoded, 1.0f, 63 / 127.f, 0, 1);
}

TEST(PackedRgbColorModelTest, MasksShiftsAndScales) {
  util::Ref<ui::PackedRgbColorModel> const argb = ui::PackedRgbColorModel::createArgb(true);
  EXPECT_EQ(argb->getPixelSize(), 32u);
  EXPECT_EQ(argb->getComponentSize(3), 8u);
  std::uint32_t pixel = 0;
  argb->encodeSrgba(Color(0x80FF4000u, true), &pixel);
  EXPECT_EQ(pixel, 0x80FF4000u);
  EXPECT_NEAR(argb->getAlpha(&pixel), 128 / 255.f, 1e-6);
  EXPECT_NEAR(argb->getGreen(&pixel), 64 / 255.f, 1e-6);

  // 5-6-5 in an unsigned short, no alpha.
  ui::ColorSpace* space = new ui::LinearRgbColorSpace();
  ui::PackedRgbColorModel rgb565(space, ui::COLOR_MODEL_STORAGE_UNSIGNED_SHORT, 0xF800, 0x07E0, 0x001F, 0,
                                 false);
  util::release(space);
  EXPECT_EQ(rgb565.getPixelSize(), 16u);
  EXPECT_EQ(rgb565.getComponentSize(1), 6u);
  EXPECT_EQ(rgb565.getComponentCount(), 3u);
  std::uint16_t packed = 0;
  rgb565.encodeSrgba(Color(1.0f, 0.5f, 0.0f, 0.25f), &packed);
  EXPECT_EQ(packed, (31u << 11) | (31u << 5));
  EXPECT_EQ(rgb565.getAlpha(&packed), 1.0f);
  EXPECT_NEAR(rgb565.getRed(&packed), 1.0f, 1e-6);
}

TEST(RasterTest, AddressesByImageCoordinatesAndConvertsBetweenModels) {
  util::Ref<ui::PackedRgbColorModel> const argb = ui::PackedRgbColorModel::createArgb(true);
  ui::Raster raster(ui::Rectangle(10, 20, 3, 2), argb.get());
  EXPECT_EQ(raster.getMinX(), 10);
  EXPECT_EQ(raster.getHeight(), 2);
  EXPECT_EQ(raster.getPixel(9, 20), nullptr);
  EXPECT_EQ(raster.getPixel(13, 20), nullptr);
  EXPECT_EQ(raster.getPixel(12, 21) - raster.getPixel(10, 20), (1 * 3 + 2) * 4);
  EXPECT_EQ(raster.getPixelRow(21), raster.getPixel(10, 21));

  float const components[4] = {0, 1, 0, 1};
  raster.setPixel(11, 21, components);
  raster.setPixel(50, 50, components);

  ui::ColorSpace* space = new ui::LinearRgbColorSpace();
  ui::ColorModel* floats = new ui::ComponentRgbColorModel(space, ui::COLOR_MODEL_STORAGE_FLOAT, true);
  util::release(space);
  ui::Raster const converted(raster, floats);
  util::release(floats);
  Color c;
  converted.getColorModel()->decodeSrgba(converted.getPixel(11, 21), c);
  expectColor(c, 0, 1, 0, 1);
  converted.getColorModel()->decodeSrgba(converted.getPixel(10, 20), c);
  expectColor(c, 0, 0, 0, 0);

  ui::Raster const copy(raster);
  EXPECT_EQ(std::memcmp(copy.getPixel(10, 20), raster.getPixel(10, 20), 6 * 4), 0);
}

}  // namespace
