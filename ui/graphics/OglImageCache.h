#pragma once

#include <map>
#include <memory>

#include "ui/core/Dimension.h"

namespace ui {

class Image;

// Turns images into OpenGL textures, once per image: a texture is uploaded on first use and
// kept, with its image alive, until the cache goes. Texture sizes are powers of two and hold
// the image bottom row first.
//
// Thread contract: used only inside a frame, with the context current and locked. Touches
// the GL_TEXTURE_2D binding whenever it creates or uploads a texture.
class OglImageCache {
 public:
  OglImageCache();
  // Deletes the textures: the context must be current.
  ~OglImageCache();
  OglImageCache(OglImageCache const&) = delete;
  OglImageCache& operator=(OglImageCache const&) = delete;

  // Creates and uploads the texture on first use.
  unsigned int getTexture(Image* image);
  bool hasTexture(Image* image) const { return images_.count(image) != 0; }
  // (0, 0) when the image has no texture yet.
  Dimension getTextureSize(Image* image) const;

 private:
  class ImageTexture;
  std::map<Image*, std::unique_ptr<ImageTexture>> images_;
};

}  // namespace ui
