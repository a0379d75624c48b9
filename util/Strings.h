#pragma once
// C-string helpers. Every returned string is new, allocated with the C allocator and
// freed by the caller with free(); the `_w` variants do the same on wchar_t text.
// A null string argument counts as empty (scripts pass nil for any of them). Indexes and
// counts out of range are clipped to the string, never read past it.

#include <string>
#include <vector>

namespace util {

// s + t; `s` is freed.
char* append(char* s, const char* t);
wchar_t* append_w(wchar_t* s, const wchar_t* t);

// Appends each token between delimiters to `out` as a new string. Runs of delimiters and
// leading or trailing ones give no empty tokens; a null `s` adds nothing.
void explode(const char* s, const char* delimiters, std::vector<char*>& out);
void explode(const char* s, char delimiter, std::vector<char*>& out);
void explode_w(const wchar_t* s, const wchar_t* delimiters, std::vector<wchar_t*>& out);
void explode_w(const wchar_t* s, wchar_t delimiter, std::vector<wchar_t*>& out);
void explode_s(const std::string& s, char delimiter, std::vector<std::string>& out);
void explode_s(const std::string& s, const std::string& delimiters, std::vector<std::string>& out);

// The items concatenated, with the separator before an item only once the result so far
// is non-empty (so leading empty items add no separators); null items count as empty.
char* join(const std::vector<char*>& items, const char* separator);
char* join(const std::vector<char*>& items, char separator);
wchar_t* join_w(const std::vector<wchar_t*>& items, const wchar_t* separator);
wchar_t* join_w(const std::vector<wchar_t*>& items, wchar_t separator);

// Every run of delimiter characters becomes one replacement; leading and trailing runs go.
char* replace(const char* s, const char* delimiters, const char* replacement);
char* replace(const char* s, const char* delimiters, char replacement);

// The `count` characters at `index` replaced by `text`.
char* replace(const char* s, int index, int count, const char* text);
char* replace(const char* s, int index, int count, char c);
wchar_t* replace_w(const wchar_t* s, int index, int count, const wchar_t* text);
wchar_t* replace_w(const wchar_t* s, int index, int count, wchar_t c);

// `text` inserted before position `index`.
char* insert(const char* s, int index, const char* text);
char* insert(const char* s, int index, char c);
wchar_t* insert_w(const wchar_t* s, int index, const wchar_t* text);
wchar_t* insert_w(const wchar_t* s, int index, wchar_t c);

// Without leading and trailing whitespace; whitespace only is returned as it is.
char* trim(const char* s);
wchar_t* trim_w(const wchar_t* s);

// Whitespace only, or nothing (null included).
bool is_empty(const char* s);
bool is_empty_w(const wchar_t* s);

// Tab, line feed, vertical tab, form feed, carriage return and space.
bool is_whitespace(int c);
bool is_whitespace_w(int c);

// "\n", "\r" or "\r\n", judged by the first line break; `fallback` when there is none or
// `s` is null.
const char* get_line_ending(const char* s, const char* fallback = "\n");
const wchar_t* get_line_ending_w(const wchar_t* s, const wchar_t* fallback = L"\n");

wchar_t* strdup_w(const wchar_t* s);

}  // namespace util
