#pragma once
// A headless ui::Document (no native panel, so no X server) shared by a fuzz target's inputs:
// opening a document's script modules costs far more than most inputs, so one document serves
// kInputsPerDocument inputs in turn and is then replaced.
//
// Known limits: an input meets what the inputs before it left in the document (components,
// fonts, resources), so a finding is confirmed by running its input alone. For the same
// reason libFuzzer's per-input leak check cannot tell a leak from what the document keeps;
// the fuzz runs leave it off (-detect_leaks=0) and rely on the leak check at exit.

#include <memory>

#include "ui/document/Document.h"

namespace test {

class SharedDocument {
 public:
  static constexpr int kInputsPerDocument = 256;

  // `prepare` runs on every new document before its first input.
  explicit SharedDocument(void (*prepare)(ui::Document&) = nullptr) : prepare_(prepare) {}

  // The document for the next input.
  ui::Document& next() {
    if (document_ == nullptr || ++uses_ > kInputsPerDocument) {
      document_.reset();
      // A peer type this build cannot create: the document gets no panel.
      document_ = std::make_unique<ui::Document>(ui::NATIVE_PEER_TYPE_NSVIEW);
      uses_ = 1;
      if (prepare_) {
        prepare_(*document_);
      }
    }
    return *document_;
  }

 private:
  void (*prepare_)(ui::Document&);
  std::unique_ptr<ui::Document> document_;
  int uses_ = 0;
};

}  // namespace test
