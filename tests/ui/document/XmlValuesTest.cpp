/*
 * Table-driven checks of the value parsers used for XML attributes. parseXmlInteger and
 * parseXmlReal return a number with no failure signal. parseXmlBoolean, parseXmlColor and
 * parseXmlInsets return whether the text was readable and write into an out parameter. Each case
 * runs under SCOPED_TRACE with its input text. For the reporting parsers, the out value is preset
 * to a marker, so the tests show that a failed parse leaves it untouched.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ui/document/detail/XmlValues.h"

namespace {

using ui::detail::parseXmlBoolean;
using ui::detail::parseXmlColor;
using ui::detail::parseXmlInsets;
using ui::detail::parseXmlInteger;
using ui::detail::parseXmlReal;

// Leading spaces and one sign are read, then digits up to the first non-digit. "0x10" stops at the
// x and gives 0, and "- 5" has a space after the sign and gives 0. Text with no digits gives 0.
// Values beyond int range clamp to INT_MAX or INT_MIN.
TEST(XmlValuesTest, IntegersReadTheDecimalPrefix) {
  struct Case {
    char const* text;
    int expected;
  };
  std::vector<Case> const cases = {
      {"42", 42},
      {"  -17", -17},
      {"+8", 8},
      {"12px", 12},
      {"3.9", 3},
      {"px", 0},
      {"", 0},
      {"0x10", 0},
      {"- 5", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseXmlInteger(c.text), c.expected);
  }
}

// The decimal prefix includes an exponent only when digits follow it, so "2e" reads 2 and
// "-1.5e2x" reads -150. "inf", "nan", hex floats and the overflowing "1e999" all read as 0.
TEST(XmlValuesTest, RealsReadTheDecimalPrefix) {
  struct Case {
    char const* text;
    double expected;
  };
  std::vector<Case> const cases = {
      {"0.25", 0.25}, {" -1.5e2x", -150}, {".5", 0.5}, {"7.", 7},    {"2e", 2},    {"1e+1", 10}, {"abc", 0},
      {"", 0},        {"inf", 0},         {"nan", 0},  {"0x1p3", 0}, {"1e999", 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(parseXmlReal(c.text), c.expected);
  }
}

TEST(XmlValuesTest, BooleansAreExactlyTrueOrFalse) {
  struct Case {
    char const* text;
    bool readable;
    bool expected;
  };
  std::vector<Case> const cases = {
      {"true", true, true}, {"false", true, false}, {"TRUE", false, false},
      {"1", false, false},  {"", false, false},     {" true", false, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    // Presetting the value to the opposite of the expected result means a successful parse must
    // visibly write it, and a failed one must leave the marker.
    bool value = !c.expected;
    bool const unreadMarker = value;
    EXPECT_EQ(parseXmlBoolean(c.text, value), c.readable);
    EXPECT_EQ(value, c.readable ? c.expected : unreadMarker);
  }
}

TEST(XmlValuesTest, ColoursTakeThreeFourSixOrEightHexDigits) {
  struct Case {
    char const* text;
    bool readable;
    ui::Color expected;
  };
  // One digit counts in fifteenths, two digits in 255ths.
  std::vector<Case> const cases = {
      {"#fff", true, ui::Color(1.0f, 1.0f, 1.0f, 1.0f)},
      {"#F00", true, ui::Color(1.0f, 0.0f, 0.0f, 1.0f)},
      {"#0f08", true, ui::Color(0.0f, 1.0f, 0.0f, 8.0f / 15)},
      {"#336699", true, ui::Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f)},
      {"#ff000080", true, ui::Color(1.0f, 0.0f, 0.0f, 128.0f / 255)},
      {"#AbCdEf", true, ui::Color(0xab / 255.0f, 0xcd / 255.0f, 0xef / 255.0f, 1.0f)},
      {"red", false, ui::Color()},
      {"#12345", false, ui::Color()},
      {"#12", false, ui::Color()},
      {"fff", false, ui::Color()},
      {"#ggg", false, ui::Color()},
      {"#", false, ui::Color()},
      {"", false, ui::Color()},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    // Grey at half alpha marks the untouched state, which no readable case in the table produces.
    ui::Color value(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(parseXmlColor(c.text, value), c.readable);
    ui::Color const expected = c.readable ? c.expected : ui::Color(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value.getRed(), expected.getRed());
    EXPECT_FLOAT_EQ(value.getGreen(), expected.getGreen());
    EXPECT_FLOAT_EQ(value.getBlue(), expected.getBlue());
    EXPECT_FLOAT_EQ(value.getAlpha(), expected.getAlpha());
  }
}

// One integer sets all four sides, and four comma-separated integers fill the sides in order. Two,
// three or five parts fail and leave the value unchanged. Each part is read like parseXmlInteger,
// so spaces are accepted and "x" gives 0. Empty text counts as a single part and sets zeros.
TEST(XmlValuesTest, InsetsTakeOneOrFourIntegers) {
  struct Case {
    char const* text;
    bool readable;
    ui::Insets expected;
  };
  ui::Insets const unchanged(9, 9, 9, 9);
  std::vector<Case> const cases = {
      {"4", true, ui::Insets(4, 4, 4, 4)},
      {"1,2,3,4", true, ui::Insets(1, 2, 3, 4)},
      {" 1, -2 ,3,x", true, ui::Insets(1, -2, 3, 0)},
      {"1,2", false, unchanged},
      {"1,2,3", false, unchanged},
      {"1,2,3,4,5", false, unchanged},
      {"", true, ui::Insets(0, 0, 0, 0)},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.text);
    ui::Insets value = unchanged;
    EXPECT_EQ(parseXmlInsets(c.text, value), c.readable);
    EXPECT_EQ(value, c.expected);
  }
}

}  // namespace
