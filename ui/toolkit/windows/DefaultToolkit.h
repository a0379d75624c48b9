#pragma once
// The toolkit's platform services. Stateless.
//
// Thread contract: createImage may run on any thread; getScreenResolution opens a connection
// to the display server for the call, so it may block briefly, and belongs on the
// user-interface thread.

#include "ui/toolkit/windows/Toolkit.h"

namespace ui {

class DefaultToolkit : public Toolkit {
 public:
  // The PNG file at `path`, with its "@2x" variant (inserted before the last '.') when that
  // exists; the variant missing is not an error.
  util::Ref<Image> createImage(char const* path) override;
  // 72 when the display reports no physical size or cannot be reached.
  int getScreenResolution() override;

  // Pixels per 25.4 millimetres, truncated; 72 when `millimetres` is not positive.
  static int getDotsPerInch(int pixels, int millimetres);
};

}  // namespace ui
