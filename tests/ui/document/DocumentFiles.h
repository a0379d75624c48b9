#pragma once
// Writes UI documents (and the files they name) into a private directory and reads them into
// a headless Document: one without a native panel, so no X server is needed.

#include <memory>
#include <string>

#include "tests/util/TempDir.h"
#include "ui/document/Document.h"
#include "ui/document/XmlReader.h"

namespace test {

// A peer type this build cannot create: the document gets no panel.
constexpr ui::NativePeerType kHeadlessPeerType = ui::NATIVE_PEER_TYPE_NSVIEW;

class DocumentFiles {
 public:
  DocumentFiles() : document_(std::make_unique<ui::Document>(kHeadlessPeerType)) {}

  TempDir const& dir() const { return dir_; }
  ui::Document& document() { return *document_; }
  // Ends the document's life early (its destructor's effects are under test).
  void destroyDocument() { document_.reset(); }

  // Writes "<aplgui>" + body + "</aplgui>" as "interface.xml" and reads it.
  bool read(std::string const& body) { return readFile("interface.xml", "<aplgui>" + body + "</aplgui>"); }
  bool readFile(std::string const& name, std::string const& bytes) {
    return ui::XmlReader(dir_.write(name, bytes).c_str(), document_.get()).read();
  }

  template <typename T>
  T* find(char const* name) {
    return dynamic_cast<T*>(document_->getComponentByName(name));
  }

 private:
  TempDir dir_;
  std::unique_ptr<ui::Document> document_;
};

}  // namespace test
