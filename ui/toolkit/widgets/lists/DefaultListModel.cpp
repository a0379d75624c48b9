/*
 * Keeps the elements as retained references in a vector and tells the list data listeners about
 * each change after the vector has changed. Each insertion or removal announces one index, and
 * clearing announces one range.
 */
#include "ui/toolkit/widgets/lists/DefaultListModel.h"

#include <utility>

#include "ui/core/detail/IndexCheck.h"
#include "util/Log.h"

namespace ui {

Object* DefaultListModel::getElementAt(unsigned int index) const {
  if (!detail::checkIndex("ListModel::getElementAt", index, getSize())) {
    return nullptr;
  }
  return elements_[index].get();
}

void DefaultListModel::addElement(Object* element) {
  insertElementAt(element, getSize());
}

// A refused null or out-of-range index changes nothing and fires nothing.
void DefaultListModel::insertElementAt(Object* element, unsigned int index) {
  if (element == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "ListModel::insertElementAt: a null element is refused.");
    return;
  }
  // The size itself is a valid place: after the last element.
  if (!detail::checkIndex("ListModel::insertElementAt", index, getSize() + 1)) {
    return;
  }
  // Later elements shift up by one: inserting x at 1 into [a, b] gives [a, x, b] and announces 1
  // to 1.
  elements_.insert(elements_.begin() + index, util::Ref<Object>(element));
  fireIntervalAdded(static_cast<int>(index), static_cast<int>(index));
}

void DefaultListModel::removeElementAt(unsigned int index) {
  if (!detail::checkIndex("ListModel::removeElementAt", index, getSize())) {
    return;
  }
  // Kept until the listeners have heard of the removal.
  util::Ref<Object> const removed = std::move(elements_[index]);
  elements_.erase(elements_.begin() + index);
  fireIntervalRemoved(static_cast<int>(index), static_cast<int>(index));
}

// Only the first matching pointer is removed; a later duplicate of the same pointer stays in the
// model.
bool DefaultListModel::removeElement(Object* element) {
  int const index = indexOf(element);
  if (index < 0) {
    return false;
  }
  removeElementAt(static_cast<unsigned int>(index));
  return true;
}

void DefaultListModel::removeAllElements() {
  // Moving the elements out lets the listeners see an empty model while the removed elements stay
  // alive until the method returns. clear() then puts the moved-from vector in a known empty
  // state. Three elements announce 0 to 2.
  std::vector<util::Ref<Object>> const removed = std::move(elements_);
  elements_.clear();
  if (!removed.empty()) {
    fireIntervalRemoved(0, static_cast<int>(removed.size()) - 1);
  }
}

// A linear scan by pointer identity; two distinct objects with equal contents do not match.
int DefaultListModel::indexOf(Object* element) const {
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    if (elements_[i].get() == element) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace ui
