// Fuzz target: property files read by util::PropertyReader::parse. The input is the file's bytes,
// written to one private file (the reader takes only a path); a list that comes back is read
// through every getter under the one name the seeds use, so stored texts meet the conversions.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tests/fuzz/support/InputFile.h"
#include "util/PropertyList.h"
#include "util/PropertyReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test::discard_log_lines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  std::unique_ptr<util::PropertyList> list(util::PropertyReader::parse(test::write_input_file(data, size)));
  if (list) {
    for (unsigned index = 0; index < 3; ++index) {
      list->getBool("width", false, index);
      list->getInt("width", 0, index);
      list->getReal("width", 0.0f, index);
      list->getString("width", nullptr, index);
    }
  }
  return 0;
}
