/*
 * Turns file references in UI-document attributes into paths that can be opened. resolvePath puts
 * the document's folder in front of relative text. When the result contains '|', it hands the part
 * before it to extractMember as the archive and the part after as the member. extractMember reads
 * the member into memory through readMember, writes it to a fresh temporary file registered with
 * the Document, and answers that file's name. loadImage splits an attribute on commas, resolves
 * each piece and combines the PNGs read from them into one multi-resolution image.
 */
#include "ui/document/detail/XmlResources.h"

#include <unzip.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/document/Document.h"
#include "ui/document/detail/XmlElement.h"
#include "ui/graphics/BaseMultiResolutionImage.h"
#include "ui/graphics/BufferedImage.h"
#include "ui/graphics/ImageReaderPng.h"
#include "util/Log.h"
#include "util/Paths.h"

namespace ui::detail {

namespace {

using CString = std::unique_ptr<char, decltype(&std::free)>;

// The member's bytes, or false; `refusal` says why when the archive itself is fine but the
// member is too large to read.
bool readMember(std::string const& archive, std::string const& member, std::vector<unsigned char>& data,
                std::string& refusal) {
  // When the archive cannot be opened, refusal stays empty, so the caller only warns generically.
  unzFile zip = unzOpen64(archive.c_str());
  if (zip == nullptr) {
    return false;
  }
  bool ok = false;
  unz_file_info64 info{};
  int const caseSensitive = 1;
  // The 1 asks minizip for a case-sensitive match, so "IMG/a.png" does not find "img/a.png".
  if (unzLocateFile(zip, member.c_str(), caseSensitive) == UNZ_OK &&
      unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK) {
    // The size check comes before data.resize, so a declared size above the limit never drives an
    // allocation.
    if (info.uncompressed_size > XmlResources::MAX_MEMBER_SIZE) {
      refusal = "XmlReader: member \"" + member + "\" declares " + std::to_string(info.uncompressed_size) +
                " bytes, more than the limit of " + std::to_string(XmlResources::MAX_MEMBER_SIZE) + ".";
    } else if (unzOpenCurrentFile(zip) == UNZ_OK) {
      data.resize(info.uncompressed_size);
      std::size_t total = 0;
      // A read that ends early, with zero or an error code, leaves total short of the declared
      // size, which makes the result false below.
      while (total < data.size()) {
        int const count =
            unzReadCurrentFile(zip, data.data() + total, static_cast<unsigned>(data.size() - total));
        if (count <= 0) {
          break;
        }
        total += static_cast<std::size_t>(count);
      }
      // Closing checks the CRC of what was read.
      ok = unzCloseCurrentFile(zip) == UNZ_OK && total == data.size();
    }
  }
  unzClose(zip);
  return ok;
}

}  // namespace

XmlResources::XmlResources(char const* documentPath, Document& document) : document_(document) {
  // get_path_part answers a malloc'd string, released by the CString deleter; a null result leaves
  // directory_ empty, so relative texts pass through unchanged.
  CString const directory(util::get_path_part(documentPath ? documentPath : ""), &std::free);
  directory_ = directory ? directory.get() : "";
}

std::string XmlResources::resolvePath(std::string const& text, XmlElement const& element) {
  // An empty text names no file, rather than the document's folder.
  if (text.empty()) {
    return text;
  }
  // The folder is joined with no separator added here, in front of the whole text: with folder
  // "/ui/", "skin.zip|img/a.png" becomes archive "/ui/skin.zip" and member "img/a.png".
  std::string const path = util::is_path_relative(text.c_str()) ? directory_ + text : text;
  // Only the first '|' splits; later ones stay in the member name.
  std::size_t const bar = path.find('|');
  if (bar == std::string::npos) {
    return path;
  }
  return extractMember(path.substr(0, bar), path.substr(bar + 1), element);
}

std::string XmlResources::extractMember(std::string const& archive, std::string const& member,
                                        XmlElement const& element) {
  std::vector<unsigned char> data;
  std::string refusal;
  if (!readMember(archive, member, data, refusal)) {
    element.warn("failed to read file \"" + member + "\" from zip file \"" + archive + "\"");
    if (!refusal.empty()) {
      util::Log::log(util::LOG_LEVEL_WARNING, refusal.c_str());
    }
    return std::string();
  }
  // Each call writes its own temporary file, so the same member named twice is copied out twice.
  CString const name(util::get_temp_file_name(), &std::free);
  if (name == nullptr) {
    element.warn("failed to generate temp filename");
    return std::string();
  }
  // The file exists from here on, so the document removes it whatever happens next.
  document_.addTemporaryFile(name.get());
  FILE* file = std::fopen(name.get(), "wb");
  if (file == nullptr) {
    element.warn("failed to open temp file for writing \"" + std::string(name.get()) + "\"");
    return std::string();
  }
  std::size_t const written = std::fwrite(data.data(), 1, data.size(), file);
  bool const closed = std::fclose(file) == 0;
  // A failed close also counts, since buffered bytes may only reach the file when fclose runs.
  if (written != data.size() || !closed) {
    element.warn("failed to write " + std::to_string(data.size()) + " bytes to temp file \"" +
                 std::string(name.get()) + "\"");
    return std::string();
  }
  return name.get();
}

util::Ref<Image> XmlResources::loadImage(XmlElement const& element, char const* attribute) {
  std::optional<std::string> const list = element.getAttribute(attribute);
  if (!list) {
    return nullptr;
  }
  std::vector<std::string> paths;
  std::size_t start = 0;
  for (;;) {
    std::size_t const comma = list->find(',', start);
    // For the last piece comma is npos, and substr clamps the length to the rest of the text;
    // empty pieces, as in "a.png,,b.png", resolve to empty and are skipped.
    std::string const path = resolvePath(list->substr(start, comma - start), element);
    if (!path.empty()) {
      paths.push_back(path);
    }
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
  if (paths.empty()) {
    return nullptr;
  }
  std::vector<util::Ref<Image>> images;
  for (std::string const& path : paths) {
    // One unreadable image discards the whole list, even when the others loaded.
    images.push_back(ImageReaderPng(path.c_str()).read());
    if (images.back() == nullptr) {
      element.warn("failed to load image attribute");
      return nullptr;
    }
  }
  std::vector<Image*> variants;
  for (util::Ref<Image> const& image : images) {
    // The raw pointers stay valid because images still holds a reference to each until this
    // function returns.
    variants.push_back(image.get());
  }
  return util::Ref<Image>::adopt(new BaseMultiResolutionImage(variants));
}

}  // namespace ui::detail
