#pragma once
// The list's default model: a growable array of elements, each retained while it is in the
// model, so an element the caller lets go of stays valid until it is removed.
//
// Thread contract: user-interface thread only.

#include <vector>

#include "ui/toolkit/widgets/lists/AbstractListModel.h"
#include "util/Ref.h"

namespace ui {

class DefaultListModel : public AbstractListModel {
 public:
  Object* getElementAt(unsigned int index) const override;
  unsigned int getSize() const override { return static_cast<unsigned int>(elements_.size()); }

  // Null elements are refused with a warning. Each insertion announces its index.
  virtual void addElement(Object* element);
  // `index` may be the size (appends); past it the insertion is refused with a warning.
  virtual void insertElementAt(Object* element, unsigned int index);
  // Announces the removed index, then releases the element; past the end refused with a warning.
  virtual void removeElementAt(unsigned int index);
  // Removes the first element that is `element` (by pointer); false when there is none.
  virtual bool removeElement(Object* element);
  // One notification for the whole former range, sent once the model is empty.
  virtual void removeAllElements();

  bool contains(Object* element) const { return indexOf(element) >= 0; }
  // By pointer; -1 when absent.
  int indexOf(Object* element) const;

 private:
  std::vector<util::Ref<Object>> elements_;
};

}  // namespace ui
