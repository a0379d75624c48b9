#pragma once

#include "ui/core/Object.h"
#include "util/Ref.h"

namespace ui {

class Component;

// Finds components by paths of names from a root: "main.meters.left" is the child named
// "left" of the child named "meters" of the root, which must be named "main". Among children
// of one name the first in index order wins.
class ComponentSearch : public Object {
 public:
  static constexpr char NAMESPACE_SEPARATOR = '.';

  // Retains `root` (null finds nothing).
  explicit ComponentSearch(Component* root);
  ~ComponentSearch() override;

  // Null for a null or empty path, an unnamed root, an empty or unmatched segment, or a
  // segment applied to a component that is not a container.
  Component* findComponent(char const* path) const;
  Component* getRootComponent() const { return root_.get(); }

 private:
  util::Ref<Component> root_;
};

}  // namespace ui
