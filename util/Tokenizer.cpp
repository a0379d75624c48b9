#include "util/Tokenizer.h"

#include <cstring>
#include <string_view>

namespace util {

Tokenizer::Tokenizer(const char* text, bool skipEmpty, bool wholeDelimiter)
    : skipEmpty_(skipEmpty), wholeDelimiter_(wholeDelimiter) {
  std::size_t length = text ? std::strlen(text) : 0;
  text_.assign(text, text + length);
  text_.push_back('\0');
}

char* Tokenizer::next(const char* delimiters) {
  const std::size_t length = text_.size() - 1;
  const std::string_view delimiterText = delimiters ? delimiters : "";
  while (!finished_) {
    const std::size_t start = position_;
    const std::string_view rest(text_.data() + start, length - start);
    std::size_t found = std::string_view::npos;
    if (!delimiterText.empty()) {
      found = wholeDelimiter_ ? rest.find(delimiterText) : rest.find_first_of(delimiterText);
    }
    std::size_t end = length;
    if (found == std::string_view::npos) {
      finished_ = true;
    } else {
      end = start + found;
      position_ = end + (wholeDelimiter_ ? delimiterText.size() : 1);
      text_[end] = '\0';
    }
    if (!(skipEmpty_ && end == start)) {
      return text_.data() + start;
    }
  }
  return nullptr;
}

}  // namespace util
