#pragma once

#include "ui/toolkit/widgets/Container.h"
#include "util/Ref.h"

namespace ui {

class Image;

// The plain container: a flow layout, a 5-unit empty border, painted by a PanelUi (its
// background colour, then its background image when it has one).
class Panel : public Container {
 public:
  Panel();
  ~Panel() override;

  Image* getBackgroundImage() const { return backgroundImage_.get(); }
  // Retains `image` (null for none); does not repaint.
  void setBackgroundImage(Image* image);

 private:
  util::Ref<Image> backgroundImage_;
};

}  // namespace ui
