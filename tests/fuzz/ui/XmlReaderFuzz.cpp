// Fuzz target: UI documents read by ui::XmlReader into a headless ui::Document (no native
// panel, so no X server; see SharedDocument.h for how inputs share it).
//
// Input: the document's bytes, optionally followed by further files, each after the separator
// "\0file\0". They are written next to the document as "file1", "file2", ..., so a document
// names them as plain files ("file2") or as archives ("file1|icons/a.png"); the reader's ZIP,
// PNG and font paths then see fuzzed bytes too.
//
// Scripts are compiled but never run: a count hook on the document's interpreter raises an
// error before the first instruction of every chunk. A fuzzed chunk could otherwise loop
// forever or write files through io and os, and the script bindings have a target of their
// own (ScriptBindingsFuzz.cpp). The document's state itself is left as the product makes it.
//
// Known limits: one private directory serves every input; the files of one input are
// removed before the next is written, and the directory at exit (a crash leaves it behind).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <string>
#include <string_view>

#include "tests/fuzz/ui/SharedDocument.h"
#include "ui/document/Document.h"
#include "ui/document/XmlReader.h"
#include "ui/script/ScriptState.h"
#include "util/Log.h"

namespace {

constexpr std::string_view kSeparator("\0file\0", 6);

void discardLogLine(util::LogLevel, char const*, std::size_t) {}

void refuseToRun(lua_State* state, lua_Debug*) {
  luaL_error(state, "scripts do not run under the fuzzer");
}

void stopScripts(ui::Document& document) {
  if (ui::ScriptState* state = document.getState()) {
    lua_sethook(state->getLuaState(), refuseToRun, LUA_MASKCOUNT, 1);
  }
}

std::filesystem::path const& workDirectory() {
  static std::filesystem::path const directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zuva-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    return std::filesystem::path(pattern);
  }();
  return directory;
}

void writeFile(std::filesystem::path const& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void clearDirectory(std::filesystem::path const& directory) {
  std::error_code ignored;
  for (auto const& entry : std::filesystem::directory_iterator(directory, ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

void removeWorkDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(workDirectory(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every refused element is logged; the default sink would fill the system log.
  util::Log::setSink(discardLogLine);
  workDirectory();
  std::atexit(removeWorkDirectory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  std::filesystem::path const& directory = workDirectory();
  clearDirectory(directory);
  std::string_view rest(reinterpret_cast<char const*>(data), size);
  std::filesystem::path const document = directory / "interface.xml";
  for (int part = 0;; ++part) {
    std::size_t const end = rest.find(kSeparator);
    writeFile(part == 0 ? document : directory / ("file" + std::to_string(part)), rest.substr(0, end));
    if (end == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(end + kSeparator.size());
  }
  static test::SharedDocument shared(stopScripts);
  ui::XmlReader(document.c_str(), &shared.next()).read();
  return 0;
}
