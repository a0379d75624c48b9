#pragma once
// Collects the vertices of the current primitive and sends them to OpenGL in one
// glBegin/glEnd, so that runs of lines, rectangles and glyph quads cost one call each.

#include <memory>

#include "ui/color/Color.h"

namespace ui::detail {

enum PrimitiveKind {
  PRIMITIVE_LINES = 0,
  PRIMITIVE_LINE_LOOP = 1,
  PRIMITIVE_LINE_STRIP = 2,
  PRIMITIVE_POLYGON = 3,
  PRIMITIVE_QUADS = 4,
  PRIMITIVE_TRIANGLE_FAN = 5,
};

class VertexBatch {
 public:
  static constexpr int CAPACITY = 4096;

  VertexBatch();

  // Flushes first when the kind changes.
  void setKind(PrimitiveKind kind);
  // 0 switches texturing off. Flushes first when the texture changes.
  void setTexture(unsigned int texture);
  // Forgets which texture is bound, after someone else bound one.
  void invalidateTexture() { texture_ = kUnknownTexture; }
  // Copied into every vertex added from now on.
  void setColor(Color const& color);
  // When the batch is full, lines and quads go out as they stand; an outline, strip, polygon or
  // fan goes out as a piece, and the next piece joins on to it, so the shape stays whole.
  void addVertex(float x, float y, float u = 0, float v = 0);
  // Ends the primitive. Lines and quads go out as whole primitives only: up to three vertices
  // may stay behind.
  void flush();

  PrimitiveKind getKind() const { return kind_; }
  int getVertexCount() const { return count_; }

 private:
  static constexpr unsigned int kUnknownTexture = ~0u;

  struct Vertex {
    float color[4];
    float textureCoordinate[2];
    float position[2];
  };

  void sendPiece();
  void send(unsigned int mode, int count, Vertex const* closing) const;
  Vertex vertexAt(int index) const;
  void setVertex(int index, Vertex const& vertex);

  std::unique_ptr<float[]> colors_;
  std::unique_ptr<float[]> textureCoordinates_;
  std::unique_ptr<float[]> positions_;
  float color_[4] = {1, 1, 1, 1};
  PrimitiveKind kind_ = PRIMITIVE_QUADS;
  int count_ = 0;
  unsigned int texture_ = 0;
  // An outline sent in pieces: where it started, to close it at the end.
  bool loopContinues_ = false;
  Vertex loopStart_{};
};

}  // namespace ui::detail
