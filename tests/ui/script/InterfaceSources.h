#pragma once
// The script modules' interface files and the headers they wrap, read from the source tree
// (ZUVA_SOURCE_DIR), for tests that hold a module against what it claims to wrap. The
// parsing is textual: it sees declarations that start a line, as the project's style writes
// them, and nothing inside preprocessor conditions.

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// The characters of a C++ name, and of a header's path.
inline constexpr char const* kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
inline constexpr char const* kPathCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_/.";

// The interface files that make up the "ui" module.
inline std::vector<char const*> const kUiInterfaces = {"ui/document/script/Ui.i",         "ui/document/script/UiValues.i",
                                                       "ui/document/script/UiEvents.i",   "ui/document/script/UiComponents.i",
                                                       "ui/document/script/UiServices.i", "ui/document/script/UiPainting.i"};

// A file of the source tree by its path from the root; empty when it cannot be read.
inline std::string readSource(std::string const& relative) {
  char const* root = std::getenv("ZUVA_SOURCE_DIR");
  std::ifstream file(std::string(root ? root : ".") + "/" + relative);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The text after each occurrence of `prefix` up to the first character outside `allowed`.
inline std::vector<std::string> wordsAfter(std::string const& text, std::string const& prefix,
                                           char const* allowed) {
  std::vector<std::string> words;
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
    size_t const start = at + prefix.size();
    words.push_back(text.substr(start, text.find_first_not_of(allowed, start) - start));
  }
  return words;
}

// The headers ("ui/toolkit/widgets/buttons/Button.h") that the interface files %include, each once.
inline std::set<std::string> wrappedHeaders(std::vector<char const*> const& interfaces) {
  std::set<std::string> headers;
  for (char const* interface : interfaces) {
    for (std::string const& header : wordsAfter(readSource(interface), "\n%include \"", kPathCharacters)) {
      if (header.size() > 2 && header.compare(header.size() - 2, 2, ".h") == 0) {
        headers.insert(header);
      }
    }
  }
  return headers;
}

}  // namespace test
