#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dsp/AppleConvolver.h"
#include "dsp/BasicConvolver.h"
#include "dsp/FftConvolver.h"
#include "tests/dsp/Streaming.h"
#include "tests/dsp/TestSignals.h"

namespace {

enum class Kind { Basic, Apple, Fft };

std::unique_ptr<dsp::Convolver<double>> makeConvolver(Kind kind, const std::vector<double>& taps,
                                                      unsigned block) {
  const auto count = static_cast<unsigned>(taps.size());
  switch (kind) {
    case Kind::Basic:
      return std::make_unique<dsp::BasicConvolver<double>>(taps.data(), count, block);
    case Kind::Apple:
      return std::make_unique<dsp::AppleConvolver<double>>(taps.data(), count, block);
    case Kind::Fft:
      return std::make_unique<dsp::FftConvolver<double>>(taps.data(), count, block);
  }
  return nullptr;
}

// The full linear convolution of the whole stream, summed directly in long double.
std::vector<double> fullConvolution(const std::vector<double>& x, const std::vector<double>& h) {
  std::vector<double> y(x.size() + h.size() - 1);
  for (std::size_t j = 0; j < y.size(); ++j) {
    long double sum = 0;
    for (std::size_t k = 0; k < h.size(); ++k) {
      if (j >= k && j - k < x.size()) sum += static_cast<long double>(h[k]) * x[j - k];
    }
    y[j] = static_cast<double>(sum);
  }
  return y;
}

double largestMagnitude(const std::vector<double>& values) {
  double largest = 0.0;
  for (const double v : values) largest = std::max(largest, std::fabs(v));
  return largest;
}

constexpr std::size_t kStreamFrames = 12000;

struct StreamCase {
  Kind kind;
  unsigned taps;
  unsigned block;
  test::CallPattern calls;
};

std::string kindName(Kind kind) {
  return kind == Kind::Basic ? "Basic" : kind == Kind::Apple ? "Apple" : "Fft";
}

class ConvolverStream : public ::testing::TestWithParam<StreamCase> {};

// Whatever the calls' sizes, the streamed output is the convolution of the whole stream: the tail carries
// every block's spill into the next, also across calls, and blocks longer than the convolver's block size
// are cut inside convolve().
TEST_P(ConvolverStream, EqualsTheFullConvolutionOfTheStream) {
  const StreamCase& param = GetParam();
  const std::vector<double> taps = test::whiteNoise(param.taps, 1, 1.0, 21);
  const std::vector<double> x = test::whiteNoise(kStreamFrames, 1, 1.0, 22);
  const std::vector<double> expected = fullConvolution(x, taps);
  auto convolver = makeConvolver(param.kind, taps, param.block);
  std::vector<double> y(kStreamFrames);
  test::feedInCalls(kStreamFrames, param.calls.sizes, [&](std::size_t first, std::size_t count) {
    convolver->convolve(x.data() + first, y.data() + first, static_cast<unsigned>(count), 1, false);
  });
  // FFT rounding is relative to the block's energy; 1e-11 of the largest output is far below a real fault.
  const double tolerance = 1e-11 * largestMagnitude(expected);
  for (std::size_t i = 0; i < kStreamFrames; ++i) ASSERT_NEAR(y[i], expected[i], tolerance) << i;
}

std::vector<StreamCase> streamCases() {
  std::vector<StreamCase> cases;
  for (const Kind kind : {Kind::Basic, Kind::Apple, Kind::Fft}) {
    for (const unsigned taps : {1u, 5u, 33u, 257u}) {
      for (const auto& calls : test::callPatterns()) cases.push_back({kind, taps, 4096, calls});
    }
    cases.push_back({kind, 40, 64, test::callPatterns().back()});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConvolverStream, ::testing::ValuesIn(streamCases()), [](const auto& info) {
  return kindName(info.param.kind) + std::to_string(info.param.taps) + "TapsBlock" +
         std::to_string(info.param.block) + info.param.calls.name;
});

TEST(Convolver, FftAndDirectConvolutionAgree) {
  const std::vector<double> taps = test::whiteNoise(257, 1, 1.0, 23);
  const std::vector<double> x = test::pinkNoise(20000, 1, 1.0, 24);
  dsp::FftConvolver<double> fft(taps.data(), 257, 4096);
  dsp::AppleConvolver<double> direct(taps.data(), 257, 4096);
  std::vector<double> viaFft(x.size()), viaDirect(x.size());
  fft.convolve(x.data(), viaFft.data(), static_cast<unsigned>(x.size()), 1, false);
  direct.convolve(x.data(), viaDirect.data(), static_cast<unsigned>(x.size()), 1, false);
  const double tolerance = 1e-12 * largestMagnitude(viaDirect);
  for (std::size_t i = 0; i < x.size(); ++i) ASSERT_NEAR(viaFft[i], viaDirect[i], tolerance) << i;
}

TEST(Convolver, AppleConvolverEqualsThePortableOne) {
  for (const unsigned count : {3u, 5u, 32u}) {
    SCOPED_TRACE(count);
    const std::vector<double> taps = test::whiteNoise(count, 1, 1.0, 31);
    const std::vector<double> x = test::whiteNoise(9000, 1, 1.0, 32);
    dsp::AppleConvolver<double> apple(taps.data(), count, 4096);
    dsp::BasicConvolver<double> basic(taps.data(), count, 4096);
    std::vector<double> viaApple(x.size()), viaBasic(x.size());
    test::feedInCalls(x.size(), {5, 600, 4096}, [&](std::size_t first, std::size_t n) {
      apple.convolve(x.data() + first, viaApple.data() + first, static_cast<unsigned>(n), 1, false);
      basic.convolve(x.data() + first, viaBasic.data() + first, static_cast<unsigned>(n), 1, false);
    });
    for (std::size_t i = 0; i < x.size(); ++i) ASSERT_NEAR(viaApple[i], viaBasic[i], 1e-12) << i;
  }
}

TEST(Convolver, FiltersOneChannelOfAnInterleavedBufferInPlace) {
  const std::vector<double> taps = {0.5, -0.25, 0.125};
  const std::vector<double> left = test::whiteNoise(1000, 1, 1.0, 25);
  const std::vector<double> right = test::whiteNoise(1000, 1, 1.0, 26);
  std::vector<double> interleaved(2000);
  for (std::size_t i = 0; i < 1000; ++i) {
    interleaved[2 * i] = left[i];
    interleaved[2 * i + 1] = right[i];
  }
  dsp::AppleConvolver<double> convolver(taps.data(), 3, 4096);
  convolver.convolve(interleaved.data() + 1, interleaved.data() + 1, 1000, 2, false);
  const std::vector<double> expected = fullConvolution(right, taps);
  for (std::size_t i = 0; i < 1000; ++i) {
    ASSERT_EQ(interleaved[2 * i], left[i]) << i;
    ASSERT_NEAR(interleaved[2 * i + 1], expected[i], 1e-15) << i;
  }
}

TEST(Convolver, WrapMakesTheCallACircularConvolutionAndClearsTheTail) {
  const std::vector<double> taps = {1.0, 2.0, 3.0, 4.0, 5.0};
  const std::vector<double> x = test::whiteNoise(20, 1, 1.0, 27);
  for (const Kind kind : {Kind::Basic, Kind::Apple, Kind::Fft}) {
    SCOPED_TRACE(kindName(kind));
    auto convolver = makeConvolver(kind, taps, 4096);
    std::vector<double> y(10);
    convolver->convolve(x.data(), y.data(), 10, 1, true);
    for (unsigned j = 0; j < 10; ++j) {
      double expected = 0.0;
      for (unsigned k = 0; k < 5; ++k) expected += taps[k] * x[(j + 10 - k) % 10];
      EXPECT_NEAR(y[j], expected, 1e-12) << j;
    }
    // Nothing of the first call spills into the second.
    convolver->convolve(x.data() + 10, y.data(), 10, 1, false);
    const std::vector<double> fresh = fullConvolution(std::vector<double>(x.begin() + 10, x.end()), taps);
    for (unsigned j = 0; j < 10; ++j) EXPECT_NEAR(y[j], fresh[j], 1e-12) << j;
  }
}

TEST(Convolver, ResetForgetsTheTail) {
  const std::vector<double> taps = test::whiteNoise(40, 1, 1.0, 28);
  const std::vector<double> x = test::whiteNoise(300, 1, 1.0, 29);
  dsp::FftConvolver<double> convolver(taps.data(), 40, 4096);
  std::vector<double> first(300), second(300);
  convolver.convolve(x.data(), first.data(), 300, 1, false);
  convolver.reset();
  convolver.convolve(x.data(), second.data(), 300, 1, false);
  EXPECT_EQ(first, second);
}

TEST(Convolver, WithoutTapsCopies) {
  const std::vector<double> x = test::whiteNoise(50, 1, 1.0, 30);
  dsp::BasicConvolver<double> convolver(nullptr, 0, 4096);
  std::vector<double> y(50, 9.0);
  convolver.convolve(x.data(), y.data(), 50, 1, false);
  EXPECT_EQ(y, x);
}

}  // namespace
