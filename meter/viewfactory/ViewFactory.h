#pragma once
// The meter's editor: each opened editor gets a new document around a new tamso::Controller,
// with the "plg" and "tamso" script modules, the global "controller" and the meter's component
// kinds in place before "interface.xml" from the plug-in's data directory is read. What the editor
// shows and does is up to that file and its scripts.
//
// Limits: a missing or malformed "interface.xml", or no data directory, leaves an empty document
// with warnings; without a script state the modules and "controller" are missing.
//
// Thread contract: the host's UI thread only, as plg::ViewFactory.

#include "plg/view/ViewFactory.h"

namespace tamso {

class ViewFactory : public plg::ViewFactory {
 public:
  static constexpr char const* DOCUMENT_NAME = "interface.xml";

  // Never null; the document alone keeps the controller alive.
  std::unique_ptr<ui::Document> createView(ui::NativePeerType type,
                                           plg::ControllerDelegate* delegate) override;
  // 640 x 521.
  ui::Dimension getDefaultSize() override;

 protected:
  ~ViewFactory() override = default;
};

}  // namespace tamso
