#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/util/TempDir.h"
#include "util/FileReader.h"
#include "util/FileWriter.h"

namespace {

using util::Endianness;

class FileReaderTest : public ::testing::Test {
 protected:
  std::unique_ptr<util::FileReader> open(const std::string& bytes, Endianness endianness) {
    return std::unique_ptr<util::FileReader>(
        util::FileReader::open(dir_.write("in", bytes).c_str(), endianness));
  }

  test::TempDir dir_;
};

struct OrderCase {
  const char* name;
  Endianness endianness;
  std::string bytes;
  std::uint8_t u8;
  std::uint16_t u16;
  std::uint32_t u32;
  std::uint64_t u64;
};

const std::string sampleBytes("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 15);

const std::vector<OrderCase> orderCases = {
    {"Big", Endianness::Big, sampleBytes, 0x01, 0x0203, 0x04050607, 0x08090a0b0c0d0e0full},
    {"Little", Endianness::Little, sampleBytes, 0x01, 0x0302, 0x07060504, 0x0f0e0d0c0b0a0908ull},
};

TEST_F(FileReaderTest, FieldsInEitherByteOrder) {
  for (const auto& c : orderCases) {
    SCOPED_TRACE(c.name);
    auto reader = open(c.bytes, c.endianness);
    ASSERT_NE(reader, nullptr);
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    EXPECT_EQ(reader->readFields("%1%2%4%8", &u8, &u16, &u32, &u64), 4);
    EXPECT_EQ(u8, c.u8);
    EXPECT_EQ(u16, c.u16);
    EXPECT_EQ(u32, c.u32);
    EXPECT_EQ(u64, c.u64);
    EXPECT_EQ(reader->getPosition(), 15);
  }
}

TEST_F(FileReaderTest, WriterProducesWhatTheReaderReadsBack) {
  for (const auto& c : orderCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.path("out");
    {
      std::unique_ptr<util::FileWriter> writer(util::FileWriter::open(path.c_str(), c.endianness));
      ASSERT_NE(writer, nullptr);
      EXPECT_EQ(writer->writeFields("%1%2%4%8", int{c.u8}, int{c.u16}, static_cast<int>(c.u32),
                                    static_cast<std::int64_t>(c.u64)),
                4);
    }
    EXPECT_EQ(dir_.read("out"), c.bytes);
  }
}

TEST_F(FileReaderTest, SpecificByteOrderCases) {
  auto big = open(std::string("\0\0\1\2", 4), Endianness::Big);
  int value = 0;
  EXPECT_EQ(big->readFields("%4", &value), 1);
  EXPECT_EQ(value, 258);
  auto little = open(std::string("\0\0\1\2", 4), Endianness::Little);
  EXPECT_EQ(little->readFields("%4", &value), 1);
  EXPECT_EQ(value, 0x02010000);

  const std::string path = dir_.path("out");
  {
    std::unique_ptr<util::FileWriter> writer(util::FileWriter::open(path.c_str(), Endianness::Big));
    EXPECT_EQ(writer->writeFields("%2", 0x12345), 1);
  }
  EXPECT_EQ(dir_.read("out"), "\x23\x45");
}

TEST_F(FileReaderTest, FormatStopsAtTheFirstFailure) {
  struct Case {
    const char* name;
    const char* format;
    int completed;
    long position;
  };
  // A 12-byte file; each read goes into a field that starts out as 0x55555555.
  const std::vector<Case> cases = {
      {"ShortSecondField", ".6%4%4", 2, 12},
      {"UnknownSize", "%3", 0, 0},
      {"SkipThenField", ".8%2", 2, 10},
      {"Empty", "", 0, 0},
      {"PointWithoutDigits", ".x%4", 0, 0},
      {"OverflowingSkip", ".99999999999999999999%4", 0, 0},
      {"SkipBeyondInt", ".2147483648%4", 0, 0},
      {"OtherCharacterEnds", "%4 %4", 1, 4},
      {"ZeroSkip", ".0%1", 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto reader = open("abcdefghijkl", Endianness::Little);
    std::uint32_t first = 0x55555555;
    std::uint32_t second = 0x55555555;
    EXPECT_EQ(reader->readFields(c.format, &first, &second), c.completed);
    EXPECT_EQ(reader->getPosition(), c.position);
  }
  auto reader = open("abcdef", Endianness::Big);
  std::uint32_t first = 0;
  std::uint32_t second = 0x55555555;
  EXPECT_EQ(reader->readFields("%4%4", &first, &second), 1);
  EXPECT_EQ(first, 0x61626364u);
  EXPECT_EQ(second, 0x55555555u);
}

TEST_F(FileReaderTest, ReadBytesStopsAtTheEnd) {
  auto reader = open("abcd", Endianness::Big);
  char buffer[10] = {};
  EXPECT_EQ(reader->readBytes(0, buffer), 0);
  EXPECT_EQ(reader->readBytes(-5, buffer), 0);
  EXPECT_EQ(reader->readBytes(10, buffer), 4);
  EXPECT_EQ(std::string(buffer), "abcd");
  EXPECT_EQ(reader->readBytes(10, buffer), 0);
}

TEST_F(FileReaderTest, StringsUpToTheirNul) {
  const std::string long600(600, 'x');
  auto reader = open(std::string("abc\0def", 7), Endianness::Big);
  char* first = reader->readString();
  EXPECT_STREQ(first, "abc");
  std::free(first);
  EXPECT_EQ(reader->readString(), nullptr);
  EXPECT_EQ(reader->getPosition(), 7);

  const std::vector<std::string> whole = {std::string(), std::string(255, 'a'), std::string(256, 'b'),
                                          std::string(257, 'c'), long600};
  for (const std::string& text : whole) {
    SCOPED_TRACE(text.size());
    auto stringReader = open(text + std::string(1, '\0') + "tail", Endianness::Little);
    char* read = stringReader->readString();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::string(read), text);
    std::free(read);
  }
  EXPECT_EQ(open(long600, Endianness::Big)->readString(), nullptr);
}

TEST_F(FileReaderTest, WriterStringsBytesAndSkips) {
  const std::string path = dir_.path("out");
  {
    std::unique_ptr<util::FileWriter> writer(util::FileWriter::open(path.c_str(), Endianness::Little));
    EXPECT_EQ(writer->writeString(""), 1);
    EXPECT_EQ(writer->writeString("hi"), 3);
    EXPECT_EQ(writer->writeBytes(2, "xy"), 2);
    EXPECT_EQ(writer->writeFields(".2%1", 0x41), 2);
    EXPECT_EQ(writer->writeFields("%9", 1), 0);
  }
  EXPECT_EQ(dir_.read("out"), std::string("\0hi\0xy\0\0A", 9));
}

TEST_F(FileReaderTest, OpenFailuresAndSeeking) {
  EXPECT_EQ(util::FileReader::open(dir_.path("missing").c_str(), Endianness::Big), nullptr);
  EXPECT_EQ(util::FileWriter::open(dir_.path("no/such/dir").c_str(), Endianness::Big), nullptr);
  auto reader = open("0123456789", Endianness::Big);
  EXPECT_TRUE(reader->seek(-3, util::FileBase::SeekOrigin::End));
  EXPECT_EQ(reader->getPosition(), 7);
  EXPECT_TRUE(reader->seek(-2, util::FileBase::SeekOrigin::Current));
  EXPECT_EQ(reader->getPosition(), 5);
  EXPECT_FALSE(reader->seek(-1, util::FileBase::SeekOrigin::Beginning));
}

}  // namespace
