// Files named by documents: relative paths, members of ZIP archives (built here with
// minizip's writer), their temporary copies, and PNG images written with ImageWriterPng.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/document/DocumentFiles.h"
#include "ui/document/detail/XmlResources.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/FontFile.h"
#include "ui/graphics/ImageWriterPng.h"
#include "ui/toolkit/widgets/ImageIcon.h"
#include "ui/toolkit/widgets/Label.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/widgets/buttons/Button.h"
#include "ui/toolkit/widgets/buttons/Dial.h"

namespace {

// Regular-weight Vera font file, stored inside a test archive and compared byte for byte with its
// temporary copy.
std::string const kVeraPath = "/usr/share/fonts/truetype/ttf-bitstream-vera/Vera.ttf";

using Members = std::vector<std::pair<std::string, std::string>>;

// `method` 0 stores the bytes as they are, so their sizes can be forged afterwards.
std::string writeZip(test::TempDir const& dir, std::string const& name, Members const& members, int method) {
  // The archive is written into the test's own folder, so relative references from documents there
  // can reach it.
  std::string const path = dir.path(name);
  // APPEND_STATUS_CREATE makes a new archive instead of appending to an existing file.
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  EXPECT_NE(zip, nullptr);
  for (auto const& [member, bytes] : members) {
    // Zeroed file info: no timestamp or attributes are set for the members.
    zip_fileinfo info{};
    // Stored members (method 0) get level 0; any other method uses zlib's default compression
    // level.
    EXPECT_EQ(zipOpenNewFileInZip64(zip, member.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                    method == 0 ? 0 : Z_DEFAULT_COMPRESSION, 0),
              ZIP_OK);
    EXPECT_EQ(zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())), ZIP_OK);
    EXPECT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  // Closing writes the central directory, without which the archive cannot be opened for reading.
  EXPECT_EQ(zipClose(zip, nullptr), ZIP_OK);
  return path;
}

// A PNG of `width` x 1 opaque red pixels; returns its bytes.
std::string writePng(test::TempDir const& dir, std::string const& name, int width) {
  // Four bytes per pixel in R, G, B, A order, so a width of 2 gives 8 bytes.
  std::vector<unsigned char> rgba;
  for (int x = 0; x < width; ++x) {
    rgba.insert(rgba.end(), {255, 0, 0, 255});
  }
  EXPECT_TRUE(ui::ImageWriterPng::writeRgba(dir.path(name).c_str(), width, 1, rgba.data()));
  // The file is read back so its bytes can be stored as an archive member too.
  return dir.read(name);
}

// Points get_temp_file_name at a folder of the test's own while it lives.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string const& path) {
    // A TMPDIR of the process is saved, so the destructor can put it back.
    if (char const* old = std::getenv("TMPDIR")) {
      previous_ = old;
    }
    // The third argument 1 overwrites any existing value.
    setenv("TMPDIR", path.c_str(), 1);
  }
  ~TemporaryFolder() {
    if (previous_) {
      setenv("TMPDIR", previous_->c_str(), 1);
    } else {
      // TMPDIR was unset before, so it is removed again instead of set to some value.
      unsetenv("TMPDIR");
    }
  }

 private:
  // Empty when TMPDIR was not set at construction.
  std::optional<std::string> previous_;
};

// Counts only the folder's direct entries; temporary copies are written straight into it.
std::size_t countFiles(std::string const& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] auto const& entry : std::filesystem::directory_iterator(folder)) {
    ++count;
  }
  return count;
}

class XmlArchiveTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: files_ first, then tmp_ from its folder, then folder_,
  // which needs tmp_ already set.
  XmlArchiveTest() : tmp_(files_.dir().path("tmp")), folder_(tmp_) {
    std::filesystem::create_directory(tmp_);
  }

  // Declared before tmp_ and folder_ because both are built from its folder.
  test::DocumentFiles files_;
  std::string const tmp_;
  TemporaryFolder folder_;
};

// Reads the file in binary mode; a file that cannot be opened gives an empty string.
std::string readWhole(std::string const& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(XmlArchiveTest, MembersAreCopiedOutAndRemovedWithTheDocument) {
  std::string const vera = readWhole(kVeraPath);
  ASSERT_FALSE(vera.empty());
  // Three members, each of which must be copied out to its own temporary file.
  writeZip(files_.dir(), "assets.zip",
           {{"images/dot.png", writePng(files_.dir(), "dot.png", 2)},
            {"fonts/Vera.ttf", vera},
            {"run.lua", "fromArchive = 1"}},
           Z_DEFLATED);
  test::LogCapture log;
  // Relative archive references start from the document's folder.
  ASSERT_TRUE(
      files_.read("<font src='assets.zip|fonts/Vera.ttf'/><label name='l' icon='assets.zip|images/dot.png'/>"
                  "<script src='assets.zip|run.lua'/>"));
  // None of the three archive references may log anything.
  EXPECT_TRUE(log.messages().empty());
  auto* icon = dynamic_cast<ui::ImageIcon*>(files_.find<ui::Label>("l")->getIcon());
  ASSERT_NE(icon, nullptr);
  // Width 2 comes from the two-pixel PNG stored in the archive.
  EXPECT_EQ(icon->getWidth(), 2);
  ui::FontFile* font = files_.document().getFont("Bitstream Vera Sans");
  ASSERT_NE(font, nullptr);
  // The font is loaded from its temporary copy, so the path must begin with the test's temporary
  // folder, and the copy must match the original bytes.
  std::string const fontCopy = font->getPath();
  EXPECT_EQ(fontCopy.rfind(tmp_ + "/", 0), 0u);
  EXPECT_EQ(readWhole(fontCopy), vera);
  EXPECT_TRUE(files_.document().runScript("assert(fromArchive == 1)"));
  // One temporary copy per member: font, image and script.
  EXPECT_EQ(countFiles(tmp_), 3u);
  files_.destroyDocument();
  // Destroying the document deletes all its temporary copies.
  EXPECT_EQ(countFiles(tmp_), 0u);
}

TEST_F(XmlArchiveTest, MembersAreFoundByTheirExactName) {
  writeZip(files_.dir(), "assets.zip", {{"images/dot.png", writePng(files_.dir(), "dot.png", 1)}},
           Z_DEFLATED);
  test::LogCapture log;
  // Member names are matched case-sensitively, so "Images/Dot.png" misses "images/dot.png"; the
  // second label names an archive that does not exist.
  ASSERT_TRUE(
      files_.read("<label name='case' icon='assets.zip|Images/Dot.png'/>\n"
                  "<label name='archive' icon='missing.zip|images/dot.png'/>"));
  std::string const dir = files_.dir().root() + "/";
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{"XmlReader: failed to read file \"Images/Dot.png\" from zip file \"" +
                                          dir + "assets.zip\" (line 1).",
                                      "XmlReader: failed to read file \"images/dot.png\" from zip file \"" +
                                          dir + "missing.zip\" (line 2)."}));
  EXPECT_EQ(files_.find<ui::Label>("case")->getIcon(), nullptr);
  EXPECT_EQ(files_.find<ui::Label>("archive")->getIcon(), nullptr);
  // Failed lookups leave no temporary files behind.
  EXPECT_EQ(countFiles(tmp_), 0u);
}

// Rewrites the uncompressed size that the local and the central header of the archive's one
// member declare, leaving the data as it is.
void forgeDeclaredSize(std::string const& path, std::uint32_t size) {
  // Bytes are patched in memory and the whole file is written back afterwards.
  std::string bytes = readWhole(path);
  auto patch = [&](std::string const& signature, std::size_t offset) {
    // The first match of the signature is taken; with one stored member holding short text, that
    // is the member's header.
    std::size_t const at = bytes.find(signature);
    ASSERT_NE(at, std::string::npos);
    for (int k = 0; k < 4; ++k) {
      // ZIP stores sizes little-endian: 1000 (0x3E8) becomes the bytes E8 03 00 00.
      bytes[at + offset + k] = static_cast<char>((size >> (8 * k)) & 0xff);
    }
  };
  // Byte 22 of a local file header and byte 24 of a central directory header start the 4-byte
  // uncompressed size.
  patch(std::string("PK\x03\x04", 4), 22);
  patch(std::string("PK\x01\x02", 4), 24);
  // Truncating rewrites the archive with the forged sizes in place.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(XmlArchiveTest, RefusesMembersLargerThanTheLimit) {
  // Stored, so the five bytes of "small" sit in the archive unchanged while the declared size is
  // forged.
  std::string const zip = writeZip(files_.dir(), "big.zip", {{"big.bin", "small"}}, 0);
  std::uint32_t const declared = 0xfffffff0u;
  // Checked at compile time, so the test keeps exceeding the limit if the limit changes.
  static_assert(declared > ui::detail::XmlResources::MAX_MEMBER_SIZE);
  forgeDeclaredSize(zip, declared);
  test::LogCapture log;
  ASSERT_TRUE(files_.read("<script src='big.zip|big.bin'/>"));
  // The general read failure comes first, then the message naming the declared size and the limit.
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{
                "XmlReader: failed to read file \"big.bin\" from zip file \"" + zip + "\" (line 1).",
                "XmlReader: member \"big.bin\" declares " + std::to_string(declared) +
                    " bytes, more than the limit of " +
                    std::to_string(ui::detail::XmlResources::MAX_MEMBER_SIZE) + "."}));
  // A refused member is never copied out.
  EXPECT_EQ(countFiles(tmp_), 0u);
}

TEST_F(XmlArchiveTest, AMemberShorterThanDeclaredIsRefused) {
  std::string const zip = writeZip(files_.dir(), "short.zip", {{"short.bin", "abc"}}, 0);
  // Declares 1000 bytes while only 3 are stored, so reading the member must fall short.
  forgeDeclaredSize(zip, 1000);
  test::LogCapture log;
  ASSERT_TRUE(files_.read("<script src='short.zip|short.bin'/>"));
  EXPECT_EQ(log.messages(),
            std::vector<std::string>{"XmlReader: failed to read file \"short.bin\" from zip file \"" + zip +
                                     "\" (line 1)."});
}

TEST_F(XmlArchiveTest, ReportsAMissingTemporaryFolder) {
  writeZip(files_.dir(), "assets.zip", {{"run.lua", "x = 1"}}, Z_DEFLATED);
  // Overrides the fixture's TMPDIR with a folder that does not exist until this object dies, when
  // the fixture's value returns.
  TemporaryFolder const missing(files_.dir().path("no-such-folder"));
  test::LogCapture log;
  ASSERT_TRUE(files_.read("<script src='assets.zip|run.lua'/>"));
  EXPECT_EQ(log.messages(),
            std::vector<std::string>{"XmlReader: failed to generate temp filename (line 1)."});
}

// Caps the size of files this process writes, so that writing a temporary copy falls short.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    // Only the soft limit is lowered; the hard limit stays as it was, so the destructor can raise
    // the soft limit back.
    rlimit const limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restored in the reverse order of the constructor.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

TEST_F(XmlArchiveTest, ReportsAShortWriteAndStillRemovesTheCopy) {
  // An 8192-byte member cannot fit a copy under the 1024-byte limit set below.
  writeZip(files_.dir(), "assets.zip", {{"run.lua", std::string(8192, '-')}}, Z_DEFLATED);
  test::LogCapture log;
  {
    // The limit lasts only while the document is read, so later checks and deletions are not
    // affected.
    FileSizeLimit const limit(1024);
    ASSERT_TRUE(files_.read("<script src='assets.zip|run.lua'/>"));
  }
  std::vector<std::string> const messages = log.messages();
  ASSERT_EQ(messages.size(), 1u);
  std::string const head = "XmlReader: failed to write 8192 bytes to temp file \"" + tmp_ + "/";
  EXPECT_EQ(messages[0].rfind(head, 0), 0u) << messages[0];
  EXPECT_EQ(messages[0].substr(messages[0].size() - 11), "\" (line 1).");
  // The short copy stays on disk until the document is destroyed, which then removes it.
  EXPECT_EQ(countFiles(tmp_), 1u);
  files_.destroyDocument();
  EXPECT_EQ(countFiles(tmp_), 0u);
}

std::vector<int> variantWidths(ui::Image* image) {
  std::vector<int> widths;
  // Images that are not multi-resolution, and null, give an empty list.
  auto* variants = dynamic_cast<ui::BaseMultiResolutionImage*>(image);
  if (variants) {
    for (ui::Image* variant : variants->getResolutionVariants()) {
      widths.push_back(variant->getWidth());
    }
  }
  return widths;
}

TEST_F(XmlArchiveTest, ImageListsBecomeOneMultiResolutionImage) {
  writePng(files_.dir(), "dot.png", 3);
  writePng(files_.dir(), "dot@2x.png", 6);
  test::LogCapture log;
  ASSERT_TRUE(
      files_.read("<button name='b' icon='dot.png,dot@2x.png' pressed-icon='dot@2x.png'/>"
                  "<panel name='p' background-image='" +
                  files_.dir().path("dot.png") +
                  "'/>"
                  "<dial name='d'><tick icon='dot.png' rollover-icon='dot@2x.png'/></dial>\n"
                  "<label name='missing' icon='dot.png,missing.png'/>\n<label name='none' icon=''/>"));
  // One file missing from a list drops the whole icon with one message; an empty attribute gives
  // no icon and no message.
  EXPECT_EQ(log.messages(), std::vector<std::string>{"XmlReader: failed to load image attribute (line 2)."});
  auto* button = files_.find<ui::Button>("b");
  auto* icon = dynamic_cast<ui::ImageIcon*>(button->getIcon());
  ASSERT_NE(icon, nullptr);
  // A comma-separated list becomes one image whose variants keep the listed order: 3 then 6 pixels
  // wide, with the icon taking the width of the first.
  EXPECT_EQ(variantWidths(icon->getImage()), (std::vector<int>{3, 6}));
  EXPECT_EQ(icon->getWidth(), 3);
  ASSERT_NE(button->getPressedIcon(), nullptr);
  EXPECT_EQ(button->getPressedIcon()->getWidth(), 6);
  EXPECT_EQ(button->getRolloverIcon(), nullptr);
  // A single absolute path still yields a multi-resolution image with one variant.
  EXPECT_EQ(variantWidths(files_.find<ui::Panel>("p")->getBackgroundImage()), std::vector<int>{3});
  auto* dial = files_.find<ui::Dial>("d");
  ASSERT_EQ(dial->getTickCount(), 1u);
  ASSERT_NE(dial->getIcon(0), nullptr);
  EXPECT_EQ(dial->getIcon(0)->getWidth(), 3);
  ASSERT_NE(dial->getRolloverIcon(0), nullptr);
  EXPECT_EQ(dial->getRolloverIcon(0)->getWidth(), 6);
  // Tick icons that are not given stay null.
  EXPECT_EQ(dial->getPressedIcon(0), nullptr);
  EXPECT_EQ(files_.find<ui::Label>("missing")->getIcon(), nullptr);
  EXPECT_EQ(files_.find<ui::Label>("none")->getIcon(), nullptr);
}

}  // namespace
