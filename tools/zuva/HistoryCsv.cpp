#include "tools/zuva/HistoryCsv.h"

#include <cerrno>
#include <cstring>

#include "tools/zuva/Report.h"

namespace zuva {

namespace {

// Quoted when it holds a separator, a quote or a line break.
std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

}  // namespace

std::unique_ptr<HistoryCsv> HistoryCsv::create(const std::string& path, std::string& error) {
  std::unique_ptr<HistoryCsv> csv(new HistoryCsv(path));
  if (!csv->out_) {
    error = std::strerror(errno);
    return nullptr;
  }
  csv->out_ << "file,time,momentary,short_term,integrated,variance,true_peak_1,true_peak_2\n";
  return csv;
}

void HistoryCsv::add(const Measurement& m) {
  const std::string file = csvField(m.name);
  for (const tamso::HistoryPoint& row : m.history) {
    out_ << file << ',' << format_level(row.time, 4) << ',' << format_level(row.momentaryLoudness, 3) << ','
         << format_level(row.shortTermLoudness, 3) << ',' << format_level(row.integratedLoudness, 3) << ','
         << format_level(row.variance, 3) << ',' << format_level(row.truePeak[0], 3) << ','
         << (m.channels > 1 ? format_level(row.truePeak[1], 3) : "") << '\n';
  }
}

bool HistoryCsv::close(std::string& error) {
  out_.close();
  if (!out_) {
    error = "could not write " + path_;
    return false;
  }
  return true;
}

}  // namespace zuva
