// zuva: measures audio files from the command line with the TAMSO Zuva meter plug-in, or shows
// its editor following a file.

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "tools/zuva/EditorOptions.h"
#include "tools/zuva/EditorSession.h"
#include "tools/zuva/HistoryCsv.h"
#include "tools/zuva/MeasureBatch.h"
#include "tools/zuva/Measurer.h"
#include "tools/zuva/Options.h"
#include "tools/zuva/Progress.h"
#include "tools/zuva/Report.h"
#include "tools/zuva/SoundFile.h"
#include "tools/zuva/ToneSource.h"

namespace {

int editor(const std::vector<std::string>& arguments) {
  std::string error;
  const std::optional<zuva::EditorOptions> options = zuva::parse_editor_options(arguments, error);
  if (!options) {
    std::cerr << "zuva: " << error << "\n\n" << zuva::editor_usage();
    return 2;
  }
  if (options->help) {
    std::cout << zuva::editor_usage();
    return 0;
  }
  return zuva::run_editor(*options, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "editor") {
    return editor(std::vector<std::string>(argv + 1, argv + argc));
  }
  std::string error;
  const std::optional<zuva::Options> options =
      zuva::parse_options(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "zuva: " << error << "\n\n" << zuva::usage();
    return 2;
  }
  if (options->help) {
    std::cout << zuva::usage();
    return 0;
  }
  std::unique_ptr<zuva::HistoryCsv> csv;
  if (!options->historyPath.empty()) {
    csv = zuva::HistoryCsv::create(options->historyPath, error);
    if (!csv) {
      std::cerr << "zuva: " << options->historyPath << ": " << error << "\n";
      return 1;
    }
  }

  const zuva::Measurer measurer(options->settings);
  // Runs on the workers, several at once: everything it touches but the measurer is its own.
  const zuva::MeasureOne measure = [&](std::size_t index) {
    if (options->files.empty()) {
      zuva::ToneSource tone = zuva::ToneSource::makeDefault();
      return measurer.measure(tone);
    }
    zuva::Measurement failed;
    failed.name = options->files[index];
    try {
      std::string openError;
      std::unique_ptr<zuva::SoundFile> file = zuva::SoundFile::open(failed.name, openError);
      if (file) {
        return measurer.measure(*file);
      }
      failed.error = "cannot read it: " + openError;
    } catch (const std::bad_alloc&) {
      // Several long files at once may not fit where one did; the others go on.
      failed.error = "out of memory";
    }
    return failed;
  };
  zuva::Report report(std::cout, std::cerr, options->json);
  bool allMeasured = true;
  const zuva::RecordOne record = [&](const zuva::Measurement& measurement) {
    report.add(measurement);
    if (csv) {
      csv->add(measurement);
    }
    allMeasured = allMeasured && measurement.error.empty();
  };
  const std::size_t count = std::max<std::size_t>(1, options->files.size());
  zuva::Progress progress(std::cerr, std::cout, count,
                          options->files.size() > 1 && !options->json && isatty(STDERR_FILENO));
  zuva::measure_batch(count, options->jobs, measure, record, progress);
  report.finish();
  if (csv && !csv->close(error)) {
    std::cerr << "zuva: " << error << "\n";
    return 1;
  }
  return allMeasured ? 0 : 1;
}
