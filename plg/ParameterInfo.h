#pragma once
// Description of one plug-in parameter: its name, kind and plain-value range.

namespace plg {

enum PARAMETER_TYPE : int {
  PARAMETER_TYPE_BOOLEAN = 0,
  PARAMETER_TYPE_GENERIC = 1,
  PARAMETER_TYPE_INDEXED = 2,
  PARAMETER_TYPE__count = 3
};

struct ParameterInfo {
  static constexpr unsigned MAX_NAME_LENGTH = 256;

  char name[MAX_NAME_LENGTH + 1] = "";
  PARAMETER_TYPE type = PARAMETER_TYPE_GENERIC;
  double defaultValue = 0.0;
  double minValue = 0.0;
  double maxValue = 1.0;

  // Keeps at most MAX_NAME_LENGTH characters; null gives the empty name.
  void setName(const char* s);
};

}  // namespace plg
