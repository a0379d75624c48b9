#pragma once
// How the scatter plot writes axis values: clock time read as seconds ("HH:MM:SS", with or
// without milliseconds) or a whole number.
//
// Known limits: hours and minutes are limited to 99, so times from 100 hours on read 99 hours;
// NaN, which no label should ever carry, is written "--".
//
// Thread contract: any thread; no shared state.

#include "util/CString.h"

namespace tamso {

enum LabelFormat : int {
  LABEL_FORMAT_HH_MM_SS = 0,
  LABEL_FORMAT_HH_MM_SS_000 = 1,
  LABEL_FORMAT_INT = 2,
  LABEL_FORMAT__count = 3,
};

// LABEL_FORMAT_INT rounds halves away from zero (values beyond the range of a long are
// limited to it); any format outside the enumeration writes HH:MM:SS.
util::CString formatLabel(LabelFormat format, double value);

}  // namespace tamso
