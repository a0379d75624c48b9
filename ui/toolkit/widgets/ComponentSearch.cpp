/*
 * Resolves a dotted path of names against the retained root, one segment at a time. The first
 * segment must equal the root's name, and each later segment is looked up by findChild among the
 * children of the container reached so far. The walk returns null at the first empty segment, name
 * mismatch or non-container, and returns the component reached once no separator remains.
 */
#include "ui/toolkit/widgets/ComponentSearch.h"

#include <string_view>

#include "ui/toolkit/widgets/Container.h"

namespace ui {

namespace {

// A linear scan in index order, so among children sharing a name the lowest index wins; null when
// none matches.
Component* findChild(Container const& container, std::string_view name) {
  for (unsigned int i = 0; i < container.getComponentCount(); ++i) {
    Component* child = container.getComponent(i);
    if (name == child->getName()) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

ComponentSearch::ComponentSearch(Component* root) : root_(root) {}

ComponentSearch::~ComponentSearch() = default;

Component* ComponentSearch::findComponent(char const* path) const {
  if (path == nullptr || *path == '\0' || !root_ || *root_->getName() == '\0') {
    return nullptr;
  }
  std::string_view rest(path);
  Component* reached = nullptr;
  while (true) {
    // For "main.meters.left": end is 4, the segment is "main", and rest becomes "meters.left"; the
    // last segment "left" has no separator after it and is returned. A trailing "main." yields an
    // empty final segment and null.
    std::size_t const end = rest.find(NAMESPACE_SEPARATOR);
    std::string_view const segment = rest.substr(0, end);
    if (segment.empty()) {
      return nullptr;
    }
    if (reached == nullptr) {
      if (segment != root_->getName()) {
        return nullptr;
      }
      reached = root_.get();
    } else {
      auto const* container = dynamic_cast<Container const*>(reached);
      reached = container != nullptr ? findChild(*container, segment) : nullptr;
      if (reached == nullptr) {
        return nullptr;
      }
    }
    if (end == std::string_view::npos) {
      return reached;
    }
    rest.remove_prefix(end + 1);
  }
}

}  // namespace ui
