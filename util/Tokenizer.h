#pragma once
// Splits a private copy of a text into tokens, one next() at a time, like strtok but
// without hidden global state. The returned tokens point into the copy and live as long
// as the tokenizer.

#include <cstddef>
#include <vector>

namespace util {

class Tokenizer {
 public:
  // skipEmpty passes over empty tokens; wholeDelimiter makes next()'s argument one string
  // to find instead of a set of characters.
  explicit Tokenizer(const char* text, bool skipEmpty = false, bool wholeDelimiter = false);

  // The next token, or null once the end of the text has been passed. An empty text
  // gives one empty token; null or empty delimiters give the rest of the text.
  char* next(const char* delimiters);

 private:
  std::vector<char> text_;
  std::size_t position_ = 0;
  bool finished_ = false;
  bool skipEmpty_;
  bool wholeDelimiter_;
};

}  // namespace util
