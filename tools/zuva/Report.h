#pragma once
// zuva's report on standard output: a block of text per source, or one JSON array of objects.
// Sources that could not be measured also go to standard error.

#include <ostream>

#include "tools/zuva/Measurement.h"

namespace zuva {

class Report {
 public:
  Report(std::ostream& out, std::ostream& errors, bool json) : out_(out), errors_(errors), json_(json) {}

  void add(const Measurement& measurement);
  // Closes the JSON array.
  void finish();

 private:
  void addText(const Measurement& measurement);
  void addJson(const Measurement& measurement);

  std::ostream& out_;
  std::ostream& errors_;
  bool json_;
  int count_ = 0;
};

// "-inf" for the meter's floor of silence and for missing readings; fixed decimals otherwise.
std::string format_level(double value, int decimals);

}  // namespace zuva
