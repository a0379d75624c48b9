#include "ui/ImageIcon.h"

#include "ui/Graphics.h"

namespace ui {

ImageIcon::ImageIcon(Image* image) : image_(image) {
  util::retain(image_);
}

ImageIcon::~ImageIcon() {
  util::release(image_);
}

void ImageIcon::paint(Graphics& g, int x, int y) {
  g.drawImage(image_, x, y);
}

}  // namespace ui
