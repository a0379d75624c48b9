#include <gtest/gtest.h>

#include <functional>
#include <mutex>

#include "tests/support/RealtimeGuard.h"
#include "tests/ui/support/OffscreenGl.h"
#include "tests/ui/support/Scenes.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/DeferredGraphics.h"

namespace {

using test::Frame;
using test::OffscreenGl;

struct SceneCase {
  char const* name;
  void (*paint)(ui::Graphics&, test::SceneAssets&);
  float scale;
};

class ReplayTest : public testing::TestWithParam<SceneCase> {};

// A recording replayed into a fresh renderer must give the very pixels that drawing directly
// gives: the same calls, the same state filtering, the same text metrics.
TEST_P(ReplayTest, ReplayDrawsTheSamePixelsAsDirectDrawing) {
  SceneCase const& c = GetParam();
  int const size = static_cast<int>(128 * c.scale);
  test::SceneAssets assets;

  OffscreenGl direct(size, size, c.scale);
  ASSERT_TRUE(direct.ready());
  direct.begin();
  c.paint(direct.graphics(), assets);
  Frame const expected = direct.finish();

  OffscreenGl replayed(size, size, c.scale);
  ASSERT_TRUE(replayed.ready());
  auto recorder = std::make_unique<ui::DeferredGraphics>();
  recorder->setReferenceGraphics(&replayed.graphics());
  test::applyRootState(*recorder, size, size, c.scale);
  c.paint(*recorder, assets);
  recorder->setReferenceGraphics(nullptr);
  replayed.beginFrame();
  recorder->replay(replayed.graphics());
  Frame const actual = replayed.finish();

  ASSERT_EQ(actual.rgba.size(), expected.rgba.size());
  int differing = 0;
  for (std::size_t i = 0; i < actual.rgba.size(); ++i) {
    differing += actual.rgba[i] != expected.rgba[i] ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
  // The scenes must have drawn something for the comparison to mean anything.
  EXPECT_LT(expected.countRgb(0, 0, size, size, {0, 0, 0, 0}), size * size / 2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReplayTest,
                         testing::Values(SceneCase{"Primitives", test::paintPrimitives, 1},
                                         SceneCase{"PrimitivesRetina", test::paintPrimitives, 2},
                                         SceneCase{"StateChanges", test::paintStateChanges, 1},
                                         SceneCase{"StateChangesRetina", test::paintStateChanges, 2},
                                         SceneCase{"Text", test::paintText, 1},
                                         SceneCase{"TextRetina", test::paintText, 2},
                                         SceneCase{"Images", test::paintImages, 1},
                                         SceneCase{"ImagesRetina", test::paintImages, 2}),
                         [](testing::TestParamInfo<SceneCase> const& info) { return info.param.name; });

TEST(ReplayTest, ImagesReleasedAfterRecordingAreStillDrawn) {
  OffscreenGl gl(16, 16);
  ASSERT_TRUE(gl.ready());
  ui::DeferredGraphics recorder;
  {
    auto* image = new ui::BufferedImage(4, 4);
    for (int i = 0; i < 16; ++i) {
      image->setPixel(i % 4, i / 4, 0xFF00FF00u);
    }
    recorder.drawImage(image, 2, 2);
    util::release(image);
  }
  gl.beginFrame();
  recorder.replay(gl.graphics());
  Frame const frame = gl.finish();
  EXPECT_EQ(frame.countRgb(2, 2, 4, 4, {0, 255, 0, 255}), 16);
}

// Once textures and glyph atlases exist, replaying a frame allocates nothing in the renderer.
// Mesa's llvmpipe allocates on its own when scissor, blend or matrix state changes, so the
// measured replay runs with no context current: every renderer code path runs as before,
// and the OpenGL calls go to the library's no-op dispatch.
TEST(ReplayTest, SteadyStateReplayDoesNotAllocate) {
  OffscreenGl gl(256, 256, 2);
  ASSERT_TRUE(gl.ready());
  test::SceneAssets assets;
  ui::DeferredGraphics recorder;
  recorder.setReferenceGraphics(&gl.graphics());
  test::applyRootState(recorder, 256, 256, 2);
  for (auto paint : {test::paintPrimitives, test::paintStateChanges, test::paintText, test::paintImages}) {
    paint(recorder, assets);
  }
  recorder.setReferenceGraphics(nullptr);
  gl.beginFrame();
  recorder.replay(gl.graphics());
  gl.finish();

  std::lock_guard lock(gl.context());
  test::resetRealtimeViolations();
  {
    test::RealtimeScope scope;
    gl.graphics().beginFrame();
    recorder.replay(gl.graphics());
    gl.graphics().endFrame();
  }
  EXPECT_EQ(test::realtimeViolations().allocations, 0);
}

}  // namespace
