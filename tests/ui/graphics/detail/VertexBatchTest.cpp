#include <gtest/gtest.h>

#include "ui/graphics/detail/VertexBatch.h"

namespace {

using ui::detail::VertexBatch;

// No OpenGL context is current here: the batch's calls go to the library's no-op dispatch,
// which leaves what the batch keeps back.
TEST(VertexBatchTest, QuadsAndLinesCollectAcrossCallsUntilTheKindChanges) {
  VertexBatch batch;
  EXPECT_EQ(batch.getKind(), ui::detail::PRIMITIVE_QUADS);
  for (int i = 0; i < 8; ++i) {
    batch.addVertex(static_cast<float>(i), 0);
  }
  EXPECT_EQ(batch.getVertexCount(), 8);
  batch.setKind(ui::detail::PRIMITIVE_QUADS);
  EXPECT_EQ(batch.getVertexCount(), 8);
  batch.setKind(ui::detail::PRIMITIVE_LINE_LOOP);
  EXPECT_EQ(batch.getVertexCount(), 0);
}

TEST(VertexBatchTest, OnlyWholePrimitivesOfLinesAndQuadsAreSent) {
  struct Case {
    ui::detail::PrimitiveKind kind;
    int added;
    int left;
  };
  for (Case const& c :
       {Case{ui::detail::PRIMITIVE_QUADS, 7, 3}, Case{ui::detail::PRIMITIVE_LINES, 5, 1},
        Case{ui::detail::PRIMITIVE_POLYGON, 7, 0}, Case{ui::detail::PRIMITIVE_TRIANGLE_FAN, 5, 0}}) {
    SCOPED_TRACE(c.kind);
    VertexBatch batch;
    batch.setKind(c.kind);
    for (int i = 0; i < c.added; ++i) {
      batch.addVertex(0, static_cast<float>(i));
    }
    batch.flush();
    EXPECT_EQ(batch.getVertexCount(), c.left);
  }
}

// A full batch goes out before the next vertex. Lines and quads leave nothing behind; a piece of an
// outline, strip, polygon or fan leaves the vertices the next piece joins on to.
TEST(VertexBatchTest, AFullBatchIsSentBeforeTheNextVertex) {
  struct Case {
    ui::detail::PrimitiveKind kind;
    int kept;
  };
  for (Case const& c :
       {Case{ui::detail::PRIMITIVE_LINES, 0}, Case{ui::detail::PRIMITIVE_QUADS, 0},
        Case{ui::detail::PRIMITIVE_LINE_STRIP, 1}, Case{ui::detail::PRIMITIVE_LINE_LOOP, 1},
        Case{ui::detail::PRIMITIVE_POLYGON, 2}, Case{ui::detail::PRIMITIVE_TRIANGLE_FAN, 2}}) {
    SCOPED_TRACE(c.kind);
    VertexBatch batch;
    batch.setKind(c.kind);
    for (int i = 0; i < VertexBatch::CAPACITY; ++i) {
      batch.addVertex(0, 0);
    }
    EXPECT_EQ(batch.getVertexCount(), VertexBatch::CAPACITY);
    batch.addVertex(1, 1);
    EXPECT_EQ(batch.getVertexCount(), c.kept + 1);
  }
}

}  // namespace
