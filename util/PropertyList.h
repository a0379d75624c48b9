#pragma once
// Named lists of text values, ordered by name (byte-wise). Values are stored as text and
// converted on reading, so a property written as a number may be read as a string.

#include <map>
#include <string>
#include <vector>

namespace util {

using real = float;

class PropertyList {
 public:
  // An unknown name or an index past the name's values gives the default.
  // "true"/"false" in any case, otherwise a decimal integer that is true when not 0.
  bool getBool(const char* name, bool defaultValue = false, unsigned index = 0) const;
  int getInt(const char* name, int defaultValue = 0, unsigned index = 0) const;
  real getReal(const char* name, real defaultValue = 0.0f, unsigned index = 0) const;
  // Owned by the list; valid until the value is changed or the list destroyed.
  const char* getString(const char* name, const char* defaultValue = nullptr, unsigned index = 0) const;

  // An index equal to the value count appends, a smaller one replaces; a larger one is
  // refused with a warning. A missing name is created first.
  void setProperty(const char* name, real value, unsigned index = 0);
  void setBooleanProperty(const char* name, bool value, unsigned index = 0);
  void setIntProperty(const char* name, int value, unsigned index = 0);
  void setStringProperty(const char* name, const char* value, unsigned index = 0);

  // Write indexes 0 to count - 1.
  void setProperty(const char* name, const real* values, unsigned count);
  void setBooleanVectorProperty(const char* name, const bool* values, unsigned count);
  void setIntVectorProperty(const char* name, const int* values, unsigned count);
  void setStringVectorProperty(const char* name, const char* const* values, unsigned count);

 private:
  const std::string* find(const char* name, unsigned index) const;
  void store(const char* name, unsigned index, std::string text);

  std::map<std::string, std::vector<std::string>> properties_;
};

}  // namespace util
