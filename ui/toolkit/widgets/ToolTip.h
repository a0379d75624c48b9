#pragma once
// The small box of text that the tool-tip manager floats over a panel for the component
// under the pointer. It is painted by a ToolTipUi; its size comes from the root layout
// (children of the layered pane take their preferred size).
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>

#include "ui/toolkit/widgets/Component.h"
#include "util/Ref.h"

namespace ui {

class ToolTip : public Component {
 public:
  ToolTip();
  ~ToolTip() override;

  // The component described; retained, or null.
  Component* getComponent() const { return component_.get(); }
  void setComponent(Component* component) { component_.reset(component); }
  // Null when there is none.
  char const* getText() const { return text_ ? text_->c_str() : nullptr; }
  // Copies `text` (null allowed); a change revalidates and repaints, an equal text changes
  // nothing.
  void setText(char const* text);

 private:
  util::Ref<Component> component_;
  std::optional<std::string> text_;
};

}  // namespace ui
