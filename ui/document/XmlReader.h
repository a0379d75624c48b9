#pragma once
// Reads a UI document file ("aplgui" root) into a Document: one component per vocabulary
// element through the document's kinds, attributes through the components' setters, fonts,
// images (also from ZIP archives, "archive|member"), and the scripts, run in document order
// as they are met, so a script sees the components built before it.
//
// Made for one read. Failures of single elements or attributes are logged and skipped; only
// an unreadable file, XML that is not well formed or a wrong root make read() false.
//
// Known limits: top-level components of a document without a native panel are created and
// kept, but are added to no container.
//
// Thread contract: user-interface thread only (scripts run during read()).

#include <string>

namespace ui {

class Document;

class XmlReader {
 public:
  // `document` is not owned and must outlive the read.
  XmlReader(char const* path, Document* document);

  bool read();

 private:
  std::string path_;
  Document* document_;
};

}  // namespace ui
