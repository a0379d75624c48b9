/*
 * Joins the image and multi-resolution interfaces into one base type.
 */
#pragma once

#include "ui/graphics/Image.h"
#include "ui/graphics/MultiResolutionImage.h"

namespace ui {

class AbstractMultiResolutionImage : public Image, public MultiResolutionImage {};

}  // namespace ui
