/*
 * Loads the whole file into memory, parses it with libxml2 with network access and the parser's
 * own error printing turned off, checks for the 'aplgui' root, and hands each top-level node to
 * one XmlBuilder that shares an XmlResources built from this file's path and the document.
 * Components the builder returns go into the document's root content pane in document order.
 * Fonts, scripts and skipped nodes return null and go nowhere. A parse failure is logged as a
 * warning, and libxml2's last-error fields are added at the debug levels.
 */
#include "ui/document/XmlReader.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstdlib>

#include "ui/document/Document.h"
#include "ui/document/detail/XmlBuilder.h"
#include "ui/document/detail/XmlElement.h"
#include "ui/document/detail/XmlResources.h"
#include "ui/toolkit/widgets/Container.h"
#include "util/Log.h"
#include "util/Paths.h"

namespace ui {

namespace {

// Lets a null path from the constructor, and null text fields of libxml2's error record, be stored
// and streamed as an empty string.
char const* orEmpty(char const* text) {
  return text ? text : "";
}

void logParseError() {
  xmlError const* error = xmlGetLastError();
  // Nothing is printed when libxml2 recorded no error or when debug output is filtered out; the
  // field-by-field dump also needs the finer DEBUG1 level.
  if (error == nullptr || util::Log::getReportingLevel() < util::LOG_LEVEL_DEBUG) {
    return;
  }
  util::Log::log(util::LOG_LEVEL_DEBUG, "XmlReader: xml parse error");
  if (util::Log::getReportingLevel() < util::LOG_LEVEL_DEBUG1) {
    return;
  }
  // Each field goes out as a log entry of its own, a label followed by the value.
  auto line = [](char const* field, auto value) {
    util::Log(util::LOG_LEVEL_DEBUG1).getOutputStream() << field << value;
  };
  line("domain: ", error->domain);
  line("code: ", error->code);
  line("message: ", orEmpty(error->message));
  line("level: ", error->level);
  line("file: ", orEmpty(error->file));
  line("line: ", error->line);
  line("str1: ", orEmpty(error->str1));
  line("str2: ", orEmpty(error->str2));
  line("str3: ", orEmpty(error->str3));
  line("int1: ", error->int1);
  line("int2: ", error->int2);
}

}  // namespace

// A null path is stored as empty; a null document is not rejected here but makes read() return
// false.
XmlReader::XmlReader(char const* path, Document* document) : path_(orEmpty(path)), document_(document) {}

bool XmlReader::read() {
  void* data = nullptr;
  long size = 0;
  // The buffer from get_file_contents is released with std::free on every path below once it has
  // been obtained.
  if (document_ == nullptr || !util::get_file_contents(path_.c_str(), &data, &size)) {
    return false;
  }
  // xmlReadMemory takes an int length, so a larger file is refused here instead of being cut short
  // by the cast.
  if (size > INT_MAX) {
    std::free(data);
    return false;
  }
  // Clears any earlier error so that logParseError reports only this parse.
  xmlResetLastError();
  // The parser's own error printing is off: the failure is logged below, and the library's
  // last error still holds the details.
  xmlDoc* xml = xmlReadMemory(static_cast<char const*>(data), static_cast<int>(size), nullptr, nullptr,
                              XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET);
  // The buffer is released as soon as parsing ends, whatever its outcome.
  std::free(data);
  if (xml == nullptr) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "XmlReader: failed to parse file '" << path_ << "'.";
    }
    logParseError();
    return false;
  }
  xmlNode* root = xmlDocGetRootElement(xml);
  if (!detail::isXmlElement(root, "aplgui")) {
    util::Log::log(util::LOG_LEVEL_WARNING, "XmlReader: failed to find root element 'aplgui'.");
    xmlFreeDoc(xml);
    return false;
  }
  detail::XmlResources resources(path_.c_str(), *document_);
  detail::XmlBuilder builder(*document_, resources);
  // Only the root's direct children are visited here; the builder recurses into containers itself,
  // and scripts run as they are reached, so a later script sees the components built before it.
  for (xmlNode* child = root->children; child; child = child->next) {
    Component* component = builder.build(child);
    // Without a native panel there is no content pane: the component stays in the
    // document's list, where scripts find it by name, and goes into no container.
    Container* contentPane = document_->getRootContentPane();
    // A null component means a font, a script, a non-element node, an unknown element or a kind
    // that could not be made.
    if (component && contentPane) {
      contentPane->add(component, nullptr);
    }
  }
  // The tree is freed only after every child has been built, because build reads the nodes and
  // their children while it works.
  xmlFreeDoc(xml);
  return true;
}

}  // namespace ui
