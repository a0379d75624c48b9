#include "dsp/InterpolationFilter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace dsp {

namespace {

// sin(pi x), exact at the integers (where sin(M_PI * n) would leave rounding noise), so that the design for
// s = 1 has exact zeros and its matrix is exactly the identity.
double sinPi(double x) {
  double r = std::remainder(x, 2.0);  // exact, in [-1, 1]
  if (std::fabs(r) > 0.5) r = std::copysign(1.0, r) - r;
  return std::sin(std::numbers::pi * r);
}

double sinc(double x) {
  return std::fabs(x) < 1e-10 ? 1.0 : sinPi(x) / (std::numbers::pi * x);
}

using Matrix = std::vector<std::vector<double>>;

// Gauss-Jordan elimination with partial pivoting; a singular matrix gives the zero matrix.
Matrix invert(Matrix a) {
  const std::size_t size = a.size();
  Matrix inverse(size, std::vector<double>(size, 0.0));
  for (std::size_t i = 0; i < size; ++i) inverse[i][i] = 1.0;
  for (std::size_t column = 0; column < size; ++column) {
    std::size_t pivot = column;
    for (std::size_t row = column + 1; row < size; ++row) {
      if (std::fabs(a[row][column]) > std::fabs(a[pivot][column])) pivot = row;
    }
    if (a[pivot][column] == 0.0) return Matrix(size, std::vector<double>(size, 0.0));
    std::swap(a[pivot], a[column]);
    std::swap(inverse[pivot], inverse[column]);
    const double scale = 1.0 / a[column][column];
    for (std::size_t k = 0; k < size; ++k) {
      a[column][k] *= scale;
      inverse[column][k] *= scale;
    }
    for (std::size_t row = 0; row < size; ++row) {
      const double factor = a[row][column];
      if (row == column || factor == 0.0) continue;
      for (std::size_t k = 0; k < size; ++k) {
        a[row][k] -= factor * a[column][k];
        inverse[row][k] -= factor * inverse[column][k];
      }
    }
  }
  return inverse;
}

}  // namespace

template <typename T, typename U>
InterpolationFilter<T, U>::InterpolationFilter(unsigned factor, unsigned halfLength, double bandwidth)
    : factor_(std::max(factor, 1u)), halfLength_(std::max(halfLength, 1u)), bandwidth_(bandwidth) {
  const std::vector<U> taps = design(factor_, halfLength_, bandwidth_);
  this->setTaps(taps.data(), static_cast<unsigned>(taps.size()));
}

template <typename T, typename U>
std::vector<U> InterpolationFilter<T, U>::design(unsigned factor, unsigned halfLength, double bandwidth) {
  const int phases = static_cast<int>(std::max(factor, 1u));
  const int half = static_cast<int>(std::max(halfLength, 1u));
  const int width = 2 * half;
  const double s = bandwidth;

  Matrix a(width, std::vector<double>(width));
  for (int j = 0; j < width; ++j) {
    for (int k = 0; k < width; ++k) a[j][k] = sinc(s * (k - j));
  }
  const Matrix b = invert(std::move(a));

  std::vector<U> taps(static_cast<std::size_t>(width) * phases + 1);
  for (int row = 0; row < width; ++row) {
    for (int phase = 0; phase < phases; ++phase) {
      const double offset = static_cast<double>(phase) / phases;
      double sum = 0.0;
      for (int k = 0; k < width; ++k) sum += b[row][k] * sinc(s * (offset + k - half));
      taps[static_cast<std::size_t>(row) * phases + phase] = static_cast<U>(sum);
    }
  }
  double last = 0.0;
  for (int k = 0; k < width; ++k) last += b[width - 1][k] * sinc(s * (k - half + 1));
  taps.back() = static_cast<U>(last);
  return taps;
}

template class InterpolationFilter<double, double>;

}  // namespace dsp
