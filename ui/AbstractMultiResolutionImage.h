#pragma once

#include "ui/Image.h"
#include "ui/MultiResolutionImage.h"

namespace ui {

class AbstractMultiResolutionImage : public Image, public MultiResolutionImage {};

}  // namespace ui
