// zuva editor as users run it: the built bundle loaded through the small host, its editor in an X
// window, a file streamed through the plug-in, and the window read back as a PNG. The momentary
// meter's bar must follow what was streamed.

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tests/meter/Signals.h"
#include "tests/tools/zuva/ZuvaRunner.h"

namespace test {
namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  const unsigned char* at(int x, int y) const {
    return rgb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  }
};

bool readPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

// The momentary meter's bar, 15 pixels wide, in the editor at its default 640 x 521 over the
// default scale of -59 to -5 LUFS, 206 pixels high from y = 74.
constexpr int kBarX = 287;
constexpr int kBarTop = 74;
constexpr int kBarHeight = 206;

int barY(double lufs) {
  return kBarTop + kBarHeight - static_cast<int>(kBarHeight * (lufs + 59.0) / 54.0);
}

bool lit(const unsigned char* pixel) {
  return pixel[0] + pixel[1] + pixel[2] > 240;
}

struct EditorCase {
  const char* name;
  double amplitude;  // of a 1 kHz sine on both channels
  bool barLitBelowMinus30;
};

class EditorScreenshot : public testing::TestWithParam<EditorCase> {};

TEST_P(EditorScreenshot, TheMomentaryMeterFollowsTheProgramme) {
  // Mesa keeps a little memory past the last GL connection of the process.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  const EditorCase& c = GetParam();
  ZuvaRunner zuva;
  const std::string file = zuva.write("programme.wav", sine(2, 48000.0, 1000.0, c.amplitude, 4.0), 2, 48000);
  const std::string shot = zuva.path("editor.png");
  const ZuvaRun run = zuva.run({"editor", file, "--screenshot", shot, "--at", "3"});
  ASSERT_EQ(run.status, 0) << run.errors;
  Picture picture;
  ASSERT_TRUE(readPng(shot, picture));
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 521);
  // A 1 kHz sine at -23 dBFS reads -23 LUFS: the bar reaches just below -23 and no higher.
  EXPECT_EQ(lit(picture.at(kBarX, barY(-35.0))), c.barLitBelowMinus30);
  EXPECT_EQ(lit(picture.at(kBarX, barY(-26.0))), c.barLitBelowMinus30);
  EXPECT_FALSE(lit(picture.at(kBarX, barY(-15.0))));
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorScreenshot,
                         testing::Values(EditorCase{"ToneAtMinus23", amplitudeOf(-23.0), true},
                                         EditorCase{"Silence", 0.0, false}),
                         [](const testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
