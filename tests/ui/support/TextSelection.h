#pragma once
// A text component's text, selection and caret as one comparable value, so a test states
// each step's expected state in one line.

#include <ostream>
#include <string>

#include "ui/toolkit/widgets/text/TextComponent.h"

namespace test {

struct Selection {
  std::string text;
  int start;
  int end;
  int caret;
  bool operator==(Selection const&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, Selection const& s) {
  return out << "'" << s.text << "' [" << s.start << ", " << s.end << ") caret " << s.caret;
}

inline Selection stateOf(ui::TextComponent const& c) {
  return Selection{c.getText(), c.getSelectionStart(), c.getSelectionEnd(), c.getCaretPosition()};
}

}  // namespace test
