#include "ui/detail/VertexBatch.h"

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
    flush();
    kind_ = kind;
  }
}

void VertexBatch::setTexture(unsigned int texture) {
  if (texture == texture_) {
    return;
  }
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
  std::copy_n(color.getComponents(), 4, color_);
}

void VertexBatch::addVertex(float x, float y, float u, float v) {
  if (count_ == CAPACITY) {
    flush();
  }
  std::copy_n(color_, 4, &colors_[count_ * 4]);
  textureCoordinates_[count_ * 2] = u;
  textureCoordinates_[count_ * 2 + 1] = v;
  positions_[count_ * 2] = x;
  positions_[count_ * 2 + 1] = y;
  ++count_;
}

void VertexBatch::flush() {
  int const size = primitiveSize(kind_);
  int const sent = count_ / size * size;
  if (sent > 0) {
    bool const textured = texture_ != 0 && texture_ != kUnknownTexture;
    glBegin(modeOf(kind_));
    for (int i = 0; i < sent; ++i) {
      glColor4fv(&colors_[i * 4]);
      if (textured) {
        glTexCoord2fv(&textureCoordinates_[i * 2]);
      }
      glVertex2fv(&positions_[i * 2]);
    }
    glEnd();
  }
  int const left = count_ - sent;
  std::copy_n(&colors_[sent * 4], left * 4, &colors_[0]);
  std::copy_n(&textureCoordinates_[sent * 2], left * 2, &textureCoordinates_[0]);
  std::copy_n(&positions_[sent * 2], left * 2, &positions_[0]);
  count_ = left;
}

}  // namespace ui::detail
