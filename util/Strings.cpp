#include "util/Strings.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace util {

namespace {

// One implementation serves char and wchar_t.
template <typename Char>
Char* newString(std::basic_string_view<Char> text) {
  auto* result = static_cast<Char*>(std::malloc((text.size() + 1) * sizeof(Char)));
  if (!result) {
    return nullptr;
  }
  std::char_traits<Char>::copy(result, text.data(), text.size());
  result[text.size()] = Char();
  return result;
}

template <typename Char>
std::basic_string_view<Char> view(const Char* s) {
  return s ? std::basic_string_view<Char>(s) : std::basic_string_view<Char>();
}

template <typename Char>
Char* appendImpl(Char* s, const Char* t) {
  std::basic_string<Char> joined(view<Char>(s));
  joined += view(t);
  std::free(s);
  return newString<Char>(joined);
}

template <typename Char, typename Piece>
void explodeImpl(std::basic_string_view<Char> s, std::basic_string_view<Char> delimiters,
                 std::vector<Piece>& out, Piece (*make)(std::basic_string_view<Char>)) {
  std::size_t position = 0;
  while (position < s.size()) {
    std::size_t start = s.find_first_not_of(delimiters, position);
    if (start == s.npos) {
      return;
    }
    std::size_t end = s.find_first_of(delimiters, start);
    if (end == s.npos) {
      end = s.size();
    }
    out.push_back(make(s.substr(start, end - start)));
    position = end;
  }
}

template <typename Char>
Char* joinImpl(const std::vector<Char*>& items, std::basic_string_view<Char> separator) {
  std::basic_string<Char> result;
  for (const Char* item : items) {
    if (!result.empty()) {
      result += separator;
    }
    result += view(item);
  }
  return newString<Char>(result);
}

template <typename Char>
Char* replaceImpl(const Char* s, int index, int count, std::basic_string_view<Char> text) {
  std::basic_string<Char> result(view(s));
  std::size_t start = std::min<std::size_t>(index < 0 ? 0 : index, result.size());
  std::size_t length = std::min<std::size_t>(count < 0 ? 0 : count, result.size() - start);
  result.replace(start, length, text);
  return newString<Char>(result);
}

template <typename Char>
bool isWhitespace(Char c) {
  return (c >= 9 && c <= 13) || c == 32;
}

template <typename Char>
Char* trimImpl(const Char* s) {
  std::basic_string_view<Char> text = view(s);
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && isWhitespace(text[start])) {
    ++start;
  }
  if (start == end) {
    return newString(text);
  }
  while (isWhitespace(text[end - 1])) {
    --end;
  }
  return newString(text.substr(start, end - start));
}

template <typename Char>
bool isEmptyImpl(const Char* s) {
  for (; s && *s; ++s) {
    if (!isWhitespace(*s)) {
      return false;
    }
  }
  return true;
}

// Returns 0 for "\n", 1 for "\r", 2 for "\r\n" and -1 when there is no line break.
template <typename Char>
int lineEnding(const Char* s) {
  std::basic_string_view<Char> text(s);
  std::size_t lf = text.find(Char('\n'));
  std::size_t cr = text.find(Char('\r'));
  if (lf == text.npos && cr == text.npos) {
    return -1;
  }
  if (cr == text.npos || (lf != text.npos && lf < cr)) {
    return 0;
  }
  return lf == cr + 1 ? 2 : 1;
}

char* makeNarrow(std::string_view piece) {
  return newString(piece);
}
wchar_t* makeWide(std::wstring_view piece) {
  return newString(piece);
}
std::string makeStd(std::string_view piece) {
  return std::string(piece);
}

}  // namespace

char* append(char* s, const char* t) {
  return appendImpl(s, t);
}
wchar_t* append_w(wchar_t* s, const wchar_t* t) {
  return appendImpl(s, t);
}

void explode(const char* s, const char* delimiters, std::vector<char*>& out) {
  explodeImpl(view(s), view(delimiters), out, makeNarrow);
}

void explode(const char* s, char delimiter, std::vector<char*>& out) {
  explodeImpl(view(s), std::string_view(&delimiter, 1), out, makeNarrow);
}

void explode_w(const wchar_t* s, const wchar_t* delimiters, std::vector<wchar_t*>& out) {
  explodeImpl(view(s), view(delimiters), out, makeWide);
}

void explode_w(const wchar_t* s, wchar_t delimiter, std::vector<wchar_t*>& out) {
  explodeImpl(view(s), std::wstring_view(&delimiter, 1), out, makeWide);
}

void explode_s(const std::string& s, char delimiter, std::vector<std::string>& out) {
  explodeImpl(std::string_view(s), std::string_view(&delimiter, 1), out, makeStd);
}

void explode_s(const std::string& s, const std::string& delimiters, std::vector<std::string>& out) {
  explodeImpl(std::string_view(s), std::string_view(delimiters), out, makeStd);
}

char* join(const std::vector<char*>& items, const char* separator) {
  return joinImpl(items, view(separator));
}

char* join(const std::vector<char*>& items, char separator) {
  return joinImpl(items, std::string_view(&separator, 1));
}

wchar_t* join_w(const std::vector<wchar_t*>& items, const wchar_t* separator) {
  return joinImpl(items, view(separator));
}

wchar_t* join_w(const std::vector<wchar_t*>& items, wchar_t separator) {
  return joinImpl(items, std::wstring_view(&separator, 1));
}

char* replace(const char* s, const char* delimiters, const char* replacement) {
  std::vector<char*> tokens;
  explode(s, delimiters, tokens);
  char* result = join(tokens, replacement);
  for (char* token : tokens) {
    std::free(token);
  }
  return result;
}

char* replace(const char* s, const char* delimiters, char replacement) {
  const char separator[2] = {replacement, '\0'};
  return replace(s, delimiters, separator);
}

char* replace(const char* s, int index, int count, const char* text) {
  return replaceImpl(s, index, count, view(text));
}

char* replace(const char* s, int index, int count, char c) {
  return replaceImpl(s, index, count, std::string_view(&c, 1));
}

wchar_t* replace_w(const wchar_t* s, int index, int count, const wchar_t* text) {
  return replaceImpl(s, index, count, view(text));
}

wchar_t* replace_w(const wchar_t* s, int index, int count, wchar_t c) {
  return replaceImpl(s, index, count, std::wstring_view(&c, 1));
}

char* insert(const char* s, int index, const char* text) {
  return replace(s, index, 0, text);
}
char* insert(const char* s, int index, char c) {
  return replace(s, index, 0, c);
}
wchar_t* insert_w(const wchar_t* s, int index, const wchar_t* text) {
  return replace_w(s, index, 0, text);
}
wchar_t* insert_w(const wchar_t* s, int index, wchar_t c) {
  return replace_w(s, index, 0, c);
}

char* trim(const char* s) {
  return trimImpl(s);
}
wchar_t* trim_w(const wchar_t* s) {
  return trimImpl(s);
}

bool is_empty(const char* s) {
  return isEmptyImpl(s);
}
bool is_empty_w(const wchar_t* s) {
  return isEmptyImpl(s);
}

bool is_whitespace(int c) {
  return isWhitespace(c);
}
bool is_whitespace_w(int c) {
  return isWhitespace(c);
}

const char* get_line_ending(const char* s, const char* fallback) {
  static const char* const endings[] = {"\n", "\r", "\r\n"};
  int ending = s ? lineEnding(s) : -1;
  return ending < 0 ? fallback : endings[ending];
}

const wchar_t* get_line_ending_w(const wchar_t* s, const wchar_t* fallback) {
  static const wchar_t* const endings[] = {L"\n", L"\r", L"\r\n"};
  int ending = s ? lineEnding(s) : -1;
  return ending < 0 ? fallback : endings[ending];
}

wchar_t* strdup_w(const wchar_t* s) {
  return newString(view(s));
}

}  // namespace util
