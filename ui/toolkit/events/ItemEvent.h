#pragma once

#include "ui/core/Event.h"

namespace ui {

class ItemSelectable;

// An item was selected or deselected; the id is the state change. The item is held for the
// event's lifetime. The source is the item-selectable as an object (null for one that is
// not an object).
class ItemEvent : public Event {
 public:
  ItemEvent(ItemSelectable* source, Object* item, ItemEventType stateChange);

  Object* getItem() const { return item_.get(); }
  ItemSelectable* getItemSelectable() const { return itemSelectable_; }
  ItemEventType getStateChange() const { return static_cast<ItemEventType>(getId()); }

 private:
  ItemSelectable* itemSelectable_;
  util::Ref<Object> item_;
};

}  // namespace ui
