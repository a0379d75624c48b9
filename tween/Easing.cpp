#include "tween/Easing.h"

#include <cmath>
#include <numbers>

namespace tween {

namespace {

// The "in" curves; the others are built from them below.
float back(float x) {
  constexpr float overshoot = 1.70158f;
  return x * x * ((overshoot + 1.0f) * x - overshoot);
}

float bounce(float t) {
  constexpr float d = 2.75f;
  constexpr float k = 7.5625f;
  if (t < 1.0f / d) {
    return k * t * t;
  }
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

float circle(float x) {
  return 1.0f - std::sqrt(1.0f - x * x);
}

float cubic(float x) {
  return x * x * x;
}

// Power and sine in double precision, as the curve was defined.
float elastic(float x) {
  constexpr double period = 0.3;
  constexpr double phase = 0.075;
  const double shifted = static_cast<double>(x) - 1.0;
  return static_cast<float>(-std::pow(2.0, 10.0 * shifted) *
                            std::sin((shifted - phase) * 2.0 * std::numbers::pi / period));
}

float exponential(float x) {
  return x == 0.0f ? 0.0f : static_cast<float>(std::pow(2.0, 10.0 * (static_cast<double>(x) - 1.0)));
}

float quad(float x) {
  return x * x;
}

template <float (*In)(float)>
float out(float x) {
  return 1.0f - In(1.0f - x);
}

template <float (*In)(float)>
float inOut(float x) {
  return x < 0.5f ? In(2.0f * x) / 2.0f : 1.0f - In(2.0f - 2.0f * x) / 2.0f;
}

float bounceInOut(float x) {
  return x < 0.5f ? (1.0f - bounce(1.0f - 2.0f * x)) / 2.0f : bounce(2.0f * x - 1.0f) / 2.0f + 0.5f;
}

float linear(float x) {
  return x;
}

float none(float) {
  return 0.0f;
}

constexpr EasingFunction curves[ui::EASING__count] = {
    back,    inOut<back>,    out<back>,    out<bounce>, bounceInOut,        bounce,
    circle,  inOut<circle>,  out<circle>,  cubic,       inOut<cubic>,       out<cubic>,
    elastic, inOut<elastic>, out<elastic>, exponential, inOut<exponential>, out<exponential>,
    linear,  none,           quad,         inOut<quad>, out<quad>,
};

}  // namespace

EasingFunction get_easing_function(ui::Easing easing) {
  const auto index = static_cast<unsigned>(easing);
  return index < ui::EASING__count ? curves[index] : nullptr;
}

}  // namespace tween
