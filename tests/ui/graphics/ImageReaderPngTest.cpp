/*
 * Tests the PNG reader against files built with libpng. Many colour types, bit depths, palettes
 * and interlacing must decode to RGB or RGBA images, and a write then read keeps colours within
 * one step. Readers are made only for readable PNG files. Oversized, falsely sized, truncated or
 * corrupted files must give null with a log line, or else an image of the declared size.
 * ImageFilesTest gives each test a fresh temporary directory, and writePng builds inputs from rows
 * already packed. Also covers @2x variant paths and loading a base image with its variant.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/ImageReaderPng.h"
#include "ui/graphics/ImageWriterPng.h"

namespace {

using ui::BufferedImage;
using ui::Color;

class ImageFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the six X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/zuva-png-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // Deletes the directory and everything the test wrote into it.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(char const* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

using Bytes = std::vector<unsigned char>;

// How writePng lays out a file: libpng colour type and bit depth, Adam7 or no interlacing, and
// optional PLTE and tRNS chunks.
struct PngLayout {
  int colorType;
  int bitDepth;
  bool interlaced;
  Bytes palette;  // RGB triples
  Bytes transparency;
};

// Writes rows that are already packed the way the layout stores them.
void writePng(std::string const& path, int width, int height, PngLayout const& layout,
              std::vector<Bytes> const& rows) {
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp back here, where setjmp then returns nonzero and the
  // assertion ends the helper.
  ASSERT_EQ(setjmp(png_jmpbuf(png)), 0);
  png_init_io(png, file);
  // As short as a file of these pixels can be, which the reader's size bound must allow.
  png_set_compression_level(png, Z_BEST_COMPRESSION);
  png_set_IHDR(png, info, width, height, layout.bitDepth, layout.colorType,
               layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  // Groups palette bytes into RGB triples; a trailing partial triple is dropped.
  for (std::size_t i = 0; i + 2 < layout.palette.size(); i += 3) {
    palette.push_back({layout.palette[i], layout.palette[i + 1], layout.palette[i + 2]});
  }
  if (!palette.empty()) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  if (!layout.transparency.empty()) {
    // One alpha per palette index in order; indices past the end of the table stay opaque.
    png_set_tRNS(png, info, layout.transparency.data(), static_cast<int>(layout.transparency.size()),
                 nullptr);
  }
  png_write_info(png, info);
  std::vector<png_bytep> pointers;
  for (Bytes const& row : rows) {
    pointers.push_back(const_cast<png_bytep>(row.data()));
  }
  // Each row must already hold width times the layout's bits per pixel, packed as the file stores
  // it.
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

Bytes readBytes(std::string const& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file; a missing file gives an empty vector.
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes only the first length bytes, which is how files get truncated.
void writeBytes(std::string const& path, Bytes const& bytes, std::size_t length) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<char const*>(bytes.data()), static_cast<std::streamsize>(length));
}

// Null when no reader is made for the path, otherwise whatever read returns, which can itself be
// null.
util::Ref<BufferedImage> readImage(std::string const& path) {
  std::unique_ptr<ui::ImageReader> reader = ui::ImageReader::createImageReader(path.c_str());
  return reader ? reader->read() : nullptr;
}

// Decodes the stored pixel through the image's own colour model into sRGBA.
Color colorAt(BufferedImage& image, int x, int y) {
  Color c;
  image.getColorModel()->decodeSrgba(image.getPixel(x, y), c);
  return c;
}

// Samples are kept as signed bytes: seven bits each.
void expectNear(Color const& actual, Color const& expected) {
  // One seven-bit step, 1/127, plus slack for float rounding.
  float const step = 1 / 127.f + 1e-6f;
  EXPECT_NEAR(actual.getRed(), expected.getRed(), step);
  EXPECT_NEAR(actual.getGreen(), expected.getGreen(), step);
  EXPECT_NEAR(actual.getBlue(), expected.getBlue(), step);
  EXPECT_NEAR(actual.getAlpha(), expected.getAlpha(), step);
}

struct LayoutCase {
  char const* name;
  PngLayout layout;
  std::vector<Bytes> rows;  // 4 x 2 pixels
  bool hasAlpha;
  std::vector<unsigned int> expected;  // 0xAARRGGBB, row by row
};

class PngLayoutTest : public ImageFilesTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(PngLayoutTest, DecodesToRgbOrRgba) {
  LayoutCase const& c = GetParam();
  std::string const file = path("layout.png");
  writePng(file, 4, 2, c.layout, c.rows);
  util::Ref<BufferedImage> const image = readImage(file);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 4);
  EXPECT_EQ(image->getHeight(), 2);
  EXPECT_EQ(image->getColorModel()->hasAlpha(), c.hasAlpha);
  // Pixels run row by row: x = i % 4 and y = i / 4, so i = 5 is (1, 1).
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    expectNear(colorAt(*image, i % 4, i / 4), Color(c.expected[i], true));
  }
}

// Rgb16 keeps the high byte of each sample, so 0x1234 becomes 0x12. Gray1 packs eight pixels per
// byte, high bit first, so 1010 reads white, black, white, black. Palette index 3 has no tRNS
// entry and stays opaque.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PngLayoutTest,
    testing::Values(
        LayoutCase{
            "Rgba8",
            {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}},
            {{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 255, 128, 0, 255},
             {1, 2, 3, 4, 200, 100, 50, 255, 255, 255, 255, 255, 0, 0, 0, 255}},
            true,
            {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFFFF8000, 0x04010203, 0xFFC86432, 0xFFFFFFFF, 0xFF000000}},
        LayoutCase{
            "Rgb16",
            {PNG_COLOR_TYPE_RGB, 16, false, {}, {}},
            {{0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00, 0, 0, 0,    0,    0, 0,
              0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0xFF, 0xFF, 0, 0},
             Bytes(24, 0xFF)},
            false,
            {0xFFFF8000, 0xFF000000, 0xFF12569A, 0xFF00FF00, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
        LayoutCase{
            "Gray1",
            {PNG_COLOR_TYPE_GRAY, 1, false, {}, {}},
            {{0b10100000}, {0b01110000}},
            false,
            {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
        LayoutCase{
            "GrayAlpha8",
            {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {}, {}},
            {{0, 255, 64, 128, 128, 64, 255, 0}, {10, 20, 30, 40, 50, 60, 70, 80}},
            true,
            {0xFF000000, 0x80404040, 0x40808080, 0x00FFFFFF, 0x140A0A0A, 0x281E1E1E, 0x3C323232, 0x50464646}},
        LayoutCase{
            "PaletteWithTransparency",
            {PNG_COLOR_TYPE_PALETTE, 2, false, {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9}, {0, 128}},
            {{0b00011011}, {0b11100100}},
            true,
            {0x00FF0000, 0x8000FF00, 0xFF0000FF, 0xFF090909, 0xFF090909, 0xFF0000FF, 0x8000FF00, 0x00FF0000}},
        LayoutCase{"InterlacedRgb8",
                   {PNG_COLOR_TYPE_RGB, 8, true, {}, {}},
                   {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120},
                    {130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240}},
                   false,
                   {0xFF0A141E, 0xFF28323C, 0xFF46505A, 0xFF646E78, 0xFF828C96, 0xFFA0AAB4, 0xFFBEC8D2,
                    0xFFDCE6F0}}),
    [](testing::TestParamInfo<LayoutCase> const& info) { return info.param.name; });

TEST_F(ImageFilesTest, WritingAndReadingRoundTrip) {
  // Fixed seed: the same random pixels on every run.
  std::mt19937 random(7);
  auto* original = new BufferedImage(37, 21);
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 37; ++x) {
      original->setPixel(x, y, static_cast<unsigned int>(random()));
    }
  }
  // Random 32-bit pixels, written then read back; every colour must come back within one seven-bit
  // step.
  ASSERT_TRUE(ui::ImageWriterPng::write(path("first.png").c_str(), *original));
  util::Ref<BufferedImage> const first = readImage(path("first.png"));
  ASSERT_NE(first, nullptr);
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 37; ++x) {
      expectNear(colorAt(*first, x, y), colorAt(*original, x, y));
    }
  }
  util::release(original);
}

TEST_F(ImageFilesTest, ReadersAreOnlyMadeForPngFiles) {
  // Captured down to debug level: refusing these paths must log nothing at all.
  test::LogCapture log(util::LOG_LEVEL_DEBUG4);
  writePng(path("real.png"), 4, 2, {PNG_COLOR_TYPE_RGB, 8, false, {}, {}}, {Bytes(12, 1), Bytes(12, 2)});
  std::filesystem::copy_file(path("real.png"), path("noextension"));
  std::filesystem::copy_file(path("real.png"), path("real.image"));
  writeBytes(path("text.png"), Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, 9);
  // Seven bytes, shorter than the eight-byte PNG signature.
  writeBytes(path("short.png"), readBytes(path("real.png")), 7);
  // The same PNG bytes are refused under a name with no extension but accepted as real.image.
  EXPECT_EQ(ui::ImageReader::createImageReader(path("noextension").c_str()), nullptr);
  EXPECT_EQ(ui::ImageReader::createImageReader(path("missing.png").c_str()), nullptr);
  EXPECT_EQ(ui::ImageReader::createImageReader(path("text.png").c_str()), nullptr);
  EXPECT_EQ(ui::ImageReader::createImageReader(path("short.png").c_str()), nullptr);
  EXPECT_EQ(ui::ImageReader::createImageReader(nullptr), nullptr);
  std::unique_ptr<ui::ImageReader> reader = ui::ImageReader::createImageReader(path("real.image").c_str());
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->getFileName(), path("real.image"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ImageFilesTest, OversizedImagesAreRefused) {
  test::LogCapture log;
  // One pixel wider than the reader allows.
  int const width = ui::ImageReaderPng::MAX_DIMENSION + 1;
  writePng(path("wide.png"), width, 1, {PNG_COLOR_TYPE_GRAY, 8, false, {}, {}}, {Bytes(width, 0)});
  EXPECT_EQ(readImage(path("wide.png")), nullptr);
  // Exactly one failure line for the file.
  EXPECT_EQ(log.count("ImageReaderPng: failed to read '" + path("wide.png") + "'"), 1);
}

// A header may declare up to MAX_DIMENSION squared pixels, but deflate packs at most 1032 bytes
// into one: a file shorter than that share of its pixels is refused before they are allocated.
TEST_F(ImageFilesTest, FilesTooShortForTheirDeclaredSizeAreRefused) {
  test::LogCapture log;
  writePng(path("small.png"), 4, 2, {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, {}, {}},
           {Bytes(16, 1), Bytes(16, 2)});
  Bytes bytes = readBytes(path("small.png"));
  // IHDR follows the signature: length, type, width, height, five bytes, CRC.
  ASSERT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 16), (Bytes{'I', 'H', 'D', 'R'}));
  // Width and height are overwritten, big-endian at bytes 16 to 23, with MAX_DIMENSION each.
  unsigned int const side = ui::ImageReaderPng::MAX_DIMENSION;
  for (int field = 0; field < 2; ++field) {
    for (int i = 0; i < 4; ++i) {
      // i = 0 takes the top byte, so the field is stored big-endian as PNG requires.
      bytes[16 + 4 * field + i] = static_cast<unsigned char>(side >> (24 - 8 * i));
    }
  }
  // The CRC covers the type and data, 17 bytes from offset 12, so the altered header still passes
  // its checksum and only the size check can refuse it.
  uLong const crc = crc32(crc32(0, nullptr, 0), &bytes[12], 17);
  for (int i = 0; i < 4; ++i) {
    // The CRC follows the 13 header data bytes, at offsets 29 to 32.
    bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  }
  writeBytes(path("huge.png"), bytes, bytes.size());
  EXPECT_EQ(readImage(path("huge.png")), nullptr);
  EXPECT_EQ(log.count("ImageReaderPng: failed to read '" + path("huge.png") +
                      "': file too short for the image size it declares."),
            1);
}

TEST_F(ImageFilesTest, FilesCompressedAsFarAsDeflateGoesAreRead) {
  // A 1024 square of zeros compresses to more than 900 times smaller, close to deflate's bound.
  int const side = 1024;
  writePng(path("zeros.png"), side, side, {PNG_COLOR_TYPE_GRAY, 8, false, {}, {}},
           std::vector<Bytes>(side, Bytes(side, 0)));
  // Near the bound: the pixels are more than 900 times the file's size.
  ASSERT_GT(side * side / std::filesystem::file_size(path("zeros.png")), 900u);
  util::Ref<BufferedImage> const image = readImage(path("zeros.png"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), side);
  EXPECT_EQ(image->getHeight(), side);
}

// Every truncation and many random corruptions of real files: the reader must answer with an
// image or null and a log line, never read out of bounds (the sanitizers watch).
TEST_F(ImageFilesTest, DamagedFilesGiveNullOrAnImageNeverAFault) {
  test::LogCapture log;
  std::vector<Bytes> rows;
  for (int y = 0; y < 24; ++y) {
    Bytes row;
    for (int x = 0; x < 24 * 4; ++x) {
      row.push_back(static_cast<unsigned char>(x * 7 + y * 13));
    }
    rows.push_back(row);
  }
  for (bool interlaced : {false, true}) {
    writePng(path("source.png"), 24, 24, {PNG_COLOR_TYPE_RGB_ALPHA, 8, interlaced, {}, {}}, rows);
    Bytes const source = readBytes(path("source.png"));
    std::string const damaged = path("damaged.png");

    // From just the eight-byte signature up to one byte short of the whole file.
    for (std::size_t length = 8; length < source.size(); ++length) {
      writeBytes(damaged, source, length);
      util::Ref<BufferedImage> const image = readImage(damaged);
      // IEND carries no pixels, so only its loss can go unnoticed.
      if (length < source.size() - 12) {
        EXPECT_EQ(image, nullptr) << "truncated to " << length;
      }
    }
    // At least one of the truncations was logged as a failed read.
    EXPECT_GT(log.count("ImageReaderPng: failed to read"), 0);

    // A separate fixed seed for each pass makes any failing trial repeatable.
    std::mt19937 random(interlaced ? 11 : 5);
    for (int trial = 0; trial < 1500; ++trial) {
      Bytes bytes = source;
      int const flips = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < flips; ++i) {
        // Damage starts after the signature; XOR with 1 to 255 always changes the byte.
        bytes[8 + random() % (bytes.size() - 8)] ^= static_cast<unsigned char>(1 + random() % 255);
      }
      writeBytes(damaged, bytes, bytes.size());
      if (util::Ref<BufferedImage> const image = readImage(damaged)) {
        // A damaged file that still decodes must keep the header's 24 by 24 size.
        EXPECT_EQ(image->getWidth() * image->getHeight(), 24 * 24);
      }
    }
  }
}

TEST(ImageReaderTest, VariantNameGoesBeforeTheLastDot) {
  struct Case {
    char const* path;
    char const* variant;
  };
  // "@2x" goes before the last dot anywhere in the path, even one in a directory name; with no dot
  // it is appended.
  for (Case const& c : {Case{"knob.png", "knob@2x.png"}, Case{"/a/b/meter.bg.png", "/a/b/meter.bg@2x.png"},
                        Case{"skin.v2/knob", "skin@2x.v2/knob"}, Case{"knob", "knob@2x"}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ui::ImageReader::getVariantPath(c.path), c.variant);
  }
}

TEST_F(ImageFilesTest, ResolutionVariantsComeFromTheAt2xFile) {
  // Captured at debug level: neither a missing @2x file nor a missing base may log anything.
  test::LogCapture log(util::LOG_LEVEL_DEBUG4);
  writePng(path("knob.png"), 2, 1, {PNG_COLOR_TYPE_RGB, 8, false, {}, {}}, {Bytes(6, 0)});
  writePng(path("knob@2x.png"), 4, 2, {PNG_COLOR_TYPE_RGB, 8, false, {}, {}}, {Bytes(12, 0), Bytes(12, 0)});
  writePng(path("solo.png"), 3, 3, {PNG_COLOR_TYPE_GRAY, 8, false, {}, {}}, {Bytes(3), Bytes(3), Bytes(3)});

  util::Ref<ui::BaseMultiResolutionImage> const knob =
      ui::ImageReader::readResolutionVariants(path("knob.png").c_str());
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->getWidth(), 2);
  // Base and @2x variant; asking for a 4 by 2 variant picks the 4-wide one.
  ASSERT_EQ(knob->getResolutionVariants().size(), 2u);
  EXPECT_EQ(knob->getResolutionVariant(4, 2)->getWidth(), 4);
  // The multi-resolution image holds the only reference to each variant.
  EXPECT_EQ(knob->getResolutionVariants()[0]->getRefCount(), 1);

  util::Ref<ui::BaseMultiResolutionImage> const solo =
      ui::ImageReader::readResolutionVariants(path("solo.png").c_str());
  ASSERT_NE(solo, nullptr);
  // Without an @2x file there is only the base image.
  EXPECT_EQ(solo->getResolutionVariants().size(), 1u);

  EXPECT_EQ(ui::ImageReader::readResolutionVariants(path("none.png").c_str()), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
