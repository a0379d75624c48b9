#pragma once

#include "ui/core/Object.h"

namespace ui {

// A boxed text that carries strings through property-change events and models.
class String : public Object {
 public:
  // A null text is kept as the empty string.
  explicit String(char const* text);

  std::string toString() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace ui
