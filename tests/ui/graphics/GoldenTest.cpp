/*
 * Paints each named scene into a 128 by 128 offscreen GL target and compares the frame with the
 * stored golden image of the same name. Each scene function gets the target's graphics and a fresh
 * SceneAssets. Painting happens between begin and finish, and finish returns the frame that is
 * compared.
 */
#include <gtest/gtest.h>

#include "tests/ui/support/OffscreenGl.h"
#include "tests/ui/support/Scenes.h"

namespace {

struct GoldenCase {
  char const* name;
  void (*paint)(ui::Graphics&, test::SceneAssets&);
};

class GoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, MatchesTheGoldenImage) {
  test::OffscreenGl gl(128, 128);
  ASSERT_TRUE(gl.ready());
  test::SceneAssets assets;
  gl.begin();
  GetParam().paint(gl.graphics(), assets);
  test::expectMatchesGolden(GetParam().name, gl.finish());
}

INSTANTIATE_TEST_SUITE_P(Scenes, GoldenTest,
                         testing::Values(GoldenCase{"primitives", test::paintPrimitives},
                                         GoldenCase{"state-changes", test::paintStateChanges},
                                         GoldenCase{"text", test::paintText},
                                         GoldenCase{"images", test::paintImages}),
                         [](testing::TestParamInfo<GoldenCase> const& info) {
                           // gtest parameter names allow only letters, digits and underscores, so
                           // "state-changes" runs as "statechanges".
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
