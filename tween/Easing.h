#pragma once
// Easing curves (Robert Penner's equations) that shape a tween's progress: each maps the
// elapsed fraction 0 … 1 to the fraction of the way from start to end value. Curves may
// leave 0 … 1 on the way (back, elastic).

namespace ui {

// Scripts see these as constants of the "ui" module. Values from EASING__count up select
// no curve.
enum Easing : int {
  EASING_BACK_IN = 0,
  EASING_BACK_IN_OUT,
  EASING_BACK_OUT,
  EASING_BOUNCE_IN,
  EASING_BOUNCE_IN_OUT,
  EASING_BOUNCE_OUT,
  EASING_CIRCLE_IN,
  EASING_CIRCLE_IN_OUT,
  EASING_CIRCLE_OUT,
  EASING_CUBIC_IN,
  EASING_CUBIC_IN_OUT,
  EASING_CUBIC_OUT,
  EASING_ELASTIC_IN,
  EASING_ELASTIC_IN_OUT,
  EASING_ELASTIC_OUT,
  EASING_EXPONENTIAL_IN,
  EASING_EXPONENTIAL_IN_OUT,
  EASING_EXPONENTIAL_OUT,
  EASING_LINEAR,
  EASING_NONE,
  EASING_QUAD_IN,
  EASING_QUAD_IN_OUT,
  EASING_QUAD_OUT,
  EASING__count
};

}  // namespace ui

namespace tween {

using EasingFunction = float (*)(float x);

// The curve for an easing value; null (no curve) from EASING__count up.
EasingFunction get_easing_function(ui::Easing easing);

}  // namespace tween
