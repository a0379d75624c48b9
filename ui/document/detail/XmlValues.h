#pragma once
// The value syntaxes of UI-document attributes, read from the attribute's text. Each
// reader answers whether the text held a value of its syntax; the caller keeps its default
// otherwise. None of them logs.
//
// Thread contract: any thread; no state.

#include "ui/color/Color.h"
#include "ui/core/Insets.h"

namespace ui::detail {

// Decimal from the start: leading blanks, an optional sign, the digits up to the first other
// character. No leading digits read as 0; values beyond int saturate.
int parseXmlInteger(char const* text);
// A decimal number from the start (fraction and exponent allowed); nothing readable, or a
// value beyond the range of double, gives 0.
double parseXmlReal(char const* text);
// Exactly "true" or "false".
bool parseXmlBoolean(char const* text, bool& value);
// "#" with 3, 4, 6 or 8 hexadecimal digits: red, green, blue and optionally alpha, one digit
// (of 15) or two digits (of 255) each; alpha is 1 when not given.
bool parseXmlColor(char const* text, Color& color);
// One integer for all four sides, or four separated by "," (top, left, bottom, right).
bool parseXmlInsets(char const* text, Insets& insets);

}  // namespace ui::detail
