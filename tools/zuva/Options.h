#pragma once
// zuva's command line: "zuva measure [options] [FILE...]".

#include <optional>
#include <string>
#include <vector>

#include "tools/zuva/Measurer.h"

namespace zuva {

struct Options {
  bool help = false;
  bool json = false;
  std::string historyPath;  // empty: no CSV
  unsigned jobs = 1;        // files measured at once; the number of cores unless given
  MeasureSettings settings;
  std::vector<std::string> files;  // empty: the embedded default
};

// The options, or nothing with the reason in `error`.
std::optional<Options> parse_options(const std::vector<std::string>& arguments, std::string& error);

// One per core, at least one.
unsigned default_jobs();

// What --help prints.
std::string usage();

}  // namespace zuva
