#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "dsp/AppleFastFourierTransform.h"
#include "dsp/BasicFastFourierTransform.h"
#include "tests/dsp/TestSignals.h"

namespace {

using Spectrum = std::vector<std::complex<long double>>;

// The DFT by its definition, in long double, with the angle reduced exactly (jk mod n).
Spectrum referenceDft(const std::vector<double>& re, const std::vector<double>& im) {
  const std::size_t n = re.size();
  Spectrum out(n);
  for (std::size_t k = 0; k < n; ++k) {
    std::complex<long double> sum = 0;
    for (std::size_t j = 0; j < n; ++j) {
      const long double angle = -2.0L * std::numbers::pi_v<long double> * ((j * k) % n) / n;
      sum += std::complex<long double>(re[j], im[j]) * std::polar(1.0L, angle);
    }
    out[k] = sum;
  }
  return out;
}

// Rounding grows with the size (the twiddles are advanced by multiplication): 1e-12 per point is far
// below any real fault, which shows up at the size of the signal itself.
double tolerance(unsigned n) {
  return 1e-12 * n;
}

void expectSpectrum(const Spectrum& expected, const std::vector<double>& re, const std::vector<double>& im,
                    double tol) {
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(re[k], static_cast<double>(expected[k].real()), tol);
    EXPECT_NEAR(im[k], static_cast<double>(expected[k].imag()), tol);
  }
}

class FftSize : public ::testing::TestWithParam<unsigned> {};

TEST_P(FftSize, ComplexTransformIsTheDft) {
  const unsigned n = GetParam();
  std::vector<double> re = test::whiteNoise(n, 1, 1.0, 11);
  std::vector<double> im = test::whiteNoise(n, 1, 1.0, 12);
  const Spectrum expected = referenceDft(re, im);
  dsp::BasicFastFourierTransform<double> fft(n);
  ASSERT_TRUE(fft.transform(re.data(), im.data(), n));
  expectSpectrum(expected, re, im, tolerance(n));
}

TEST_P(FftSize, RealTransformIsTheWholeDft) {
  const unsigned n = GetParam();
  std::vector<double> re = test::whiteNoise(n, 1, 1.0, 13);
  std::vector<double> im(n, 7.0);  // scratch on entry
  const Spectrum expected = referenceDft(re, std::vector<double>(n, 0.0));
  dsp::BasicFastFourierTransform<double> fft(4 * n);  // a transform built larger serves smaller sizes
  ASSERT_TRUE(fft.transformReal(re.data(), im.data(), n));
  expectSpectrum(expected, re, im, tolerance(n));
}

TEST_P(FftSize, AppleTransformsEqualThePortableOnes) {
  const unsigned n = GetParam();
  const std::vector<double> signal = test::whiteNoise(n, 1, 1.0, 14);
  dsp::BasicFastFourierTransform<double> basic(n);
  dsp::AppleFastFourierTransform<double> apple(n);
  for (const bool real : {false, true}) {
    SCOPED_TRACE(real ? "real" : "complex");
    std::vector<double> basicRe = signal, basicIm(signal.rbegin(), signal.rend());
    std::vector<double> appleRe = basicRe, appleIm = basicIm;
    if (real) {
      ASSERT_TRUE(basic.transformReal(basicRe.data(), basicIm.data(), n));
      ASSERT_TRUE(apple.transformReal(appleRe.data(), appleIm.data(), n));
    } else {
      ASSERT_TRUE(basic.transform(basicRe.data(), basicIm.data(), n));
      ASSERT_TRUE(apple.transform(appleRe.data(), appleIm.data(), n));
    }
    for (unsigned k = 0; k < n; ++k) {
      EXPECT_NEAR(appleRe[k], basicRe[k], tolerance(n)) << k;
      EXPECT_NEAR(appleIm[k], basicIm[k], tolerance(n)) << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftSize, ::testing::Values(1u, 2u, 4u, 8u, 16u, 256u, 1024u, 4096u));

struct ImpulseCase {
  const char* name;
  unsigned delay;
};

class RealImpulse : public ::testing::TestWithParam<ImpulseCase> {};

// An impulse at d has the spectrum e^(-2 pi i k d / n): all ones for d = 0, cos and -sin for d = 1.
TEST_P(RealImpulse, HasTheClosedFormSpectrum) {
  constexpr unsigned n = 8;
  std::vector<double> re(n, 0.0), im(n, 0.0);
  re[GetParam().delay] = 1.0;
  dsp::BasicFastFourierTransform<double> fft(n);
  ASSERT_TRUE(fft.transformReal(re.data(), im.data(), n));
  for (unsigned k = 0; k < n; ++k) {
    const double angle = 2.0 * std::numbers::pi * k * GetParam().delay / n;
    EXPECT_NEAR(re[k], std::cos(angle), 1e-15) << k;
    EXPECT_NEAR(im[k], -std::sin(angle), 1e-15) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Delays, RealImpulse,
                         ::testing::Values(ImpulseCase{"AtZero", 0}, ImpulseCase{"AtOne", 1},
                                           ImpulseCase{"AtThree", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FastFourierTransform, RefusesSizesItCannotDoAndLeavesTheDataAlone) {
  dsp::AppleFastFourierTransform<double> fft(64);
  EXPECT_EQ(fft.getMaxSize(), 64u);
  for (const unsigned n : {0u, 3u, 12u, 128u}) {
    SCOPED_TRACE(n);
    std::vector<double> re(128, 0.5), im(128, -0.5);
    EXPECT_FALSE(fft.transform(re.data(), im.data(), n));
    EXPECT_FALSE(fft.transformReal(re.data(), im.data(), n));
    EXPECT_EQ(re, std::vector<double>(128, 0.5));
    EXPECT_EQ(im, std::vector<double>(128, -0.5));
  }
}

TEST(FastFourierTransform, RoundsTheMaximumSizeUpToAPowerOfTwo) {
  EXPECT_EQ(dsp::BasicFastFourierTransform<double>(300).getMaxSize(), 512u);
  EXPECT_EQ(dsp::BasicFastFourierTransform<double>(0).getMaxSize(), 1u);
}

}  // namespace
