#pragma once
// A window of kind T (Window, Frame or Dialog) whose content is a UI document of its own:
// the document's native panel replaces the one the window made, so the document's root
// content pane is what the window shows. The document has its own script state with its
// own "document" and "panel"; nothing else is bound there unless a script binds it.
//
// Lifetime: reference counted like every window; the document dies with the window, after
// its panel has left the window. A dialog is built modal and without title.
//
// Thread contract: user-interface thread only.

#include "ui/document/Document.h"
#include "ui/toolkit/windows/Dialog.h"
#include "ui/toolkit/windows/Frame.h"
#include "ui/toolkit/windows/Window.h"

namespace ui {

template <typename T>
class DocumentWindowT : public T {
 public:
  using Base = T;

  DocumentWindowT() : DocumentWindowT(static_cast<Window*>(nullptr)) {}
  explicit DocumentWindowT(NativePanel* owner) : T(owner), document_(kPlatformPeerType) {
    adoptDocumentPanel();
  }
  explicit DocumentWindowT(Window* owner) : T(owner), document_(kPlatformPeerType) { adoptDocumentPanel(); }
  // The panel leaves the native window before the document disposes it.
  ~DocumentWindowT() override { this->replacePanel(nullptr); }

  Document* getDocument() { return &document_; }
  Document const* getDocument() const { return &document_; }

 private:
  void adoptDocumentPanel() { this->replacePanel(document_.getNativePanel()); }

  Document document_;
};

extern template class DocumentWindowT<Window>;
extern template class DocumentWindowT<Frame>;
extern template class DocumentWindowT<Dialog>;

}  // namespace ui
