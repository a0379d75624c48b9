#pragma once
// Makes the editor's document when a host opens the plug-in's window. A plug-in with an
// editor supplies one; the host binding keeps a counted reference per plug-in instance and
// asks it for a new document each time the host attaches a view.
//
// Thread contract: the host's UI thread only.

#include <memory>

#include "ui/core/Dimension.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "util/RefCount.h"

namespace ui {
class Document;
}

namespace plg {

class ControllerDelegate;

class ViewFactory : public util::RefCount {
 public:
  // A new document for a panel of the given peer type, reaching the plug-in through
  // `delegate`. Null when none can be made.
  virtual std::unique_ptr<ui::Document> createView(ui::NativePeerType type, ControllerDelegate* delegate) = 0;
  // The editor's size before a document exists, in points.
  virtual ui::Dimension getDefaultSize() = 0;

 protected:
  ~ViewFactory() override = default;
};

}  // namespace plg
