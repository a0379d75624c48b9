/*
 * Builds item events, storing the source both as item-selectable and, cast, as an object.
 */
#include "ui/toolkit/events/ItemEvent.h"

#include "ui/toolkit/events/ItemSelectable.h"

namespace ui {

ItemEvent::ItemEvent(ItemSelectable* source, Object* item, ItemEventType stateChange)
    : Event(dynamic_cast<Object*>(source), stateChange), itemSelectable_(source), item_(item) {}

}  // namespace ui
