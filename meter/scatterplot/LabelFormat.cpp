#include "meter/scatterplot/LabelFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tamso {

namespace {

// Limited in floating point first: converting a value outside int's range is undefined.
int limited(double value, int low, int high) {
  return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

// The largest double below 2^63, so the rounded value always fits a long.
constexpr double kLongLimit = 9.2233720368547748e18;
// Far beyond 99 hours, yet small enough that the hour arithmetic stays finite.
constexpr double kTimeLimit = 1e15;

}  // namespace

util::CString formatLabel(LabelFormat format, double value) {
  char text[32];
  if (std::isnan(value)) {
    return util::CString("--");
  }
  if (format == LABEL_FORMAT_INT) {
    long const rounded = std::lround(std::clamp(value, -kLongLimit, kLongLimit));
    std::snprintf(text, sizeof text, "%ld", rounded);
    return util::CString(text);
  }
  char const* sign = value < 0 ? "-" : "";
  double rest = std::min(std::fabs(value), kTimeLimit);
  double const hours = std::trunc(rest / 3600);
  rest -= hours * 3600;
  double const minutes = std::trunc(rest / 60);
  rest -= minutes * 60;
  double const seconds = std::trunc(rest);
  double const milliseconds = std::trunc((rest - seconds) * 1000);
  if (format == LABEL_FORMAT_HH_MM_SS_000) {
    std::snprintf(text, sizeof text, "%s%02d:%02d:%02d.%03d", sign, limited(hours, -99, 99),
                  limited(minutes, -99, 99), limited(seconds, 0, 99), limited(milliseconds, 0, 999));
  } else {
    std::snprintf(text, sizeof text, "%s%02d:%02d:%02d", sign, limited(hours, -99, 99),
                  limited(minutes, -99, 99), limited(seconds, 0, 99));
  }
  return util::CString(text);
}

}  // namespace tamso
