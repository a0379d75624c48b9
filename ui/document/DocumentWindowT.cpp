/*
 * Explicitly instantiates DocumentWindowT for Window, Frame and Dialog, matching the header's
 * extern declarations.
 */
#include "ui/document/DocumentWindowT.h"

namespace ui {

template class DocumentWindowT<Window>;
template class DocumentWindowT<Frame>;
template class DocumentWindowT<Dialog>;

}  // namespace ui
