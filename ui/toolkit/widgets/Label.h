#pragma once
// A component that shows an icon and one line of text, placed by the compound-label layout
// (CompoundLabelLayout). Button, menu-item and tool-tip delegates reuse it by configuring a
// label that is not in any tree (see ButtonLabel), so sizing and painting read only the
// label's own getters and getGraphics().
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>

#include "ui/core/Alignment.h"
#include "ui/toolkit/widgets/Component.h"
#include "util/Ref.h"

namespace ui {

class Icon;

class Label : public Component {
 public:
  Label();
  // Copies `text`; null is no text, which measures 0 wide.
  explicit Label(char const* text);
  ~Label() override;

  // The icon on show while the label is disabled; null for none.
  virtual Icon* getDisabledIcon() const { return disabledIcon_.get(); }
  virtual HorizontalAlignment getHorizontalAlignment() const { return horizontalAlignment_; }
  virtual HorizontalAlignment getHorizontalTextAlignment() const { return horizontalTextAlignment_; }
  virtual Icon* getIcon() const { return icon_.get(); }
  virtual int getIconTextGap() const { return iconTextGap_; }
  // Null when the label has no text.
  virtual char const* getText() const { return text_ ? text_->c_str() : nullptr; }
  virtual VerticalAlignment getVerticalAlignment() const { return verticalAlignment_; }
  virtual VerticalAlignment getVerticalTextAlignment() const { return verticalTextAlignment_; }
  // Retains `icon`; revalidates and repaints only while disabled (when it is on show).
  virtual void setDisabledIcon(Icon* icon);
  virtual void setHorizontalAlignment(HorizontalAlignment alignment);
  virtual void setHorizontalTextAlignment(HorizontalAlignment alignment);
  // Retains `icon`; revalidates and repaints only while enabled (when it is on show).
  virtual void setIcon(Icon* icon);
  virtual void setIconTextGap(int gap);
  // Copies `text` (null allowed); an equal text changes nothing.
  virtual void setText(char const* text);
  virtual void setVerticalAlignment(VerticalAlignment alignment);
  virtual void setVerticalTextAlignment(VerticalAlignment alignment);

  // The icon the label shows in its current enabled state.
  Icon* getIconOnShow() const { return isEnabled() ? getIcon() : getDisabledIcon(); }

 private:
  void changed();

  util::Ref<Icon> icon_;
  util::Ref<Icon> disabledIcon_;
  std::optional<std::string> text_;
  HorizontalAlignment horizontalAlignment_ = ALIGN_HORIZONTAL_RIGHT;
  VerticalAlignment verticalAlignment_ = ALIGN_VERTICAL_CENTER;
  HorizontalAlignment horizontalTextAlignment_ = ALIGN_HORIZONTAL_RIGHT;
  VerticalAlignment verticalTextAlignment_ = ALIGN_VERTICAL_CENTER;
  int iconTextGap_ = 4;
};

}  // namespace ui
