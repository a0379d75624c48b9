#include "ui/DocumentWindowT.h"

namespace ui {

template class DocumentWindowT<Window>;
template class DocumentWindowT<Frame>;
template class DocumentWindowT<Dialog>;

}  // namespace ui
