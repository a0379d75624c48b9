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
#include "ui/AbstractGraphics.h"
#include "ui/AbstractMultiResolutionImage.h"
#include "ui/BaseMultiResolutionImage.h"
#include "ui/BasicComboPopup.h"
#include "ui/BasicListUi.h"
#include "ui/BufferedImageProducer.h"
#include "ui/ButtonLabel.h"
#include "ui/ButtonUi.h"
#include "ui/CheckBoxUi.h"
#include "ui/ColorModel.h"
#include "ui/ColorSpace.h"
#include "ui/ComboBoxUi.h"
#include "ui/ComboPopup.h"
#include "ui/ComponentRgbColorModel.h"
#include "ui/ComponentUi.h"
#include "ui/ConstButtonLabel.h"
#include "ui/Context.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/DeferredGraphics.h"
#include "ui/DialUi.h"
#include "ui/GlyphMetrics.h"
#include "ui/GlyphVector.h"
#include "ui/ImageConsumer.h"
#include "ui/ImageListener.h"
#include "ui/ImageProducer.h"
#include "ui/ImageReader.h"
#include "ui/ImageReaderPng.h"
#include "ui/ImageWriterPng.h"
#include "ui/LabelUi.h"
#include "ui/LinearRgbColorSpace.h"
#include "ui/ListUi.h"
#include "ui/LookAndFeel.h"
#include "ui/MenuItemUi.h"
#include "ui/MultiResolutionImage.h"
#include "ui/NativePanelUi.h"
#include "ui/PackedRgbColorModel.h"
#include "ui/PanelUi.h"
#include "ui/PopupMenuUi.h"
#include "ui/Raster.h"
#include "ui/RoundedPanelUi.h"
#include "ui/ScrollBarUi.h"
#include "ui/ScrollPaneUi.h"
#include "ui/SeparatorUi.h"
#include "ui/SpinnerIcon.h"
#include "ui/TabbedPaneUi.h"
#include "ui/TextFieldUi.h"
#include "ui/TileListener.h"
#include "ui/ToolTipUi.h"
#include "ui/ViewportUi.h"
%}

%include "ui/LookAndFeel.h"
%include "ui/DefaultLookAndFeel.h"

// Delegates. The helper classes with a leading underscore are the delegates' own.
%include "ui/ComponentUi.h"
%include "ui/ButtonUi.h"
KOVA_READONLY_STATIC(ui::CheckBoxUi, ui_CheckBoxUi, int, BOX_SIZE)
KOVA_READONLY_STATIC(ui::CheckBoxUi, ui_CheckBoxUi, int, TEXT_OFFSET)
%include "ui/CheckBoxUi.h"
%include "ui/DialUi.h"
%include "ui/LabelUi.h"
%include "ui/PanelUi.h"
%include "ui/RoundedPanelUi.h"
%include "ui/SeparatorUi.h"
KOVA_READONLY_STATIC(ui::PopupMenuUi, ui_PopupMenuUi, int, CORNER_RADIUS)
%include "ui/PopupMenuUi.h"
KOVA_READONLY_STATIC(ui::MenuItemUi, ui_MenuItemUi, int, HORIZONTAL_PADDING)
KOVA_READONLY_STATIC(ui::MenuItemUi, ui_MenuItemUi, int, VERTICAL_PADDING)
KOVA_READONLY_STATIC(ui::MenuItemUi, ui_MenuItemUi, int, LABEL_INDENT)
%include "ui/MenuItemUi.h"
KOVA_READONLY_STATIC(ui::ScrollBarUi, ui_ScrollBarUi, int, MINIMUM_THUMB_LENGTH)
%ignore ui::ScrollBarUi::getThumbBounds;
%include "ui/ScrollBarUi.h"
%include "ui/ViewportUi.h"
%include "ui/ScrollPaneUi.h"
KOVA_READONLY_STATIC(ui::TabbedPaneUi, ui_TabbedPaneUi, int, TAB_WIDTH)
KOVA_READONLY_STATIC(ui::TabbedPaneUi, ui_TabbedPaneUi, int, TAB_HEIGHT)
%include "ui/TabbedPaneUi.h"
%include "ui/ToolTipUi.h"
%include "ui/TextFieldUi.h"
%include "ui/NativePanelUi.h"
%include "ui/ListUi.h"
%include "ui/BasicListUi.h"
%include "ui/ComboPopup.h"
%warnfilter(325) ui::BasicComboPopup::_MenuElementList;
%include "ui/BasicComboPopup.h"
%warnfilter(325) ui::ComboBoxUi::_SelectedIcon;
%warnfilter(325) ui::ComboBoxUi::_ArrowIcon;
%warnfilter(325) ui::ComboBoxUi::_CellRenderer;
%include "ui/ComboBoxUi.h"
%include "ui/SpinnerIcon.h"
%ignore ui::ButtonLabel::ButtonLabel;
%include "ui/ButtonLabel.h"
%ignore ui::ConstButtonLabel::ConstButtonLabel;
%include "ui/ConstButtonLabel.h"

// Recorded drawing.
// Its polygon overrides are left out with the arrays, which would make it abstract to SWIG.
%feature("notabstract") ui::DeferredGraphics;
%ignore ui::DeferredGraphics::drawPolygon;
%ignore ui::DeferredGraphics::drawPolyline;
%ignore ui::DeferredGraphics::fillPolygon;
%ignore ui::DeferredGraphics::_Command;
%include "ui/AbstractGraphics.h"
%include "ui/DeferredGraphics.h"
%include "ui/GlyphMetrics.h"
%include "ui/GlyphVector.h"

// Colour spaces, colour models and rasters.
%ignore ui::ColorSpace::convertFromCiexyz;
%ignore ui::ColorSpace::convertFromSrgb;
%ignore ui::ColorSpace::convertToCiexyz;
%ignore ui::ColorSpace::convertToSrgb;
%ignore ui::LinearRgbColorSpace::convertFromCiexyz;
%ignore ui::LinearRgbColorSpace::convertFromSrgb;
%ignore ui::LinearRgbColorSpace::convertToCiexyz;
%ignore ui::LinearRgbColorSpace::convertToSrgb;
%newobject ui::ColorSpace::getInstance;
%include "ui/ColorSpace.h"
%include "ui/LinearRgbColorSpace.h"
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
%include "ui/ColorModel.h"
%newobject ui::PackedRgbColorModel::createArgb;
%include "ui/PackedRgbColorModel.h"
%include "ui/ComponentRgbColorModel.h"
%ignore ui::Raster::getPixel;
%ignore ui::Raster::getPixelRow;
%ignore ui::Raster::setPixel;
%include "ui/Raster.h"

// Image producers and files.
%ignore ui::ImageConsumer::setPixels;
%include "ui/ImageConsumer.h"
%include "ui/ImageProducer.h"
%include "ui/ImageListener.h"
%include "ui/TileListener.h"
%ignore ui::BufferedImageProducer::BufferedImageProducer;
%include "ui/BufferedImageProducer.h"
%ignore ui::MultiResolutionImage::getResolutionVariants;
%ignore ui::BaseMultiResolutionImage::getResolutionVariants;
%include "ui/MultiResolutionImage.h"
%include "ui/AbstractMultiResolutionImage.h"
%ignore ui::BaseMultiResolutionImage::BaseMultiResolutionImage;
%include "ui/BaseMultiResolutionImage.h"
%ignore ui::ImageReader::createImageReader;
%newobject ui::ImageReader::readResolutionVariants;
%newobject ui::ImageReader::read;
%newobject ui::ImageReaderPng::read;
%include "ui/ImageReader.h"
KOVA_READONLY_STATIC(ui::ImageReaderPng, ui_ImageReaderPng, unsigned int, MAX_DIMENSION)
%include "ui/ImageReaderPng.h"
%ignore ui::ImageWriterPng::writeRgba;
%include "ui/ImageWriterPng.h"
