#pragma once
// Takes over a string that a utility function returned for the caller to free.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace test {

// The text, freed here; nullopt for null.
inline std::optional<std::string> take(char* s) {
  std::unique_ptr<char, decltype(&std::free)> owned(s, &std::free);
  return s ? std::optional<std::string>(s) : std::nullopt;
}

}  // namespace test
