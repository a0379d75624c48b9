// Document windows whose files open themselves again, directly or through a cycle of files:
// the nested reads stop at the document's limit with one warning, the window at the limit is
// made but left unread, and the depth counts only reads still in progress. Windows are made
// without showing them, so no X server is needed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/util/TempDir.h"
#include "ui/document/Document.h"
#include "ui/document/DocumentWindowT.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/Frame.h"

namespace {

// A file that holds a label (so a read shows) and a script that opens `next` for a window
// named "again" through `creator`, owned by `owner` ("nil" or "panel").
std::string windowFile(char const* creator, char const* owner, std::string const& next) {
  return std::string("<aplgui><label name='level'/><script>document:") + creator + "('again', " + owner +
         ", '" + next + "')</script></aplgui>";
}

ui::Document* documentOf(ui::Component* window) {
  if (auto* dialog = dynamic_cast<ui::DocumentWindowT<ui::Dialog>*>(window)) {
    return dialog->getDocument();
  }
  if (auto* frame = dynamic_cast<ui::DocumentWindowT<ui::Frame>*>(window)) {
    return frame->getDocument();
  }
  return nullptr;
}

// Follows the chain of "again" windows below `window`.
struct Chain {
  int windows = 0;
  int readDocuments = 0;
  ui::Document* first = nullptr;
  ui::Document* last = nullptr;
};

Chain follow(ui::Component* window) {
  Chain chain;
  while (ui::Document* document = documentOf(window)) {
    ++chain.windows;
    chain.first = chain.first ? chain.first : document;
    chain.last = document;
    if (document->getComponentByName("level") != nullptr) {
      ++chain.readDocuments;
    }
    window = document->getComponentByName("again");
  }
  return chain;
}

struct NestingCase {
  char const* name;
  // File name, creator and owner of each file of the cycle; each opens the next, the last the first.
  std::vector<std::vector<char const*>> files;
};

class DocumentNestingTest : public testing::TestWithParam<NestingCase> {};

TEST_P(DocumentNestingTest, ReadsStopAtTheLimitAndOnlyEnclosingReadsCount) {
  NestingCase const& c = GetParam();
  test::TempDir dir;
  for (std::size_t i = 0; i < c.files.size(); ++i) {
    std::vector<char const*> const& next = c.files[(i + 1) % c.files.size()];
    dir.write(c.files[i][0], windowFile(next[1], next[2], dir.path(next[0])));
  }
  std::string const start = dir.path(c.files[0][0]);
  auto root = std::make_unique<ui::Document>(ui::kPlatformPeerType);
  test::LogCapture log;
  ui::Component* first = root->createDialogForWindow("first", nullptr, start.c_str());

  // The root's own read opens level 1; levels 1 to 8 are read, and the window that level 8
  // opens is made but not read.
  Chain const chain = follow(first);
  EXPECT_EQ(chain.readDocuments, ui::Document::kMaxWindowReadDepth);
  EXPECT_EQ(chain.windows, ui::Document::kMaxWindowReadDepth + 1);
  ASSERT_NE(chain.last, nullptr);
  EXPECT_EQ(chain.last->getComponentByName("level"), nullptr);
  EXPECT_EQ(chain.last->getComponentByName("again"), nullptr);
  EXPECT_EQ(log.count("documents read for windows nest more than 8 deep."), 1);
  // Every level below the limit read its file whole, scripts included.
  EXPECT_EQ(log.count("XmlReader:"), 0);

  // Once its read is over, a document of the chain starts from depth 0 again: a script it
  // runs later opens a whole chain of its own.
  log.clear();
  std::string const later = "document:createDialogForWindow('later', nil, '" + start + "')";
  ASSERT_TRUE(chain.first->runScript(later.c_str()));
  Chain const again = follow(chain.first->getComponentByName("later"));
  EXPECT_EQ(again.readDocuments, ui::Document::kMaxWindowReadDepth);
  EXPECT_EQ(again.windows, ui::Document::kMaxWindowReadDepth + 1);
  EXPECT_EQ(log.count("documents read for windows nest more than 8 deep."), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, DocumentNestingTest,
    testing::Values(NestingCase{"self_dialog", {{"self.xml", "createDialogForWindow", "nil"}}},
                    NestingCase{"self_frame_for_panel", {{"self.xml", "createFrameForPanel", "panel"}}},
                    NestingCase{"two_file_cycle",
                                {{"a.xml", "createDialogForPanel", "panel"},
                                 {"b.xml", "createFrameForWindow", "nil"}}}),
    [](testing::TestParamInfo<NestingCase> const& info) { return std::string(info.param.name); });

}  // namespace
