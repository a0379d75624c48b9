#pragma once
// Owned copies of C strings that may be null, as the widgets keep their texts: null and the
// empty text are different values.

#include <optional>
#include <string>

namespace ui::detail {

// Null when there is no text.
inline char const* textOf(std::optional<std::string> const& field) {
  return field ? field->c_str() : nullptr;
}

// Copies `text` (null clears the field); answers whether the value changed.
inline bool assignText(std::optional<std::string>& field, char const* text) {
  if (text == nullptr ? !field : (field && *field == text)) {
    return false;
  }
  if (text == nullptr) {
    field.reset();
  } else {
    field = text;
  }
  return true;
}

}  // namespace ui::detail
