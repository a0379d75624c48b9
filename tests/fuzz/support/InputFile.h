#pragma once
// Helpers for fuzz targets whose reader takes a path rather than bytes: one private file that
// every input overwrites, and a log sink that discards the lines damaged inputs provoke.
//
// Known limits: one file per process, so a target may read only one input file at a time; it is
// removed at exit (a crash leaves it behind, in /dev/shm or else the temporary-files directory).

#include <cstddef>
#include <cstdint>

namespace test {

// The path of the private file, now holding exactly the `size` bytes at `data`. The same path
// on every call; aborts when the file cannot be written, since the run would test nothing.
char const* write_input_file(std::uint8_t const* data, std::size_t size);

// Sends log lines nowhere: every refused input logs, and the default sink would fill the system log.
void discard_log_lines();

}  // namespace test
