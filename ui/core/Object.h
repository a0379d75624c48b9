#pragma once

#include <string>

#include "util/RefCount.h"

namespace ui {

// Root of the toolkit's shared objects: reference counted, observable by weak holders, and
// able to describe itself for lists, combo boxes and scripts.
class Object : public util::RefCount {
 public:
  ~Object() override = default;

  virtual std::string toString() const;
};

}  // namespace ui
