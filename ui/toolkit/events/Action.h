#pragma once
// A command that buttons and scripts share: an action listener that also carries what a
// control needs to present it (name, icon, descriptions, keys) and whether it is enabled.
// Setting a property fires nothing.
//
// Thread contract: user-interface thread only.

#include "ui/core/KeyStroke.h"
#include "ui/toolkit/events/ActionListener.h"

namespace ui {

class Icon;

class Action : public ActionListener {
 public:
  void actionPerformed(ActionEvent& event) override = 0;
  virtual KeyStroke getAcceleratorKey() const = 0;
  virtual KeyStroke getActionCommandKey() const = 0;
  // Null when there is none.
  virtual char const* getLongDescription() const = 0;
  virtual KeyStroke getMnemonicKey() const = 0;
  virtual char const* getName() const = 0;
  virtual char const* getShortDescription() const = 0;
  virtual Icon* getSmallIcon() const = 0;
  virtual bool isEnabled() const = 0;
  virtual void setAcceleratorKey(KeyStroke const& key) = 0;
  virtual void setActionCommandKey(KeyStroke const& key) = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual void setLongDescription(char const* description) = 0;
  virtual void setMnemonicKey(KeyStroke const& key) = 0;
  virtual void setName(char const* name) = 0;
  virtual void setShortDescription(char const* description) = 0;
  virtual void setSmallIcon(Icon* icon) = 0;
};

}  // namespace ui
