#pragma once
// The files a UI document names: paths relative to the document's folder, members of ZIP
// archives ("archive|member"), copied to temporary files the document removes when it dies,
// and images read from ","-separated lists of such paths.
//
// Known limits: a member is read whole into memory, so members larger than
// MAX_MEMBER_SIZE are refused.
//
// Thread contract: the reading thread only.

#include <string>

#include "ui/graphics/Image.h"
#include "util/Ref.h"

namespace ui {
class Document;
}

namespace ui::detail {

class XmlElement;

class XmlResources {
 public:
  // A member's declared size decides the allocation, and an archive is untrusted input.
  static constexpr unsigned long long MAX_MEMBER_SIZE = 64ull * 1024 * 1024;

  // `documentPath` is the XML file's path; relative paths start from its folder.
  XmlResources(char const* documentPath, Document& document);

  // The file to open for `text` (empty for an empty text): the document's folder put in front
  // of a relative text, and an archive member copied out to a temporary file. Empty, with a
  // warning naming the element's line, when the member cannot be copied out.
  std::string resolvePath(std::string const& text, XmlElement const& element);
  // The images of the attribute's path list as one multi-resolution image. Null without a
  // warning for an absent attribute or a list that resolves to no path; null with a warning
  // when any image of the list cannot be read.
  util::Ref<Image> loadImage(XmlElement const& element, char const* attribute);

 private:
  std::string extractMember(std::string const& archive, std::string const& member, XmlElement const& element);

  std::string directory_;
  Document& document_;
};

}  // namespace ui::detail
