#pragma once

#include "ui/core/Object.h"

namespace ui {

// A boxed int that carries numbers through property-change events and models.
class Integer : public Object {
 public:
  explicit Integer(int value);

  int intValue() const { return value_; }
  std::string toString() const override { return text_; }

 private:
  int value_;
  std::string text_;
};

}  // namespace ui
