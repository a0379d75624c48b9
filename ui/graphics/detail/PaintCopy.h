#pragma once

#include <memory>
#include <optional>

#include "ui/color/Color.h"
#include "ui/graphics/Gradient.h"

namespace ui::detail {

// A private copy of a paint. Colours and gradients are copied in place, so replacing the
// paint on every frame costs no allocation; any other paint is cloned.
class PaintCopy {
 public:
  explicit PaintCopy(PaintPattern const& paint) { set(paint); }
  PaintCopy(PaintCopy const& other) { set(other.get()); }
  PaintCopy& operator=(PaintCopy const&) = delete;

  void set(PaintPattern const& paint) {
    if (&paint == current_) {
      return;
    }
    if (auto const* color = dynamic_cast<Color const*>(&paint)) {
      color_ = *color;
      current_ = &color_;
    } else if (auto const* gradient = dynamic_cast<Gradient const*>(&paint)) {
      gradient_ = *gradient;
      current_ = &*gradient_;
    } else {
      // The clone is made before the old one goes, in case `paint` is part of it.
      std::unique_ptr<PaintPattern> clone(paint.clone());
      other_ = std::move(clone);
      current_ = other_.get();
    }
  }

  PaintPattern const& get() const { return *current_; }

 private:
  Color color_;
  std::optional<Gradient> gradient_;
  std::unique_ptr<PaintPattern> other_;
  PaintPattern const* current_ = nullptr;
};

}  // namespace ui::detail
