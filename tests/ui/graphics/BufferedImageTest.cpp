/*
 * Exercises BufferedImage's 16-pixel tiling, its tile listener protocol, copying through setData
 * and its image producer, and then how BaseMultiResolutionImage picks a variant. Two recorders
 * capture what an image reports: RecordingTileListener keeps each tileUpdate as a TileEvent in
 * call order, and RecordingConsumer keeps every ImageConsumer callback, including the geometry and
 * pixel pointer of each setPixels block. Images are made with new and given back with
 * util::release, never deleted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/support/LogCapture.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/LinearRgbColorSpace.h"
#include "ui/graphics/PackedRgbColorModel.h"

namespace {

using ui::BufferedImage;
using ui::Color;

// One tileUpdate call; the defaulted equality lets a whole sequence of events be compared with a
// single EXPECT_EQ.
struct TileEvent {
  int tileX, tileY;
  bool writable;
  bool operator==(TileEvent const&) const = default;
};

class RecordingTileListener : public ui::TileListener {
 public:
  // The image pointer is ignored, because each test listens to only one image.
  void tileUpdate(BufferedImage*, int tileX, int tileY, bool willBeWritable) override {
    events.push_back({tileX, tileY, willBeWritable});
  }
  std::vector<TileEvent> events;
};

// Geometry of one setPixels block; scanSize is the tile width times four, 64 for a 16-wide tile
// and 16 for a 4-wide one.
struct Block {
  int x, y, width, height, scanSize;
  bool operator==(Block const&) const = default;
};

class RecordingConsumer : public ui::ImageConsumer {
 public:
  void imageComplete(ui::ImageStatus) override { ++completions; }
  // Keeps the model's address so a test can check that the image passed its own model and not a
  // copy.
  void setColorModel(ui::ColorModel const& model) override { models.push_back(&model); }
  void setDimensions(int width, int height) override { dimensions.push_back({width, height}); }
  void setHints(ui::ImageHint hint) override { hints.push_back(hint); }
  void setPixels(int x, int y, int width, int height, ui::ColorModel const&, void const* pixels, int,
                 int scanSize) override {
    blocks.push_back({x, y, width, height, scanSize});
    // Keeps the pointer it was handed, so a test can tell whether blocks point into the image's
    // storage.
    firstPixels.push_back(pixels);
  }

  int completions = 0;
  std::vector<ui::ColorModel const*> models;
  std::vector<std::pair<int, int>> dimensions;
  std::vector<ui::ImageHint> hints;
  std::vector<Block> blocks;
  std::vector<void const*> firstPixels;
};

// 17 columns need two 16-wide tiles, and the second tile holds only column 16; tiles are read with
// image coordinates, not tile-local ones.
TEST(BufferedImageTest, TilesCoverTheImageInSixteenPixelBlocks) {
  auto* image = new BufferedImage(17, 16);
  EXPECT_EQ(image->getTileCountX(), 2);
  EXPECT_EQ(image->getTileCountY(), 1);
  EXPECT_EQ(image->getTile(1, 0)->getBounds(), ui::Rectangle(16, 0, 1, 16));
  EXPECT_EQ(image->getTile(2, 0), nullptr);
  EXPECT_TRUE(image->getColorModel()->hasAlpha());
  EXPECT_EQ(image->getPixel(16, 3), image->getTile(1, 0)->getPixel(16, 3));
  EXPECT_EQ(image->getPixel(17, 0), nullptr);
  util::release(image);

  // A negative size is clamped to zero, which leaves no tiles.
  auto* empty = new BufferedImage(0, -5);
  EXPECT_EQ(empty->getTileCountX(), 0);
  EXPECT_EQ(empty->getHeight(), 0);
  util::release(empty);

  // A null colour model selects an opaque default instead of the alpha one.
  auto* opaque = new BufferedImage(4, 4, static_cast<ui::ColorModel*>(nullptr));
  EXPECT_FALSE(opaque->getColorModel()->hasAlpha());
  util::release(opaque);
}

TEST(BufferedImageTest, ASizeNoMemoryCouldHoldGivesAnEmptyImageWithAWarning) {
  test::LogCapture log;
  // 16384 × 16384 is 268435456 pixels, so 16385 × 16384 exceeds the limit by one column; the
  // second size's product does not fit in 32 bits and must also end empty.
  for (auto const& [width, height] : {std::pair{16385, 16384}, std::pair{2147483647, 2147483647}}) {
    auto* image = new BufferedImage(width, height);
    EXPECT_EQ(image->getWidth(), 0);
    EXPECT_EQ(image->getHeight(), 0);
    EXPECT_EQ(image->getTileCountX(), 0);
    util::release(image);
  }
  // One warning per rejected image.
  EXPECT_EQ(log.count("is beyond the limit of 268435456; the image is empty."), 2);
}

TEST(BufferedImageTest, EachPixelWriteTakesAndReleasesItsTile) {
  auto* image = new BufferedImage(40, 20);
  RecordingTileListener listener;
  image->addTileListener(&listener);
  // Pixel (35, 17) lies in tile (35 / 16, 17 / 16) = (2, 1), which is taken as writable and
  // released around the single write.
  image->setPixel(35, 17, 0x80FF0000u);
  EXPECT_EQ(listener.events, (std::vector<TileEvent>{{2, 1, true}, {2, 1, false}}));
  EXPECT_FALSE(image->hasTileWriters());
  Color c;
  image->getColorModel()->decodeSrgba(image->getPixel(35, 17), c);
  EXPECT_EQ(c, Color(0x80FF0000u, true));

  listener.events.clear();
  // Both writes fall outside the 40-pixel width, so they are dropped before any tile is taken.
  image->setPixel(40, 0, 1.0f, 1.0f, 1.0f);
  image->setPixel(-1, 0, 1.0f, 1.0f, 1.0f);
  EXPECT_TRUE(listener.events.empty());
  image->removeTileListener(&listener);
  util::release(image);
}

TEST(BufferedImageTest, WritableTilesAreHeldOnce) {
  auto* image = new BufferedImage(32, 32);
  ui::Raster* tile = image->getWritableTile(1, 1);
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(image->isTileWritable(1, 1));
  EXPECT_TRUE(image->hasTileWriters());
  // While one caller holds a tile, a second request for the same tile gets null.
  EXPECT_EQ(image->getWritableTile(1, 1), nullptr);

  // Writing into a held tile goes through without announcing it again.
  RecordingTileListener listener;
  image->addTileListener(&listener);
  image->setPixel(20, 20, 0.0f, 1.0f, 0.0f);
  EXPECT_TRUE(listener.events.empty());
  EXPECT_TRUE(image->isTileWritable(1, 1));
  EXPECT_NEAR(image->getColorModel()->getGreen(image->getPixel(20, 20)), 1.0f, 1e-6);

  // Only the caller's release is announced; the write made while the tile was held added nothing.
  image->releaseWritableTile(1, 1);
  EXPECT_EQ(listener.events, (std::vector<TileEvent>{{1, 1, false}}));
  EXPECT_FALSE(image->hasTileWriters());
  // Releasing a tile that is not held does nothing and sends no event.
  image->releaseWritableTile(1, 1);
  EXPECT_EQ(listener.events.size(), 1u);
  image->removeTileListener(&listener);
  util::release(image);
}

TEST(BufferedImageTest, SetDataCopiesTheOverlapOnly) {
  util::Ref<ui::PackedRgbColorModel> const argb = ui::PackedRgbColorModel::createArgb(true);
  // Covers columns -2..1 and rows 5..7, so part of it lies outside any image placed at the origin.
  ui::Raster raster(ui::Rectangle(-2, 5, 4, 3), argb.get());
  float const red[4] = {1, 0, 0, 1};
  for (int y = 5; y < 8; ++y) {
    for (int x = -2; x < 2; ++x) {
      raster.setPixel(x, y, red);
    }
  }
  auto* image = new BufferedImage(8, 8);
  // setData adds the offsets to the raster's own coordinates: -2 + 7 = 5 and 5 - 4 = 1.
  image->setData(raster, 7, -4);  // lands on (5..8, 1..3), clipped at x = 8
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      bool const inside = x >= 5 && y >= 1 && y <= 3;
      EXPECT_EQ(image->getColorModel()->getRed(image->getPixel(x, y)), inside ? 1.0f : 0.0f)
          << x << ", " << y;
    }
  }
  util::release(image);
}

// Pixels in the image's own encoding are copied as they stand; any other encoding of the same
// colours goes through sRGBA. Both must leave the same words in the image.
TEST(BufferedImageTest, SetDataCopiesOrConvertsToTheSameWords) {
  util::Ref<ui::PackedRgbColorModel> const argb = ui::PackedRgbColorModel::createArgb(true);
  auto* space = new ui::LinearRgbColorSpace();
  // The masks put red in the low byte and alpha in the top byte, the reverse of ARGB, which forces
  // the conversion path.
  auto* abgr = new ui::PackedRgbColorModel(space, ui::COLOR_MODEL_STORAGE_UNSIGNED_INT, 0x000000FF, 0x0000FF00,
                                           0x00FF0000, 0xFF000000, true);
  util::release(space);
  ASSERT_TRUE(argb->isArgb());
  ASSERT_FALSE(abgr->isArgb());
  ui::Raster same(ui::Rectangle(-3, 2, 37, 21), argb.get());
  ui::Raster other(ui::Rectangle(-3, 2, 37, 21), abgr);
  util::release(abgr);
  // A fixed-seed linear congruential sequence, so every run fills the same words.
  std::uint32_t state = 12345;
  for (int y = 2; y < 23; ++y) {
    for (int x = -3; x < 34; ++x) {
      state = state * 1664525u + 1013904223u;
      std::uint32_t const r = state >> 24, g = (state >> 16) & 0xFF, b = (state >> 8) & 0xFF;
      // Alpha cycles through fully transparent, fully opaque and random along diagonals, so
      // conversion is checked at both extremes and in between.
      std::uint32_t const a = (x + y) % 5 == 0 ? 0 : (x + y) % 5 == 1 ? 0xFF : state & 0xFF;
      std::uint32_t const sameWord = a << 24 | r << 16 | g << 8 | b;
      // The same colour as sameWord, with the red and blue bytes swapped to match the abgr masks.
      std::uint32_t const otherWord = a << 24 | b << 16 | g << 8 | r;
      std::memcpy(same.getPixel(x, y), &sameWord, 4);
      std::memcpy(other.getPixel(x, y), &otherWord, 4);
    }
  }
  auto* copied = new BufferedImage(40, 30, ui::BUFFERED_IMAGE_TYPE_INT_RGBA);
  auto* converted = new BufferedImage(40, 30, ui::BUFFERED_IMAGE_TYPE_INT_RGBA);
  // Both land on columns 6..39 and rows 3..23, 34 × 21 = 714 pixels, with columns 40..42 clipped.
  copied->setData(same, 9, 1);
  converted->setData(other, 9, 1);
  int written = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      std::uint32_t a = 0;
      std::uint32_t b = 0;
      std::memcpy(&a, copied->getPixel(x, y), 4);
      std::memcpy(&b, converted->getPixel(x, y), 4);
      ASSERT_EQ(a, b) << x << ", " << y;
      written += a != 0;
    }
  }
  // Shows that the comparison covered written data and not two untouched images.
  EXPECT_GT(written, 500);
  util::release(copied);
  util::release(converted);
}

TEST(BufferedImageTest, SetDataAnnouncesEachTileItWritesOnce) {
  util::Ref<ui::PackedRgbColorModel> const argb = ui::PackedRgbColorModel::createArgb(true);
  ui::Raster raster(ui::Rectangle(0, 0, 20, 3), argb.get());
  float const green[4] = {0, 1, 0, 1};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 20; ++x) {
      raster.setPixel(x, y, green);
    }
  }
  auto* image = new BufferedImage(48, 32);
  RecordingTileListener listener;
  image->addTileListener(&listener);
  // Columns 10..29 of rows 14..16: tiles (0, 0), (1, 0), (0, 1) and (1, 1), sixty pixels.
  image->setData(raster, 10, 14);
  EXPECT_EQ(listener.events, (std::vector<TileEvent>{{0, 0, true},
                                                     {0, 0, false},
                                                     {1, 0, true},
                                                     {1, 0, false},
                                                     {0, 1, true},
                                                     {0, 1, false},
                                                     {1, 1, true},
                                                     {1, 1, false}}));
  EXPECT_FALSE(image->hasTileWriters());
  EXPECT_NEAR(image->getColorModel()->getGreen(image->getPixel(29, 16)), 1.0f, 1e-6);
  // Column 30 is one past the raster's right edge, 10 + 20.
  EXPECT_EQ(image->getColorModel()->getGreen(image->getPixel(30, 16)), 0.0f);

  // A tile a caller holds is written without being announced again.
  listener.events.clear();
  ASSERT_NE(image->getWritableTile(1, 1), nullptr);
  // Drops the event that getWritableTile itself sent, so only setData's events are left.
  listener.events.clear();
  // Columns 20..39 of rows 18..20: tile (1, 1) is held and written silently, and columns 32..39
  // need tile (2, 1).
  image->setData(raster, 20, 18);
  EXPECT_EQ(listener.events, (std::vector<TileEvent>{{2, 1, true}, {2, 1, false}}));
  EXPECT_TRUE(image->isTileWritable(1, 1));
  EXPECT_NEAR(image->getColorModel()->getGreen(image->getPixel(25, 19)), 1.0f, 1e-6);
  image->releaseWritableTile(1, 1);
  image->removeTileListener(&listener);
  util::release(image);
}

TEST(BufferedImageTest, ProducerSendsEveryTileToEveryConsumerWithoutCompleting) {
  // 20 × 17 gives four tiles, two of them only 4 wide or 1 high, as the expected blocks show.
  auto* image = new BufferedImage(20, 17);
  RecordingConsumer first;
  RecordingConsumer second;
  ui::ImageProducer* producer = image->getSource();
  producer->addConsumer(&first);
  // Adding the same consumer twice is ignored, which leaves two consumers.
  producer->addConsumer(&first);
  producer->addConsumer(&second);
  EXPECT_EQ(producer->getConsumerCount(), 2u);
  // Each consumer gets the model, the size and a single-pass hint once, then one block per tile in
  // row order.
  producer->produce();
  for (RecordingConsumer const* consumer : {&first, &second}) {
    EXPECT_EQ(consumer->models, std::vector<ui::ColorModel const*>{image->getColorModel()});
    EXPECT_EQ(consumer->dimensions, (std::vector<std::pair<int, int>>{{20, 17}}));
    EXPECT_EQ(consumer->hints, std::vector<ui::ImageHint>{ui::IMAGE_HINT_SINGLE_PASS});
    EXPECT_EQ(
        consumer->blocks,
        (std::vector<Block>{{0, 0, 16, 16, 64}, {16, 0, 4, 16, 16}, {0, 16, 16, 1, 64}, {16, 16, 4, 1, 16}}));
    // The last block points straight at the image's pixel (16, 16), its top-left corner.
    EXPECT_EQ(consumer->firstPixels[3], image->getPixel(16, 16));
    EXPECT_EQ(consumer->completions, 0);
  }
  producer->removeConsumer(&first);
  EXPECT_FALSE(producer->isConsumer(&first));
  // Removing a consumer moves the later ones down, so second becomes index 0.
  EXPECT_EQ(producer->getConsumer(0), &second);
  util::release(image);
}

TEST(BaseMultiResolutionImageTest, PicksTheFirstLargeEnoughVariantElseTheLast) {
  auto* base = new BufferedImage(100, 100);
  auto* doubled = new BufferedImage(200, 200);
  auto* image = new ui::BaseMultiResolutionImage({base, doubled});
  // base and doubled are still used below, after these releases, relying on image to hold them.
  util::release(base);
  util::release(doubled);
  // Size and source come from the first variant.
  EXPECT_EQ(image->getWidth(), 100);
  EXPECT_EQ(image->getSource(), base->getSource());
  EXPECT_EQ(image->getResolutionVariant(100, 100), base);
  EXPECT_EQ(image->getResolutionVariant(150, 150), doubled);
  EXPECT_EQ(image->getResolutionVariant(300, 300), doubled);
  // Both sides must fit: base is wide enough for 50 but only 100 high, short of 101.
  EXPECT_EQ(image->getResolutionVariant(50, 101), doubled);
  EXPECT_EQ(image->getResolutionVariants().size(), 2u);
  util::release(image);

  // With no variants, every query gives zero or null.
  auto* none = new ui::BaseMultiResolutionImage({});
  EXPECT_EQ(none->getWidth(), 0);
  EXPECT_EQ(none->getSource(), nullptr);
  EXPECT_EQ(none->getResolutionVariant(1, 1), nullptr);
  util::release(none);
}

}  // namespace
