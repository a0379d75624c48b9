/*
 * Stateless text parsers for attribute values: integers, reals, booleans, colours and insets. The
 * numeric readers always produce a number, falling back to 0. The boolean, colour and insets
 * readers write their out-parameter only on success and answer whether they did, which lets
 * XmlElement keep a default. parseXmlInsets reads each comma-separated piece with parseXmlInteger.
 */
#include "ui/document/detail/XmlValues.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ui::detail {

namespace {

// Answers -1 for any character that is not a hexadecimal digit, which parseXmlColor treats as a
// failed parse.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int parseXmlInteger(char const* text) {
  if (text == nullptr) {
    return 0;
  }
  // Saturating keeps a huge value from wrapping into an unrelated size or count.
  long long const value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX) {
    return INT_MAX;
  }
  if (value < INT_MIN) {
    return INT_MIN;
  }
  return static_cast<int>(value);
}

double parseXmlReal(char const* text) {
  if (text == nullptr) {
    return 0;
  }
  // Only the decimal prefix goes to strtod, which would otherwise also read "inf", "nan" and
  // hexadecimal numbers.
  char const* p = text;
  while (std::isspace(static_cast<unsigned char>(*p))) {
    ++p;
  }
  char const* const start = p;
  // Example: " -1.5e3x" reads "-1.5e3", giving -1500; "1.5e" stops before the "e", since no
  // exponent digit follows, and gives 1.5.
  if (*p == '+' || *p == '-') {
    ++p;
  }
  bool digits = false;
  while (isDigit(*p)) {
    ++p;
    digits = true;
  }
  if (*p == '.') {
    ++p;
    while (isDigit(*p)) {
      ++p;
      digits = true;
    }
  }
  // A lone sign or ".", and words such as "inf", have no digits and give 0.
  if (!digits) {
    return 0;
  }
  if (*p == 'e' || *p == 'E') {
    char const* exponent = p + 1;
    if (*exponent == '+' || *exponent == '-') {
      ++exponent;
    }
    if (isDigit(*exponent)) {
      p = exponent;
      while (isDigit(*p)) {
        ++p;
      }
    }
  }
  // Copying the prefix keeps strtod from reading past p; "1e999" overflows to infinity and so
  // gives 0.
  double const value = std::strtod(std::string(start, p).c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

bool parseXmlBoolean(char const* text, bool& value) {
  if (text == nullptr) {
    return false;
  }
  // The match is case-sensitive, so "True" fails and value keeps what it held.
  if (std::strcmp(text, "true") == 0) {
    value = true;
    return true;
  }
  if (std::strcmp(text, "false") == 0) {
    value = false;
    return true;
  }
  return false;
}

bool parseXmlColor(char const* text, Color& color) {
  if (text == nullptr || text[0] != '#') {
    return false;
  }
  // Trailing blanks count as characters, so "#fff " is rejected.
  std::size_t const count = std::strlen(text + 1);
  if (count != 3 && count != 4 && count != 6 && count != 8) {
    return false;
  }
  // Three or four digits give one digit per component, six or eight give two. For example, "#f80"
  // gives red 15/15 = 1, green 8/15 ≈ 0.53 and blue 0, and "#80ff0000" gives red 128/255 ≈ 0.50,
  // green 1, blue 0 and alpha 0.
  std::size_t const digitsPerComponent = count <= 4 ? 1 : 2;
  float const scale = digitsPerComponent == 1 ? 15.0f : 255.0f;
  float components[4] = {1, 1, 1, 1};
  for (std::size_t k = 0; k < count / digitsPerComponent; ++k) {
    int value = 0;
    for (std::size_t d = 0; d < digitsPerComponent; ++d) {
      int const digit = hexDigit(text[1 + k * digitsPerComponent + d]);
      if (digit < 0) {
        return false;
      }
      value = value * 16 + digit;
    }
    components[k] = static_cast<float>(value) / scale;
  }
  color = Color(components[0], components[1], components[2], components[3]);
  return true;
}

bool parseXmlInsets(char const* text, Insets& insets) {
  if (text == nullptr) {
    return false;
  }
  std::vector<int> values;
  char const* piece = text;
  for (;;) {
    // Each piece is read from its start up to the first non-digit, the comma included, so "1,,2,3"
    // gives 1, 0, 2, 3.
    values.push_back(parseXmlInteger(piece));
    char const* comma = std::strchr(piece, ',');
    if (comma == nullptr) {
      break;
    }
    piece = comma + 1;
  }
  if (values.size() == 1) {
    insets = Insets(values[0], values[0], values[0], values[0]);
    return true;
  }
  if (values.size() == 4) {
    insets = Insets(values[0], values[1], values[2], values[3]);
    return true;
  }
  // Two or three values, such as "1,2,3", are rejected and insets stays unchanged.
  return false;
}

}  // namespace ui::detail
