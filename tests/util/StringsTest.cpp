#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "util/Strings.h"

namespace {

// Takes ownership of a returned C string.
template <typename Char>
std::basic_string<Char> take(Char* s) {
  std::unique_ptr<Char, decltype(&std::free)> owned(s, &std::free);
  EXPECT_NE(s, nullptr);
  return s ? std::basic_string<Char>(s) : std::basic_string<Char>();
}

template <typename Char>
std::vector<std::basic_string<Char>> takeAll(std::vector<Char*>& items) {
  std::vector<std::basic_string<Char>> result;
  for (Char* item : items) {
    result.push_back(take(item));
  }
  items.clear();
  return result;
}

using Words = std::vector<std::string>;

struct ExplodeCase {
  const char* text;
  const char* delimiters;
  Words tokens;
};

TEST(Strings, ExplodeDropsEmptyTokens) {
  const std::vector<ExplodeCase> cases = {
      {"a,b", ",", {"a", "b"}},
      {",,a,,b,,", ",", {"a", "b"}},
      {"a, b;c", ", ;", {"a", "b", "c"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"abc", "", {"abc"}},
      {"abc", ",", {"abc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\" delimiters \"" + c.delimiters + "\"");
    std::vector<char*> narrow;
    util::explode(c.text, c.delimiters, narrow);
    EXPECT_EQ(takeAll(narrow), c.tokens);
    Words standard;
    util::explode_s(c.text, c.delimiters, standard);
    EXPECT_EQ(standard, c.tokens);
    if (std::string(c.delimiters).size() == 1) {
      util::explode(c.text, c.delimiters[0], narrow);
      EXPECT_EQ(takeAll(narrow), c.tokens);
      standard.clear();
      util::explode_s(c.text, c.delimiters[0], standard);
      EXPECT_EQ(standard, c.tokens);
    }
  }
  std::vector<char*> none;
  util::explode(nullptr, ",", none);
  EXPECT_TRUE(none.empty());
}

TEST(Strings, ExplodeAppendsToExistingItems) {
  Words out = {"kept"};
  util::explode_s("x y", ' ', out);
  EXPECT_EQ(out, (Words{"kept", "x", "y"}));
}

struct JoinCase {
  std::vector<const char*> items;
  const char* separator;
  const char* joined;
};

TEST(Strings, JoinSeparatesOnlyAfterNonEmptyResult) {
  const std::vector<JoinCase> cases = {
      {{"", "a", "", "b"}, ",", "a,,b"},
      {{"", ""}, ",", ""},
      {{}, ",", ""},
      {{"a", "b", "c"}, ", ", "a, b, c"},
      {{"a", nullptr, "b"}, "-", "a--b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.joined);
    std::vector<char*> items;
    for (const char* item : c.items) {
      items.push_back(const_cast<char*>(item));
    }
    EXPECT_EQ(take(util::join(items, c.separator)), c.joined);
    if (std::string(c.separator).size() == 1) {
      EXPECT_EQ(take(util::join(items, c.separator[0])), c.joined);
    }
  }
}

TEST(Strings, ReplaceRunsOfDelimiters) {
  EXPECT_EQ(take(util::replace("a,,b,", ",", "-")), "a-b");
  EXPECT_EQ(take(util::replace("  two   words ", " ", '_')), "two_words");
  EXPECT_EQ(take(util::replace(",,,", ",", "-")), "");
}

struct EditCase {
  const char* name;
  const char* text;
  int index;
  int count;
  const char* insertion;
  const char* result;
};

TEST(Strings, ReplaceAndInsertAtIndex) {
  const std::vector<EditCase> cases = {
      {"middle", "abcdef", 2, 2, "XY", "abXYef"},    {"start", "abcdef", 0, 1, "", "bcdef"},
      {"end", "abcdef", 6, 0, "!", "abcdef!"},       {"count past end", "abcdef", 4, 10, "Z", "abcdZ"},
      {"index past end", "abc", 10, 1, "Z", "abcZ"}, {"negative index", "abc", -3, 1, "Z", "Zbc"},
      {"negative count", "abc", 1, -1, "Z", "aZbc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(take(util::replace(c.text, c.index, c.count, c.insertion)), c.result);
    if (c.count == 0) {
      EXPECT_EQ(take(util::insert(c.text, c.index, c.insertion)), c.result);
    }
  }
  EXPECT_EQ(take(util::replace("abc", 1, 1, 'X')), "aXc");
  EXPECT_EQ(take(util::insert("abc", 1, 'X')), "aXbc");
}

TEST(Strings, TrimAndEmptiness) {
  struct TrimCase {
    const char* text;
    const char* trimmed;
    bool empty;
  };
  const std::vector<TrimCase> cases = {{"  ab  ", "ab", false}, {"   ", "   ", true},
                                       {"", "", true},          {"\t\na b\r\v\f", "a b", false},
                                       {"x", "x", false},       {"\t\r\n", "\t\r\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(take(util::trim(c.text)), c.trimmed);
    EXPECT_EQ(util::is_empty(c.text), c.empty);
  }
  EXPECT_TRUE(util::is_empty(nullptr));
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(util::is_whitespace(c), (c >= 9 && c <= 13) || c == 32) << c;
  }
}

// Scripts pass nil for any string.
TEST(Strings, NullStringsCountAsEmpty) {
  EXPECT_EQ(take(util::trim(nullptr)), "");
  EXPECT_EQ(take(util::trim_w(nullptr)), L"");
  EXPECT_EQ(take(util::append(nullptr, nullptr)), "");
  EXPECT_EQ(take(util::replace(nullptr, nullptr, nullptr)), "");
  EXPECT_EQ(take(util::replace("a b", nullptr, "-")), "a b");
  EXPECT_EQ(take(util::replace(nullptr, 0, 1, nullptr)), "");
  EXPECT_EQ(take(util::insert("ab", 1, nullptr)), "ab");
}

TEST(Strings, AppendFreesItsFirstArgument) {
  char* s = strdup("ab");
  EXPECT_EQ(take(util::append(s, "cd")), "abcd");
}

TEST(Strings, LineEndingFromTheFirstBreak) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"a\nb", "\n"},     {"a\rb", "\r"},           {"a\r\nb\n", "\r\n"}, {"a\rb\nc", "\r"},
      {"a\nb\r\n", "\n"}, {"no break", "FALLBACK"}, {"", "FALLBACK"},     {"\r\n", "\r\n"},
  };
  for (const auto& [text, ending] : cases) {
    SCOPED_TRACE(text);
    EXPECT_STREQ(util::get_line_ending(text, "FALLBACK"), ending);
  }
  EXPECT_STREQ(util::get_line_ending(nullptr, "FALLBACK"), "FALLBACK");
  EXPECT_STREQ(util::get_line_ending("none"), "\n");
}

TEST(Strings, WideVariantsMatchNarrowOnes) {
  std::vector<wchar_t*> tokens;
  util::explode_w(L",a,,\u00e9t\u00e9,", L",", tokens);
  std::vector<std::wstring> words = takeAll(tokens);
  EXPECT_EQ(words, (std::vector<std::wstring>{L"a", L"\u00e9t\u00e9"}));
  util::explode_w(L"x;y", L';', tokens);
  EXPECT_EQ(take(util::join_w(tokens, L"+")), L"x+y");
  EXPECT_EQ(take(util::join_w(tokens, L'|')), L"x|y");
  takeAll(tokens);
  EXPECT_EQ(take(util::trim_w(L"  w  ")), L"w");
  EXPECT_EQ(take(util::replace_w(L"abc", 1, 1, L"\u00df")), L"a\u00dfc");
  EXPECT_EQ(take(util::replace_w(L"abc", 0, 3, L'z')), L"z");
  EXPECT_EQ(take(util::insert_w(L"ac", 1, L"b")), L"abc");
  EXPECT_EQ(take(util::insert_w(L"ac", 1, L'b')), L"abc");
  EXPECT_EQ(take(util::append_w(util::strdup_w(L"ab"), L"c")), L"abc");
  EXPECT_TRUE(util::is_empty_w(L" \t"));
  EXPECT_FALSE(util::is_empty_w(L" x"));
  EXPECT_TRUE(util::is_whitespace_w(L'\v'));
  EXPECT_STREQ(util::get_line_ending_w(L"a\r\n", L"?"), L"\r\n");
}

}  // namespace
