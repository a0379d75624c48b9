#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tween/Easing.h"

namespace {

// The curves written out again from their formulas, in double precision.
double back(double x) {
  return x * x * (2.70158 * x - 1.70158);
}
double bounce(double t) {
  const double d = 2.75, k = 7.5625;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) return k * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return k * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return k * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}
double circle(double x) {
  return 1 - std::sqrt(1 - x * x);
}
double cubic(double x) {
  return x * x * x;
}
double elastic(double x) {
  return -std::pow(2, 10 * (x - 1)) * std::sin(((x - 1) - 0.075) * 2 * std::numbers::pi / 0.3);
}
double exponential(double x) {
  return x == 0 ? 0 : std::pow(2, 10 * (x - 1));
}
double quad(double x) {
  return x * x;
}

using Curve = std::function<double(double)>;
Curve out(double (*f)(double)) {
  return [f](double x) { return 1 - f(1 - x); };
}
Curve inOut(double (*f)(double)) {
  return [f](double x) { return x < 0.5 ? f(2 * x) / 2 : 1 - f(2 - 2 * x) / 2; };
}

struct EasingCase {
  const char* name;
  ui::Easing easing;
  Curve reference;
};

class EasingCurves : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingCurves, MatchTheirFormulas) {
  tween::EasingFunction curve = tween::get_easing_function(GetParam().easing);
  ASSERT_NE(curve, nullptr);
  for (int i = 0; i <= 200; ++i) {
    const float x = static_cast<float>(i) / 200.0f;
    SCOPED_TRACE(x);
    // Float evaluation against double references: a few float epsilons of the values,
    // which reach about 1.1 in magnitude.
    EXPECT_NEAR(curve(x), GetParam().reference(x), 2e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, EasingCurves,
    ::testing::Values(EasingCase{"BackIn", ui::EASING_BACK_IN, back},
                      EasingCase{"BackInOut", ui::EASING_BACK_IN_OUT, inOut(back)},
                      EasingCase{"BackOut", ui::EASING_BACK_OUT, out(back)},
                      EasingCase{"BounceIn", ui::EASING_BOUNCE_IN, out(bounce)},
                      EasingCase{"BounceInOut", ui::EASING_BOUNCE_IN_OUT,
                                 [](double x) {
                                   return x < 0.5 ? (1 - bounce(1 - 2 * x)) / 2 : bounce(2 * x - 1) / 2 + 0.5;
                                 }},
                      EasingCase{"BounceOut", ui::EASING_BOUNCE_OUT, bounce},
                      EasingCase{"CircleIn", ui::EASING_CIRCLE_IN, circle},
                      EasingCase{"CircleInOut", ui::EASING_CIRCLE_IN_OUT, inOut(circle)},
                      EasingCase{"CircleOut", ui::EASING_CIRCLE_OUT,
                                 [](double x) { return std::sqrt(1 - (1 - x) * (1 - x)); }},
                      EasingCase{"CubicIn", ui::EASING_CUBIC_IN, cubic},
                      EasingCase{"CubicInOut", ui::EASING_CUBIC_IN_OUT, inOut(cubic)},
                      EasingCase{"CubicOut", ui::EASING_CUBIC_OUT, out(cubic)},
                      EasingCase{"ElasticIn", ui::EASING_ELASTIC_IN, elastic},
                      EasingCase{"ElasticInOut", ui::EASING_ELASTIC_IN_OUT, inOut(elastic)},
                      EasingCase{"ElasticOut", ui::EASING_ELASTIC_OUT, out(elastic)},
                      EasingCase{"ExponentialIn", ui::EASING_EXPONENTIAL_IN, exponential},
                      EasingCase{"ExponentialInOut", ui::EASING_EXPONENTIAL_IN_OUT, inOut(exponential)},
                      EasingCase{"ExponentialOut", ui::EASING_EXPONENTIAL_OUT, out(exponential)},
                      EasingCase{"Linear", ui::EASING_LINEAR, [](double x) { return x; }},
                      EasingCase{"None", ui::EASING_NONE, [](double) { return 0.0; }},
                      EasingCase{"QuadIn", ui::EASING_QUAD_IN, quad},
                      EasingCase{"QuadInOut", ui::EASING_QUAD_IN_OUT, inOut(quad)},
                      EasingCase{"QuadOut", ui::EASING_QUAD_OUT, out(quad)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, EveryValueHasItsCurveAndNoneBeyond) {
  for (int e = 0; e < ui::EASING__count; ++e) {
    EXPECT_NE(tween::get_easing_function(static_cast<ui::Easing>(e)), nullptr) << e;
  }
  EXPECT_EQ(ui::EASING__count, 23);
  EXPECT_EQ(tween::get_easing_function(ui::EASING__count), nullptr);
  EXPECT_EQ(tween::get_easing_function(static_cast<ui::Easing>(1000)), nullptr);
  EXPECT_EQ(tween::get_easing_function(static_cast<ui::Easing>(-1)), nullptr);
}

TEST(Easing, EndpointsAndShapes) {
  EXPECT_EQ(tween::get_easing_function(ui::EASING_EXPONENTIAL_IN)(0.0f), 0.0f);
  EXPECT_EQ(tween::get_easing_function(ui::EASING_EXPONENTIAL_OUT)(1.0f), 1.0f);

  auto backIn = tween::get_easing_function(ui::EASING_BACK_IN);
  float minimum = 0.0f;
  float where = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    float x = static_cast<float>(i) / 1000.0f;
    if (backIn(x) < minimum) {
      minimum = backIn(x);
      where = x;
    }
  }
  EXPECT_NEAR(minimum, -0.1, 0.001);
  EXPECT_NEAR(where, 0.42, 0.01);

  auto elasticOut = tween::get_easing_function(ui::EASING_ELASTIC_OUT);
  float maximum = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    maximum = std::max(maximum, elasticOut(static_cast<float>(i) / 1000.0f));
  }
  EXPECT_GT(maximum, 1.0f);
  // The formula (unlike Penner's code, which pins t = 1) settles within 2^-11 of 1.
  EXPECT_NEAR(elasticOut(1.0f), 1.0f, 0.0005);
}

}  // namespace
