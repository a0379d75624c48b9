/*
 * Draws the retained image unscaled with its top-left corner at (x, y).
 */
#include "ui/toolkit/widgets/ImageIcon.h"

#include "ui/graphics/Graphics.h"

namespace ui {

ImageIcon::ImageIcon(Image* image) : image_(image) {}

void ImageIcon::paint(Graphics& g, int x, int y) {
  g.drawImage(image_.get(), x, y);
}

}  // namespace ui
