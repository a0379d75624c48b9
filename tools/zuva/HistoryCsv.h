#pragma once
// Every history point of every measured source, as comma-separated values:
//   file,time,momentary,short_term,integrated,variance,true_peak_1,true_peak_2
// Times in seconds, loudness in LUFS, variance in LU, true peaks in dBTP; silence reads "-inf" and
// the second true peak of a mono source is empty.

#include <fstream>
#include <memory>
#include <string>

#include "tools/zuva/Measurement.h"

namespace zuva {

class HistoryCsv {
 public:
  // Null, with the reason in `error`, when the file cannot be created.
  static std::unique_ptr<HistoryCsv> create(const std::string& path, std::string& error);

  void add(const Measurement& measurement);
  // False, with the reason in `error`, when something could not be written.
  bool close(std::string& error);

 private:
  explicit HistoryCsv(const std::string& path) : path_(path), out_(path) {}

  std::string path_;
  std::ofstream out_;
};

}  // namespace zuva
