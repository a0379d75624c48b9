#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/Tokenizer.h"

namespace {

struct TokenizerCase {
  const char* name;
  const char* text;
  const char* delimiters;
  bool skipEmpty;
  bool wholeDelimiter;
  std::vector<std::string> tokens;
};

class TokenizerTest : public ::testing::TestWithParam<TokenizerCase> {};

TEST_P(TokenizerTest, YieldsTokensThenNull) {
  const TokenizerCase& c = GetParam();
  util::Tokenizer tokenizer(c.text, c.skipEmpty, c.wholeDelimiter);
  std::vector<std::string> tokens;
  for (char* token = tokenizer.next(c.delimiters); token; token = tokenizer.next(c.delimiters)) {
    tokens.emplace_back(token);
    ASSERT_LE(tokens.size(), 10u) << "no end";
  }
  EXPECT_EQ(tokens, c.tokens);
  EXPECT_EQ(tokenizer.next(c.delimiters), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    All, TokenizerTest,
    ::testing::Values(TokenizerCase{"CharacterSet", "a,b;c", ",;", false, false, {"a", "b", "c"}},
                      TokenizerCase{"KeepsEmpty", ",a,,b,", ",", false, false, {"", "a", "", "b", ""}},
                      TokenizerCase{"SkipsEmpty", ",a,,b,", ",", true, false, {"a", "b"}},
                      TokenizerCase{"EmptyText", "", ",", false, false, {""}},
                      TokenizerCase{"EmptyTextSkipped", "", ",", true, false, {}},
                      TokenizerCase{"NullDelimitersGiveTheRest", "a b", nullptr, false, false, {"a b"}},
                      TokenizerCase{
                          "WholeString", "a\r\nb\r\n\r\nc", "\r\n", false, true, {"a", "b", "", "c"}},
                      TokenizerCase{"WholeStringIsNotASet", "a\rb\r\nc", "\r\n", false, true, {"a\rb", "c"}},
                      TokenizerCase{"WholeStringTrailing", "a--b--", "--", false, true, {"a", "b", ""}},
                      TokenizerCase{"WholeStringSkipsEmpty", "--a----b--", "--", true, true, {"a", "b"}},
                      TokenizerCase{"NullText", nullptr, ",", false, false, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tokenizer, DelimitersMayChangeBetweenCalls) {
  util::Tokenizer tokenizer("key=a b");
  EXPECT_STREQ(tokenizer.next("="), "key");
  EXPECT_STREQ(tokenizer.next(" "), "a");
  EXPECT_STREQ(tokenizer.next(nullptr), "b");
  EXPECT_EQ(tokenizer.next(" "), nullptr);
}

}  // namespace
