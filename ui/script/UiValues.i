// The "ui" module's values, fonts, images and drawing (included by Ui.i).
//
// Left out: raw arrays and out-arrays (matrix copies, point arrays, polygon vertex arrays,
// colour component arrays, pixel pointers), writing a graphics state to a FILE*, and the
// operations that need a font cache (which belongs to a graphics and is not exposed).

// Geometry and plain values.
KOVA_READONLY_STATIC(ui::Dimension, ui_Dimension, double, MAX_WIDTH)
KOVA_READONLY_STATIC(ui::Dimension, ui_Dimension, double, MAX_HEIGHT)
%include "ui/Dimension.h"
%include "ui/Insets.h"
%include "ui/Object.h"
%include "ui/KeyStroke.h"
%include "ui/Icon.h"
%include "ui/Alignment.h"
%newobject clone;
%include "ui/PaintPattern.h"
// Components run from 0 to 1; the 0-255 integer form cannot be told apart from it.
%ignore ui::Color::Color(int, int, int, int);
%ignore ui::Color::getComponents;
%include "ui/Color.h"
KOVA_READONLY_STATIC(ui::FontMetrics, ui_FontMetrics, int, CHARACTER_COUNT)
%ignore ui::FontMetrics::FontMetrics(double const*, int, int, int, int, int, int);
%include "ui/LineMetrics.h"
%include "ui/FontMetrics.h"
%ignore ui::Point::translate(int, int);
%include "ui/Point.h"
%ignore ui::Rectangle::Rectangle(int, int, int, int);
%ignore ui::Rectangle::contains(int, int) const;
%include "ui/Rectangle.h"
%include "ui/Orientation.h"
%ignore ui::AffineTransform::AffineTransform(double const*);
%ignore ui::AffineTransform::AffineTransform(double const (&)[9], int);
%ignore ui::AffineTransform::getMatrix;
%ignore ui::AffineTransform::transform(Point const*, unsigned int, Point*, unsigned int, unsigned int) const;
%include "ui/AffineTransform.h"
%include "ui/Axis.h"
%include "ui/Bias.h"
%include "ui/BlendFactor.h"

// Images and fonts.
%include "ui/Image.h"
KOVA_READONLY_STATIC(ui::BufferedImage, ui_BufferedImage, int, TILE_SIZE)
%ignore ui::BufferedImage::getPixel;
%include "ui/BufferedImage.h"
%include "ui/Clipboard.h"
%include "ui/FontStyle.h"
%ignore ui::Font::getFontMetrics;
%ignore ui::Font::getLineMetrics;
%ignore ui::Font::getStringBounds;
%ignore ui::Font::createGlyphVector;
%ignore ui::Font::releaseGlyphVector;
%newobject ui::Font::createFont;
%newobject deriveFont;
%newobject deriveFontWithStyle;
%newobject deriveFontWithSize;
%include "ui/Font.h"
%include "ui/FontFile.h"
%include "ui/Gradient.h"
%include "ui/ImageIcon.h"
%include "ui/Integer.h"
%include "ui/String.h"

// Drawing. The integer forms of the calls that also take floats would hide the float forms.
%ignore ui::Graphics::drawLine(int, int, int, int);
%ignore ui::Graphics::drawString(char const*, int, int);
%ignore ui::Graphics::translate(int, int);
%ignore ui::Graphics::drawPolygon;
%ignore ui::Graphics::drawPolyline;
%ignore ui::Graphics::fillPolygon;
%ignore ui::Graphics2d::getDeviceConfiguration;
%include "ui/ColorMask.h"
%include "ui/Graphics.h"
%include "ui/Graphics2d.h"
%ignore ui::GraphicsState::writeToFile;
%include "ui/GraphicsState.h"
