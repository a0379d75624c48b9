#pragma once
// Reads property files: one property per line, a name (an ASCII letter, then letters,
// digits or "_") followed by its values, all separated by spaces or tabs. Blank lines are
// ignored; there is no comment syntax, and one bad name refuses the whole file.

#include "util/PropertyList.h"

namespace util {

class PropertyReader {
 public:
  // A new list owned by the caller, or null (with a warning) when there is no path, the
  // file cannot be read or it holds a bad name.
  static PropertyList* parse(const char* path);
};

}  // namespace util
