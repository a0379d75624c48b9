#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/util/TempDir.h"
#include "util/IffReader.h"
#include "util/Log.h"

namespace {

using Action = util::IffReader::Action;

std::string be32(std::uint32_t n) {
  return {static_cast<char>(n >> 24), static_cast<char>(n >> 16), static_cast<char>(n >> 8),
          static_cast<char>(n)};
}

std::uint32_t id(const char* fourCc) {
  return static_cast<std::uint32_t>(fourCc[0]) << 24 | fourCc[1] << 16 | fourCc[2] << 8 | fourCc[3];
}

// A chunk with its declared size, its data and (for odd sizes) the pad byte.
std::string chunk(const char* fourCc, const std::string& data) {
  return fourCc + be32(static_cast<std::uint32_t>(data.size())) + data + std::string(data.size() % 2, '\0');
}

std::string form(const std::string& body, const char* type = "LWO2") {
  return "FORM" + be32(static_cast<std::uint32_t>(body.size() + 4)) + type + body;
}

struct Call {
  std::uint32_t id;
  bool hasData;
  unsigned size;
  std::string data;
  bool operator==(const Call&) const = default;
};

void PrintTo(const Call& call, std::ostream* out) {
  *out << "{" << call.id << (call.hasData ? " data " : " null ") << call.size << " \"" << call.data << "\"}";
}

// Records every callback and answers from a script (Success once it runs out).
struct Walk {
  explicit Walk(std::vector<int> answers = {}) : answers(std::move(answers)) {}

  std::vector<int> answers;
  std::vector<Call> calls;

  static int callback(unsigned int chunkId, unsigned char const* data, unsigned int size, void* userData) {
    auto* walk = static_cast<Walk*>(userData);
    walk->calls.push_back(
        {chunkId, data != nullptr, size, data ? std::string(reinterpret_cast<const char*>(data), size) : ""});
    std::size_t index = walk->calls.size() - 1;
    return index < walk->answers.size() ? walk->answers[index] : static_cast<int>(Action::Success);
  }
};

class IffReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { util::Log::setReportingLevel(util::LOG_LEVEL_ERROR); }
  void TearDown() override { util::Log::setReportingLevel(); }

  bool parse(const std::string& bytes, Walk& walk) {
    return util::IffReader::parse(dir_.write("file.iff", bytes).c_str(), &Walk::callback, &walk);
  }

  test::TempDir dir_;
};

TEST_F(IffReaderTest, WalksChunksSkippingPadBytes) {
  Walk walk{{static_cast<int>(Action::GetChunkData), 1, static_cast<int>(Action::SkipChunk),
             static_cast<int>(Action::GetChunkData), 1}};
  EXPECT_TRUE(parse(form(chunk("TAGS", "abc") + chunk("LAYR", "0123") + chunk("PNTS", "xy")), walk));
  const std::vector<Call> expected = {{id("TAGS"), false, 3, ""},
                                      {id("TAGS"), true, 3, "abc"},
                                      {id("LAYR"), false, 4, ""},
                                      {id("PNTS"), false, 2, ""},
                                      {id("PNTS"), true, 2, "xy"}};
  EXPECT_EQ(walk.calls, expected);
}

TEST_F(IffReaderTest, EmptyChunkDataIsNeverNull) {
  Walk walk{{static_cast<int>(Action::GetChunkData)}};
  EXPECT_TRUE(parse(form(chunk("NONE", "")), walk));
  ASSERT_EQ(walk.calls.size(), 2u);
  EXPECT_TRUE(walk.calls[1].hasData);
}

struct MalformedCase {
  const char* name;
  std::string bytes;
  std::vector<int> answers;
  bool result;
  std::vector<Call> calls;
};

class IffReaderMalformed : public IffReaderTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(IffReaderMalformed, GivesAClearResult) {
  Walk walk{GetParam().answers};
  EXPECT_EQ(parse(GetParam().bytes, walk), GetParam().result);
  EXPECT_EQ(walk.calls, GetParam().calls);
}

const int getData = static_cast<int>(Action::GetChunkData);

INSTANTIATE_TEST_SUITE_P(
    All, IffReaderMalformed,
    ::testing::Values(
        MalformedCase{"Empty", "", {}, false, {}}, MalformedCase{"OnlyFormId", "FORM", {}, false, {}},
        MalformedCase{"NotAForm", "LIST" + be32(4) + "LWO2", {}, false, {}},
        MalformedCase{"OtherFormType", form(chunk("TAGS", "ab"), "ILBM"), {}, false, {}},
        MalformedCase{"FormTooSmall", "FORM" + be32(3) + "LWO2", {}, false, {}},
        MalformedCase{"TypeMissing", "FORM" + be32(4), {}, false, {}},
        MalformedCase{"TypeOnly", "FORM" + be32(4) + "LWO2", {}, true, {}},
        MalformedCase{"RestShorterThanAHeader", "FORM" + be32(11) + "LWO2" + "TAGS\0\0\0", {}, true, {}},
        MalformedCase{"ChunkClippedToForm",
                      "FORM" + be32(16) + "LWO2" + "TAGS" + be32(100) + "abcd",
                      {getData},
                      true,
                      {{id("TAGS"), false, 4, ""}, {id("TAGS"), true, 4, "abcd"}}},
        MalformedCase{"ClippedOddChunkAtOddFormEnd",
                      "FORM" + be32(15) + "LWO2" + "TAGS" + be32(100) + "abc",
                      {},
                      true,
                      {{id("TAGS"), false, 3, ""}}},
        MalformedCase{"FormLongerThanFile",
                      "FORM" + be32(100) + "LWO2" + chunk("TAGS", "ab"),
                      {},
                      false,
                      {{id("TAGS"), false, 2, ""}}},
        MalformedCase{"ChunkDataPastEndOfFile",
                      "FORM" + be32(0xFFFFFFF0) + "LWO2" + "TAGS" + be32(0xFFFFFF00) + "ab",
                      {getData},
                      false,
                      {{id("TAGS"), false, 0xFFFFFF00, ""}}},
        MalformedCase{"SkippedChunkPastEndOfFile",
                      "FORM" + be32(0xFFFFFFF0) + "LWO2" + "TAGS" + be32(0xFFFFFF00),
                      {},
                      false,
                      {{id("TAGS"), false, 0xFFFFFF00, ""}}},
        MalformedCase{"FirstAnswerFail",
                      form(chunk("TAGS", "ab") + chunk("LAYR", "cd")),
                      {0},
                      false,
                      {{id("TAGS"), false, 2, ""}}},
        MalformedCase{"FirstAnswerUnknown",
                      form(chunk("TAGS", "ab") + chunk("LAYR", "cd")),
                      {7},
                      false,
                      {{id("TAGS"), false, 2, ""}}},
        MalformedCase{"SecondAnswerFail",
                      form(chunk("TAGS", "ab") + chunk("LAYR", "cd")),
                      {getData, 0},
                      false,
                      {{id("TAGS"), false, 2, ""}, {id("TAGS"), true, 2, "ab"}}},
        MalformedCase{"SecondAnswerUnknownGoesOn",
                      form(chunk("TAGS", "ab") + chunk("LAYR", "cd")),
                      {getData, 9},
                      true,
                      {{id("TAGS"), false, 2, ""}, {id("TAGS"), true, 2, "ab"}, {id("LAYR"), false, 2, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IffReaderTest, MissingFileIsFalse) {
  Walk walk;
  EXPECT_FALSE(util::IffReader::parse(dir_.path("missing").c_str(), &Walk::callback, &walk));
  EXPECT_TRUE(walk.calls.empty());
}

TEST_F(IffReaderTest, MalformedFileIsLogged) {
  test::LogCapture log;
  Walk walk;
  EXPECT_FALSE(parse(form("", "ILBM"), walk));
  EXPECT_EQ(log.messages(), std::vector<std::string>{"IffReader::parse: form type is not LWO2 in \"" +
                                                     dir_.path("file.iff") + "\"."});
}

}  // namespace
