#pragma once

#include "util/WeakRef.h"

namespace ui {

// Root of every listener interface: listener lists hold listeners weakly and drop them when
// they are destroyed.
class EventListener : public util::WeakRef {
 public:
  ~EventListener() override = default;
};

}  // namespace ui
