// The "ui" module's values, fonts, images and drawing (included by Ui.i).
//
// Left out: raw arrays and out-arrays (matrix copies, point arrays, polygon vertex arrays,
// colour component arrays, pixel pointers), writing a graphics state to a FILE*, and the
// operations that need a font cache (which belongs to a graphics and is not exposed).

// Geometry and plain values.
KOVA_READONLY_STATIC(ui::Dimension, ui_Dimension, double, MAX_WIDTH)
KOVA_READONLY_STATIC(ui::Dimension, ui_Dimension, double, MAX_HEIGHT)
%include "ui/core/Dimension.h"
%include "ui/core/Insets.h"
%include "ui/core/Object.h"
%include "ui/core/KeyStroke.h"
%include "ui/toolkit/widgets/Icon.h"
%include "ui/core/Alignment.h"
%newobject clone;
%include "ui/color/PaintPattern.h"
// Components run from 0 to 1; the 0-255 integer form cannot be told apart from it.
%ignore ui::Color::Color(int, int, int, int);
%ignore ui::Color::getComponents;
%include "ui/color/Color.h"
KOVA_READONLY_STATIC(ui::FontMetrics, ui_FontMetrics, int, CHARACTER_COUNT)
%ignore ui::FontMetrics::FontMetrics(double const*, int, int, int, int, int, int);
%include "ui/graphics/LineMetrics.h"
%include "ui/graphics/FontMetrics.h"
%ignore ui::Point::translate(int, int);
%include "ui/core/Point.h"
%ignore ui::Rectangle::Rectangle(int, int, int, int);
%ignore ui::Rectangle::contains(int, int) const;
%include "ui/core/Rectangle.h"
%include "ui/core/Orientation.h"
%ignore ui::AffineTransform::AffineTransform(double const*);
%ignore ui::AffineTransform::AffineTransform(double const (&)[9], int);
%ignore ui::AffineTransform::getMatrix;
%ignore ui::AffineTransform::transform(Point const*, unsigned int, Point*, unsigned int, unsigned int) const;
%include "ui/core/AffineTransform.h"
%include "ui/core/Axis.h"
%include "ui/core/Bias.h"
%include "ui/graphics/BlendFactor.h"

// Images and fonts.
%include "ui/graphics/Image.h"
KOVA_READONLY_STATIC(ui::BufferedImage, ui_BufferedImage, int, TILE_SIZE)
%ignore ui::BufferedImage::getPixel;
%include "ui/graphics/BufferedImage.h"
%include "ui/toolkit/windows/Clipboard.h"
%include "ui/graphics/FontStyle.h"
%ignore ui::Font::getFontMetrics;
%ignore ui::Font::getLineMetrics;
%ignore ui::Font::getStringBounds;
%ignore ui::Font::createGlyphVector;
KOVA_NEW_REF(ui::Font)
KOVA_NEW_REF(ui::FontFile)
%newobject ui::Font::createFont;
%newobject deriveFont;
%newobject deriveFontWithStyle;
%newobject deriveFontWithSize;
%include "ui/graphics/Font.h"
// A font file's derived font is a font file to scripts, as before its C++ form came to return a
// util::Ref<Font>. A stand-in of its own name, since ignoring a member also ignores what
// %extend adds under its name.
%ignore ui::FontFile::deriveFont;
%rename(deriveFont) ui::FontFile::kova_deriveFont;
%newobject ui::FontFile::kova_deriveFont;
%extend ui::FontFile {
  ui::FontFile* kova_deriveFont(int style, int size) const {
    return static_cast<ui::FontFile*>($self->deriveFont(style, size).detach());
  }
}
%include "ui/graphics/FontFile.h"
%include "ui/graphics/Gradient.h"
%include "ui/toolkit/widgets/ImageIcon.h"
%include "ui/core/Integer.h"
%include "ui/core/String.h"

// Drawing. The integer forms of the calls that also take floats would hide the float forms.
%ignore ui::Graphics::drawLine(int, int, int, int);
%ignore ui::Graphics::drawString(char const*, int, int);
%ignore ui::Graphics::translate(int, int);
%ignore ui::Graphics::drawPolygon;
%ignore ui::Graphics::drawPolyline;
%ignore ui::Graphics::fillPolygon;
%ignore ui::Graphics2d::getDeviceConfiguration;
%include "ui/graphics/ColorMask.h"
%include "ui/graphics/Graphics.h"
%include "ui/graphics/Graphics2d.h"
%ignore ui::GraphicsState::writeToFile;
%include "ui/graphics/GraphicsState.h"
