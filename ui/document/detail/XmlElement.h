#pragma once
// One element of a UI document seen through the value syntaxes of its attributes: each
// getter answers the attribute's value, or the given default when the attribute is absent
// or (for booleans, colours and insets) not of its syntax. Only a malformed colour is
// reported, with the element's line.
//
// Thread contract: the reading thread only.

#include <libxml/tree.h>

#include <optional>
#include <string>

#include "ui/color/Color.h"
#include "ui/core/Insets.h"

namespace ui::detail {

class XmlElement {
 public:
  explicit XmlElement(xmlNode* node) : node_(node) {}

  // Empty when absent; entity and character references resolved.
  std::optional<std::string> getAttribute(char const* name) const;
  std::string getText(char const* name, char const* defaultValue) const;
  int getInteger(char const* name, int defaultValue) const;
  double getReal(char const* name, double defaultValue) const;
  bool getBoolean(char const* name, bool defaultValue) const;
  Color getColor(char const* name, Color const& defaultValue) const;
  Insets getInsets(char const* name, Insets const& defaultValue) const;
  // The index of the attribute's value in `words` (exact comparison, or without regard to
  // case), or -1 when absent or not listed.
  int getWord(char const* name, char const* const* words, int wordCount, bool ignoreCase = false) const;

  // The character data and CDATA sections directly inside the element, concatenated.
  std::string getContent() const;
  long getLine() const { return xmlGetLineNo(node_); }
  // Logs "XmlReader: <what> (line <n>)." as a warning.
  void warn(std::string const& what) const;

  xmlNode* getNode() const { return node_; }

 private:
  xmlNode* node_;
};

// Whether `node` is an element of that exact name.
bool isXmlElement(xmlNode const* node, char const* name);

}  // namespace ui::detail
