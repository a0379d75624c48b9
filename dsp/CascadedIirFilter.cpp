#include "dsp/CascadedIirFilter.h"

#include <vector>

namespace dsp {

namespace {

template <typename U>
std::vector<U> multiply(const std::vector<U>& left, const std::vector<U>& right) {
  std::vector<U> product(left.size() + right.size() - 1, U(0));
  for (std::size_t i = 0; i < left.size(); ++i) {
    for (std::size_t j = 0; j < right.size(); ++j) product[i + j] += left[i] * right[j];
  }
  return product;
}

}  // namespace

template <typename T, typename U>
CascadedIirFilter<T, U>::CascadedIirFilter(IirFilter<T, U>* const* filters, unsigned count) {
  cascade(filters, count);
}

template <typename T, typename U>
void CascadedIirFilter<T, U>::cascade(IirFilter<T, U>* const* filters, unsigned count) {
  std::vector<U> numerator{U(1)};
  std::vector<U> denominator{U(1)};
  for (unsigned i = 0; i < count; ++i) {
    numerator = multiply(numerator, filters[i]->getNumerator());
    denominator = multiply(denominator, filters[i]->getDenominator());
  }
  if (count > 0) this->sampleRate_ = filters[0]->getSampleRate();
  this->setCoefficients(numerator.data(), static_cast<unsigned>(numerator.size()), denominator.data(),
                        static_cast<unsigned>(denominator.size()));
}

template class CascadedIirFilter<double, double>;

}  // namespace dsp
