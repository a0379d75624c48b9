#pragma once
// An Action that stores its properties and does nothing when performed: the base of the
// commands scripts define. Texts are copied (null allowed), the icon is retained, and key
// strokes start as key code 255 with no character or modifiers.
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>

#include "ui/toolkit/events/Action.h"
#include "ui/toolkit/widgets/Icon.h"
#include "util/Ref.h"

namespace ui {

class AbstractAction : public Action {
 public:
  explicit AbstractAction(char const* name = nullptr, Icon* smallIcon = nullptr);
  ~AbstractAction() override;

  void actionPerformed(ActionEvent&) override {}
  KeyStroke getAcceleratorKey() const override { return acceleratorKey_; }
  KeyStroke getActionCommandKey() const override { return actionCommandKey_; }
  char const* getLongDescription() const override;
  KeyStroke getMnemonicKey() const override { return mnemonicKey_; }
  char const* getName() const override;
  char const* getShortDescription() const override;
  Icon* getSmallIcon() const override { return smallIcon_.get(); }
  bool isEnabled() const override { return enabled_; }
  void setAcceleratorKey(KeyStroke const& key) override { acceleratorKey_ = key; }
  void setActionCommandKey(KeyStroke const& key) override { actionCommandKey_ = key; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  void setLongDescription(char const* description) override;
  void setMnemonicKey(KeyStroke const& key) override { mnemonicKey_ = key; }
  void setName(char const* name) override;
  void setShortDescription(char const* description) override;
  void setSmallIcon(Icon* icon) override { smallIcon_.reset(icon); }

 private:
  std::optional<std::string> name_;
  std::optional<std::string> longDescription_;
  std::optional<std::string> shortDescription_;
  util::Ref<Icon> smallIcon_;
  KeyStroke acceleratorKey_{255, 0, 0};
  KeyStroke actionCommandKey_{255, 0, 0};
  KeyStroke mnemonicKey_{255, 0, 0};
  bool enabled_ = true;
};

}  // namespace ui
