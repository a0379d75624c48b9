/*
 * Checks two services of the windows toolkit. The first turns a screen's pixel count and its size
 * in millimetres into a dots-per-inch figure, and gives 72 when the size is zero. The second loads
 * an image file as a multi-resolution image that also picks up a same-named "@2x" file. The image
 * tests write solid white PNGs into a fresh temporary directory that is removed after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/ImageWriterPng.h"
#include "ui/toolkit/windows/DefaultToolkit.h"

namespace {

TEST(DefaultToolkitTest, ResolutionIsPixelsPerInchTruncated) {
  struct Case {
    int pixels;
    int millimetres;
    int dotsPerInch;
  };
  // The fraction is dropped: 2560 * 25.4 / 338 = 192.38, which is expected as 192.
  std::vector<Case> const cases = {
      {1280, 338, 96},                    // 1280 * 25.4 / 338 = 96.19
      {2560, 338, 192}, {1920, 508, 96},  // exactly 96
      {1000, 0, 72},                      // no physical size reported
      {0, 0, 72},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixels << " px / " << c.millimetres << " mm");
    EXPECT_EQ(ui::DefaultToolkit::getDotsPerInch(c.pixels, c.millimetres), c.dotsPerInch);
  }
}

class DefaultToolkitImageTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the X characters in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/zuva-toolkit-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string write(char const* name, int size) const {
    std::string const path = (dir_ / name).string();
    // Four bytes per pixel, each 255, so the image is opaque white.
    std::vector<unsigned char> const pixels(static_cast<std::size_t>(size * size * 4), 255);
    EXPECT_TRUE(ui::ImageWriterPng::writeRgba(path.c_str(), size, size, pixels.data()));
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(DefaultToolkitImageTest, ReadsTheImageWithItsDoubleResolutionVariant) {
  std::string const path = write("knob.png", 2);
  // knob.png gets a companion twice as wide; single.png gets none.
  write("knob@2x.png", 4);
  std::string const single = write("single.png", 3);
  ui::DefaultToolkit toolkit;

  util::Ref<ui::Image> const knob = toolkit.createImage(path.c_str());
  auto* variants = dynamic_cast<ui::BaseMultiResolutionImage*>(knob.get());
  ASSERT_NE(variants, nullptr);
  EXPECT_EQ(variants->getWidth(), 2);
  ASSERT_EQ(variants->getResolutionVariants().size(), 2u);
  // Variant 0 is the 2-pixel base file and variant 1 the 4-pixel @2x file.
  EXPECT_EQ(variants->getResolutionVariants()[1]->getWidth(), 4);

  util::Ref<ui::Image> const alone = toolkit.createImage(single.c_str());
  ASSERT_NE(dynamic_cast<ui::BaseMultiResolutionImage*>(alone.get()), nullptr);
  // A file without a companion still comes back as a multi-resolution image, with one variant.
  EXPECT_EQ(dynamic_cast<ui::BaseMultiResolutionImage*>(alone.get())->getResolutionVariants().size(), 1u);

  // A missing file and a null path both give a null handle.
  EXPECT_EQ(toolkit.createImage((dir_ / "missing.png").c_str()), nullptr);
  EXPECT_EQ(toolkit.createImage(nullptr), nullptr);
}

}  // namespace
