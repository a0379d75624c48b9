#include "util/PropertyReader.h"

#include <cstdio>
#include <memory>
#include <string>

#include "util/Log.h"
#include "util/Strings.h"
#include "util/Tokenizer.h"

namespace util {

namespace {

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isValidName(const char* name) {
  if (!isLetter(name[0])) {
    return false;
  }
  for (const char* c = name + 1; *c; ++c) {
    if (!isLetter(*c) && !(*c >= '0' && *c <= '9') && *c != '_') {
      return false;
    }
  }
  return true;
}

void warn(const std::string& message) {
  if (Log::getReportingLevel() >= LOG_LEVEL_WARNING) {
    Log(LOG_LEVEL_WARNING).getOutputStream() << message;
  }
}

// The file's text up to its first NUL byte, or false when it cannot be read whole.
bool readText(std::FILE* file, std::string& text) {
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, count);
  }
  if (std::ferror(file)) {
    return false;
  }
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  return true;
}

}  // namespace

PropertyList* PropertyReader::parse(const char* path) {
  if (path == nullptr) {
    warn("PropertyReader::parse: no path given.");
    return nullptr;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
  if (!file) {
    warn(std::string("PropertyReader::parse: failed to open file \"") + path + "\".");
    return nullptr;
  }
  std::string text;
  if (!readText(file.get(), text)) {
    warn(std::string("PropertyReader::parse: failed to read file \"") + path + "\".");
    return nullptr;
  }

  auto list = std::make_unique<PropertyList>();
  Tokenizer lines(text.c_str(), false, true);
  const char* lineEnding = get_line_ending(text.c_str(), "\n");
  int lineNumber = 0;
  for (char* line = lines.next(lineEnding); line; line = lines.next(lineEnding)) {
    ++lineNumber;
    Tokenizer words(line, true);
    const char* name = words.next(" \t");
    if (!name) {
      continue;
    }
    if (!isValidName(name)) {
      warn(std::string("PropertyReader::parse: invalid property name \"") + name + "\" at line " +
           std::to_string(lineNumber) + ".");
      return nullptr;
    }
    unsigned index = 0;
    for (const char* value = words.next(" \t"); value; value = words.next(" \t")) {
      list->setStringProperty(name, value, index++);
    }
  }
  return list.release();
}

}  // namespace util
