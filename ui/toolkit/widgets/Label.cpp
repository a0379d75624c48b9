/*
 * Stores a label's text, icons, alignments and icon-text gap. Each setter returns early when the
 * value is unchanged; otherwise it routes through changed(), which revalidates and then repaints.
 * Sizing and painting are left to the LabelUi delegate installed at construction.
 */
#include "ui/toolkit/widgets/Label.h"

#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/LabelUi.h"

namespace ui {

Label::Label() : Label(nullptr) {}

Label::Label(char const* text) {
  if (text != nullptr) {
    text_ = text;
  }
  // Every label starts with its own LabelUi delegate.
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new LabelUi());
  setUi(ui.get());
}

Label::~Label() = default;

void Label::changed() {
  revalidate();
  repaint();
}

void Label::setDisabledIcon(Icon* icon) {
  if (icon == disabledIcon_.get()) {
    return;
  }
  disabledIcon_.reset(icon);
  // The disabled icon is on show only while the label is disabled, so an enabled label needs no
  // refresh.
  if (!isEnabled()) {
    changed();
  }
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
  if (alignment != horizontalAlignment_) {
    horizontalAlignment_ = alignment;
    changed();
  }
}

void Label::setHorizontalTextAlignment(HorizontalAlignment alignment) {
  if (alignment != horizontalTextAlignment_) {
    horizontalTextAlignment_ = alignment;
    changed();
  }
}

void Label::setIcon(Icon* icon) {
  if (icon == icon_.get()) {
    return;
  }
  icon_.reset(icon);
  if (isEnabled()) {
    changed();
  }
}

void Label::setIconTextGap(int gap) {
  if (gap != iconTextGap_) {
    iconTextGap_ = gap;
    changed();
  }
}

void Label::setText(char const* text) {
  // Equal when both texts are null, or when both are set with the same characters. An empty string
  // against no text counts as a change: text_ is absent, so same is false and text_ is set to "".
  bool const same = text == nullptr ? !text_ : text_ && *text_ == text;
  if (same) {
    return;
  }
  if (text != nullptr) {
    text_ = text;
  } else {
    text_.reset();
  }
  changed();
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
  if (alignment != verticalAlignment_) {
    verticalAlignment_ = alignment;
    changed();
  }
}

void Label::setVerticalTextAlignment(VerticalAlignment alignment) {
  if (alignment != verticalTextAlignment_) {
    verticalTextAlignment_ = alignment;
    changed();
  }
}

}  // namespace ui
