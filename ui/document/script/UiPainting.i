// The "ui" module's look-and-feel, painting delegates, recorded drawing, glyph vectors,
// colour spaces and models, rasters, image producers and image files (included by Ui.i).
//
// Delegates are reference-counted objects: a script may make one and set it on a component
// with setUi, which retains it.
//
// Left out: pixels and colour components as raw arrays or pointers (colour models' and
// colour spaces' conversions, raster pixel access, image consumers' pixel blocks, writing raw
// RGBA); polygon vertex arrays; a scroll bar's thumb bounds (an optional); lists of raw
// image pointers (a multi-resolution image's variants: scripts read one with
// getResolutionVariant and make the image with ImageReader.readResolutionVariants); readers
// handed out as unique pointers (scripts make an ImageReaderPng); and the constructors of
// objects that keep an argument unretained (button labels their graphics, image producers
// their image), so a script's object could outlive what it points to.

%{
#include "ui/graphics/AbstractGraphics.h"
#include "ui/graphics/AbstractMultiResolutionImage.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/toolkit/widgets/lists/BasicComboPopup.h"
#include "ui/toolkit/widgets/lists/BasicListUi.h"
#include "ui/graphics/BufferedImageProducer.h"
#include "ui/toolkit/widgets/buttons/ButtonLabel.h"
#include "ui/toolkit/widgets/buttons/ButtonUi.h"
#include "ui/toolkit/widgets/buttons/CheckBoxUi.h"
#include "ui/graphics/ColorModel.h"
#include "ui/graphics/ColorSpace.h"
#include "ui/toolkit/widgets/lists/ComboBoxUi.h"
#include "ui/toolkit/widgets/lists/ComboPopup.h"
#include "ui/graphics/ComponentRgbColorModel.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "ui/toolkit/widgets/buttons/ConstButtonLabel.h"
#include "ui/graphics/Context.h"
#include "ui/toolkit/widgets/DefaultLookAndFeel.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/toolkit/widgets/buttons/DialUi.h"
#include "ui/graphics/GlyphMetrics.h"
#include "ui/graphics/GlyphVector.h"
#include "ui/graphics/ImageConsumer.h"
#include "ui/graphics/ImageListener.h"
#include "ui/graphics/ImageProducer.h"
#include "ui/graphics/ImageReader.h"
#include "ui/graphics/ImageReaderPng.h"
#include "ui/graphics/ImageWriterPng.h"
#include "ui/toolkit/widgets/LabelUi.h"
#include "ui/graphics/LinearRgbColorSpace.h"
#include "ui/toolkit/widgets/lists/ListUi.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/menus/MenuItemUi.h"
#include "ui/graphics/MultiResolutionImage.h"
#include "ui/toolkit/windows/NativePanelUi.h"
#include "ui/graphics/PackedRgbColorModel.h"
#include "ui/toolkit/widgets/PanelUi.h"
#include "ui/toolkit/widgets/menus/PopupMenuUi.h"
#include "ui/graphics/Raster.h"
#include "ui/toolkit/widgets/RoundedPanelUi.h"
#include "ui/toolkit/widgets/scrolling/ScrollBarUi.h"
#include "ui/toolkit/widgets/scrolling/ScrollPaneUi.h"
#include "ui/toolkit/widgets/SeparatorUi.h"
#include "ui/toolkit/widgets/SpinnerIcon.h"
#include "ui/toolkit/widgets/scrolling/TabbedPaneUi.h"
#include "ui/toolkit/widgets/text/TextFieldUi.h"
#include "ui/graphics/TileListener.h"
#include "ui/toolkit/widgets/ToolTipUi.h"
#include "ui/toolkit/widgets/scrolling/ViewportUi.h"
%}

%include "ui/toolkit/widgets/LookAndFeel.h"
%include "ui/toolkit/widgets/DefaultLookAndFeel.h"

// Delegates. The helper classes with a leading underscore are the delegates' own.
%include "ui/toolkit/widgets/ComponentUi.h"
%include "ui/toolkit/widgets/buttons/ButtonUi.h"
KOVA_READONLY_STATIC(ui::CheckBoxUi, ui_CheckBoxUi, int, BOX_SIZE)
KOVA_READONLY_STATIC(ui::CheckBoxUi, ui_CheckBoxUi, int, TEXT_OFFSET)
%include "ui/toolkit/widgets/buttons/CheckBoxUi.h"
%include "ui/toolkit/widgets/buttons/DialUi.h"
%include "ui/toolkit/widgets/LabelUi.h"
%include "ui/toolkit/widgets/PanelUi.h"
%include "ui/toolkit/widgets/RoundedPanelUi.h"
%include "ui/toolkit/widgets/SeparatorUi.h"
KOVA_READONLY_STATIC(ui::PopupMenuUi, ui_PopupMenuUi, int, CORNER_RADIUS)
%include "ui/toolkit/widgets/menus/PopupMenuUi.h"
KOVA_READONLY_STATIC(ui::MenuItemUi, ui_MenuItemUi, int, HORIZONTAL_PADDING)
KOVA_READONLY_STATIC(ui::MenuItemUi, ui_MenuItemUi, int, VERTICAL_PADDING)
KOVA_READONLY_STATIC(ui::MenuItemUi, ui_MenuItemUi, int, LABEL_INDENT)
%include "ui/toolkit/widgets/menus/MenuItemUi.h"
KOVA_READONLY_STATIC(ui::ScrollBarUi, ui_ScrollBarUi, int, MINIMUM_THUMB_LENGTH)
%ignore ui::ScrollBarUi::getThumbBounds;
%include "ui/toolkit/widgets/scrolling/ScrollBarUi.h"
%include "ui/toolkit/widgets/scrolling/ViewportUi.h"
%include "ui/toolkit/widgets/scrolling/ScrollPaneUi.h"
KOVA_READONLY_STATIC(ui::TabbedPaneUi, ui_TabbedPaneUi, int, TAB_WIDTH)
KOVA_READONLY_STATIC(ui::TabbedPaneUi, ui_TabbedPaneUi, int, TAB_HEIGHT)
%include "ui/toolkit/widgets/scrolling/TabbedPaneUi.h"
%include "ui/toolkit/widgets/ToolTipUi.h"
%include "ui/toolkit/widgets/text/TextFieldUi.h"
%include "ui/toolkit/windows/NativePanelUi.h"
%include "ui/toolkit/widgets/lists/ListUi.h"
%include "ui/toolkit/widgets/lists/BasicListUi.h"
%include "ui/toolkit/widgets/lists/ComboPopup.h"
%warnfilter(325) ui::BasicComboPopup::MenuElementList;
%include "ui/toolkit/widgets/lists/BasicComboPopup.h"
%warnfilter(325) ui::ComboBoxUi::CheckMarkIcon;
%warnfilter(325) ui::ComboBoxUi::ArrowIcon;
%warnfilter(325) ui::ComboBoxUi::CellRenderer;
%include "ui/toolkit/widgets/lists/ComboBoxUi.h"
%include "ui/toolkit/widgets/SpinnerIcon.h"
%ignore ui::ButtonLabel::ButtonLabel;
%include "ui/toolkit/widgets/buttons/ButtonLabel.h"
%ignore ui::ConstButtonLabel::ConstButtonLabel;
%include "ui/toolkit/widgets/buttons/ConstButtonLabel.h"

// Recorded drawing.
// Its polygon overrides are left out with the arrays, which would make it abstract to SWIG.
%feature("notabstract") ui::DeferredGraphics;
%ignore ui::DeferredGraphics::drawPolygon;
%ignore ui::DeferredGraphics::drawPolyline;
%ignore ui::DeferredGraphics::fillPolygon;
%ignore ui::DeferredGraphics::Command;
%include "ui/graphics/AbstractGraphics.h"
%include "ui/graphics/DeferredGraphics.h"
%include "ui/graphics/GlyphMetrics.h"
KOVA_NEW_UNIQUE(ui::Raster)
%rename(getGlyphRaster) ui::GlyphVector::createGlyphRaster;
%newobject ui::GlyphVector::createGlyphRaster;
%include "ui/graphics/GlyphVector.h"

// Colour spaces, colour models and rasters.
%ignore ui::ColorSpace::convertFromCiexyz;
%ignore ui::ColorSpace::convertFromSrgb;
%ignore ui::ColorSpace::convertToCiexyz;
%ignore ui::ColorSpace::convertToSrgb;
%ignore ui::LinearRgbColorSpace::convertFromCiexyz;
%ignore ui::LinearRgbColorSpace::convertFromSrgb;
%ignore ui::LinearRgbColorSpace::convertToCiexyz;
%ignore ui::LinearRgbColorSpace::convertToSrgb;
KOVA_NEW_REF(ui::ColorSpace)
%rename(getInstance) ui::ColorSpace::create;
%newobject ui::ColorSpace::create;
%include "ui/graphics/ColorSpace.h"
%include "ui/graphics/LinearRgbColorSpace.h"
%ignore ui::ColorModel::decode;
%ignore ui::ColorModel::encode;
%ignore ui::PackedRgbColorModel::decode;
%ignore ui::PackedRgbColorModel::encode;
%ignore ui::ComponentRgbColorModel::decode;
%ignore ui::ComponentRgbColorModel::encode;
%ignore ui::ColorModel::decodeSrgba;
%ignore ui::ColorModel::encodeSrgba;
%ignore ui::ColorModel::getRed;
%ignore ui::ColorModel::getGreen;
%ignore ui::ColorModel::getBlue;
%ignore ui::ColorModel::getAlpha;
%ignore ui::ColorModel::getComponent;
KOVA_READONLY_STATIC(ui::ColorModel, ui_ColorModel, unsigned int, MAX_COMPONENTS)
%include "ui/graphics/ColorModel.h"
KOVA_NEW_REF(ui::PackedRgbColorModel)
%newobject ui::PackedRgbColorModel::createArgb;
%include "ui/graphics/PackedRgbColorModel.h"
%include "ui/graphics/ComponentRgbColorModel.h"
%ignore ui::Raster::getPixel;
%ignore ui::Raster::getPixelRow;
%ignore ui::Raster::setPixel;
%include "ui/graphics/Raster.h"

// Image producers and files.
%ignore ui::ImageConsumer::setPixels;
%include "ui/graphics/ImageConsumer.h"
%include "ui/graphics/ImageProducer.h"
%include "ui/graphics/ImageListener.h"
%include "ui/graphics/TileListener.h"
%ignore ui::BufferedImageProducer::BufferedImageProducer;
%include "ui/graphics/BufferedImageProducer.h"
%ignore ui::MultiResolutionImage::getResolutionVariants;
%ignore ui::BaseMultiResolutionImage::getResolutionVariants;
%include "ui/graphics/MultiResolutionImage.h"
%include "ui/graphics/AbstractMultiResolutionImage.h"
%ignore ui::BaseMultiResolutionImage::BaseMultiResolutionImage;
%include "ui/graphics/BaseMultiResolutionImage.h"
%ignore ui::ImageReader::createImageReader;
KOVA_NEW_REF(ui::BaseMultiResolutionImage)
KOVA_NEW_REF(ui::BufferedImage)
%newobject ui::ImageReader::readResolutionVariants;
%newobject ui::ImageReader::read;
%newobject ui::ImageReaderPng::read;
%include "ui/graphics/ImageReader.h"
KOVA_READONLY_STATIC(ui::ImageReaderPng, ui_ImageReaderPng, unsigned int, MAX_DIMENSION)
%include "ui/graphics/ImageReaderPng.h"
%ignore ui::ImageWriterPng::writeRgba;
%include "ui/graphics/ImageWriterPng.h"
