/*
 * Three parallel arrays of CAPACITY vertices hold each vertex's colour, texture coordinate and
 * position. addVertex stamps the current colour into them. Changing the kind or the texture
 * flushes first, because pending vertices belong to the old state. When the arrays fill up, lines
 * and quads are flushed whole. Other kinds go out as a piece, and the vertices needed to continue
 * the shape are kept. flush sends only complete primitives and moves any leftover vertices to the
 * front.
 */
#include "ui/graphics/detail/VertexBatch.h"

#include <GL/gl.h>

#include <algorithm>

namespace ui::detail {

namespace {

GLenum modeOf(PrimitiveKind kind) {
  switch (kind) {
    case PRIMITIVE_LINES:
      return GL_LINES;
    case PRIMITIVE_LINE_LOOP:
      return GL_LINE_LOOP;
    case PRIMITIVE_LINE_STRIP:
      return GL_LINE_STRIP;
    case PRIMITIVE_POLYGON:
      return GL_POLYGON;
    case PRIMITIVE_QUADS:
      return GL_QUADS;
    case PRIMITIVE_TRIANGLE_FAN:
      return GL_TRIANGLE_FAN;
  }
  // Reached only for a value outside the enumerators.
  return GL_QUADS;
}

// Vertices per primitive for the kinds that are sent whole; 1 for the others.
int primitiveSize(PrimitiveKind kind) {
  switch (kind) {
    case PRIMITIVE_LINES:
      return 2;
    case PRIMITIVE_QUADS:
      return 4;
    default:
      return 1;
  }
}

}  // namespace

VertexBatch::VertexBatch()
    : colors_(new float[CAPACITY * 4]),
      textureCoordinates_(new float[CAPACITY * 2]),
      positions_(new float[CAPACITY * 2]) {}

void VertexBatch::setKind(PrimitiveKind kind) {
  if (kind != kind_) {
    // Pending vertices must go out under the kind they were added for.
    flush();
    kind_ = kind;
  }
}

void VertexBatch::setTexture(unsigned int texture) {
  if (texture == texture_) {
    return;
  }
  // The pending vertices were meant for the old texture, so they are drawn before the binding
  // changes.
  flush();
  texture_ = texture;
  if (texture == 0) {
    glDisable(GL_TEXTURE_2D);
  } else {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
}

void VertexBatch::setColor(Color const& color) {
  // Only the first four components are taken.
  std::copy_n(color.getComponents(), 4, color_);
}

void VertexBatch::addVertex(float x, float y, float u, float v) {
  if (count_ == CAPACITY) {
    // CAPACITY is a multiple of 2 and 4, so a full batch of lines or quads flushes completely and
    // count_ drops to 0.
    if (primitiveSize(kind_) > 1) {
      flush();
    } else {
      sendPiece();
    }
  }
  std::copy_n(color_, 4, &colors_[count_ * 4]);
  textureCoordinates_[count_ * 2] = u;
  textureCoordinates_[count_ * 2 + 1] = v;
  positions_[count_ * 2] = x;
  positions_[count_ * 2 + 1] = y;
  ++count_;
}

// Sent as separate primitives, the pieces would each close or fill on their own: a polygon or fan
// keeps its first vertex and the piece's last, a strip or outline the last alone, so that the next
// piece carries on from there. An outline goes out as strips and is closed by its final flush.
void VertexBatch::sendPiece() {
  // A line loop sent in pieces must not close each piece, so it goes out as strips. Its first
  // vertex is saved once so that flush can close the loop.
  bool const loop = kind_ == PRIMITIVE_LINE_LOOP;
  if (loop && !loopContinues_) {
    loopStart_ = vertexAt(0);
    loopContinues_ = true;
  }
  send(loop ? GL_LINE_STRIP : modeOf(kind_), count_, nullptr);
  Vertex const last = vertexAt(count_ - 1);
  // For a polygon or fan, index 0 (the fan centre or first vertex) is left in place and the last
  // vertex moves to index 1. With 5000 fan vertices, the first 4096 are sent, and the remaining
  // 904 follow the kept pair, starting at index 2.
  count_ = kind_ == PRIMITIVE_POLYGON || kind_ == PRIMITIVE_TRIANGLE_FAN ? 2 : 1;
  setVertex(count_ - 1, last);
}

void VertexBatch::flush() {
  int const size = primitiveSize(kind_);
  // Rounds down to whole primitives. Six quad vertices send 4 and keep 2.
  int const sent = count_ / size * size;
  // An outline sent in pieces ends here: its last strip gets the saved first vertex appended to
  // close it.
  if (loopContinues_) {
    send(GL_LINE_STRIP, sent, &loopStart_);
    loopContinues_ = false;
  } else if (sent > 0) {
    send(modeOf(kind_), sent, nullptr);
  }
  int const left = count_ - sent;
  std::copy_n(&colors_[sent * 4], left * 4, &colors_[0]);
  std::copy_n(&textureCoordinates_[sent * 2], left * 2, &textureCoordinates_[0]);
  std::copy_n(&positions_[sent * 2], left * 2, &positions_[0]);
  count_ = left;
}

void VertexBatch::send(unsigned int mode, int count, Vertex const* closing) const {
  // After invalidateTexture the bound texture is unknown, so texture coordinates are left out
  // until setTexture binds a known texture.
  bool const textured = texture_ != 0 && texture_ != kUnknownTexture;
  glBegin(mode);
  for (int i = 0; i < count; ++i) {
    glColor4fv(&colors_[i * 4]);
    if (textured) {
      glTexCoord2fv(&textureCoordinates_[i * 2]);
    }
    glVertex2fv(&positions_[i * 2]);
  }
  if (closing) {
    glColor4fv(closing->color);
    if (textured) {
      glTexCoord2fv(closing->textureCoordinate);
    }
    glVertex2fv(closing->position);
  }
  glEnd();
}

VertexBatch::Vertex VertexBatch::vertexAt(int index) const {
  Vertex vertex;
  std::copy_n(&colors_[index * 4], 4, vertex.color);
  std::copy_n(&textureCoordinates_[index * 2], 2, vertex.textureCoordinate);
  std::copy_n(&positions_[index * 2], 2, vertex.position);
  return vertex;
}

void VertexBatch::setVertex(int index, Vertex const& vertex) {
  std::copy_n(vertex.color, 4, &colors_[index * 4]);
  std::copy_n(vertex.textureCoordinate, 2, &textureCoordinates_[index * 2]);
  std::copy_n(vertex.position, 2, &positions_[index * 2]);
}

}  // namespace ui::detail
