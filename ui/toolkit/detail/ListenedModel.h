#pragma once
// Swapping the model a widget or delegate listens to: the holder leaves the old model's
// listeners before it lets go of it and joins the new model's, so no model keeps calling a
// holder that no longer shows it. The slot may be a util::Ref, a detail::WeakPointer or a
// plain pointer.
//
// Thread contract: user-interface thread only, like the models.

namespace ui::detail {

template <typename T>
T* heldModel(T* slot) {
  return slot;
}

template <typename Holder>
auto heldModel(Holder const& slot) -> decltype(slot.get()) {
  return slot.get();
}

template <typename T>
void holdModel(T*& slot, T* model) {
  slot = model;
}

template <typename Holder, typename T>
void holdModel(Holder& slot, T* model) {
  slot.reset(model);
}

// Makes `slot` hold `model`, calling `join(*old, false)` on the model held so far and
// `join(*model, true)` on the new one (each when not null). Answers false, changing nothing,
// when `slot` already holds `model`. A caller that announces the old model keeps its own
// reference first: the slot may have held the last one.
template <typename Slot, typename Model, typename Join>
bool swapListenedModel(Slot& slot, Model* model, Join join) {
  auto* const old = heldModel(slot);
  if (old == model) {
    return false;
  }
  if (old != nullptr) {
    join(*old, false);
  }
  holdModel(slot, model);
  if (model != nullptr) {
    join(*model, true);
  }
  return true;
}

}  // namespace ui::detail
