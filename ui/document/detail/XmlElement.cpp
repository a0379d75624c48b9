/*
 * Each typed getter fetches the attribute's raw text through getAttribute and hands it to the
 * XmlValues parsers, or keeps the caller's default. An absent attribute always yields the default.
 * Whether malformed text does depends on the parser: the integer and real parsers never fail, so
 * they yield 0 or a readable prefix instead. Warnings go through warn, tagged with the node's
 * source line.
 */
#include "ui/document/detail/XmlElement.h"

#include <strings.h>

#include <cstring>

#include "ui/document/detail/XmlValues.h"
#include "util/Log.h"

namespace ui::detail {

std::optional<std::string> XmlElement::getAttribute(char const* name) const {
  // xmlGetProp answers a newly allocated copy, or null when the attribute is absent, so the copy
  // is freed once it is in the std::string.
  xmlChar* value = xmlGetProp(node_, reinterpret_cast<xmlChar const*>(name));
  if (value == nullptr) {
    return std::nullopt;
  }
  std::string text(reinterpret_cast<char const*>(value));
  xmlFree(value);
  return text;
}

std::string XmlElement::getText(char const* name, char const* defaultValue) const {
  std::optional<std::string> const value = getAttribute(name);
  return value ? *value : std::string(defaultValue ? defaultValue : "");
}

int XmlElement::getInteger(char const* name, int defaultValue) const {
  std::optional<std::string> const value = getAttribute(name);
  // Non-numeric text such as "abc" gives 0, not the default, because parseXmlInteger has no
  // failure case; "12px" gives 12.
  return value ? parseXmlInteger(value->c_str()) : defaultValue;
}

double XmlElement::getReal(char const* name, double defaultValue) const {
  std::optional<std::string> const value = getAttribute(name);
  return value ? parseXmlReal(value->c_str()) : defaultValue;
}

bool XmlElement::getBoolean(char const* name, bool defaultValue) const {
  std::optional<std::string> const value = getAttribute(name);
  bool result = defaultValue;
  if (value) {
    // On text other than exactly "true" or "false" the parser leaves result untouched, so the
    // default stands.
    parseXmlBoolean(value->c_str(), result);
  }
  return result;
}

Color XmlElement::getColor(char const* name, Color const& defaultValue) const {
  std::optional<std::string> const value = getAttribute(name);
  Color result = defaultValue;
  if (value && !parseXmlColor(value->c_str(), result)) {
    warn("failed to parse color attribute");
    return defaultValue;
  }
  return result;
}

Insets XmlElement::getInsets(char const* name, Insets const& defaultValue) const {
  std::optional<std::string> const value = getAttribute(name);
  Insets result = defaultValue;
  // A malformed insets value falls back to the default without a warning, unlike a colour.
  if (value && !parseXmlInsets(value->c_str(), result)) {
    return defaultValue;
  }
  return result;
}

int XmlElement::getWord(char const* name, char const* const* words, int wordCount, bool ignoreCase) const {
  std::optional<std::string> const value = getAttribute(name);
  if (!value) {
    return -1;
  }
  for (int k = 0; k < wordCount; ++k) {
    // With ignoreCase, "Left" matches a listed "left"; without it only the exact spelling does,
    // and the first matching entry wins when words repeats.
    bool const same = ignoreCase ? strcasecmp(value->c_str(), words[k]) == 0 : *value == words[k];
    if (same) {
      return k;
    }
  }
  return -1;
}

std::string XmlElement::getContent() const {
  std::string content;
  for (xmlNode const* child = node_->children; child; child = child->next) {
    // Text inside nested elements is not included; only direct text and CDATA children count, in
    // document order.
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content) {
      content += reinterpret_cast<char const*>(child->content);
    }
  }
  return content;
}

void XmlElement::warn(std::string const& what) const {
  // The message is only formatted when warnings are being reported.
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << "XmlReader: " << what << " (line " << getLine() << ").";
  }
}

bool isXmlElement(xmlNode const* node, char const* name) {
  // A null node, or a text or comment node, answers false; the name comparison is case-sensitive.
  return node && node->type == XML_ELEMENT_NODE && node->name &&
         std::strcmp(reinterpret_cast<char const*>(node->name), name) == 0;
}

}  // namespace ui::detail
