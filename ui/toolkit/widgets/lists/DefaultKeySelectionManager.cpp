/*
 * Picks the element a typed character selects by scanning the model from just after the selected
 * element, wrapping round, and comparing first characters with case folded.
 */
#include "ui/toolkit/widgets/lists/DefaultKeySelectionManager.h"

#include <cctype>
#include <string>

#include "ui/toolkit/widgets/lists/ComboBoxModel.h"

namespace ui {

namespace {

// Goes through unsigned char first, because std::tolower is undefined for negative values other
// than EOF, and a plain char above 127 can be negative.
char folded(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

int DefaultKeySelectionManager::selectionForKey(char key, ComboBoxModel const& model) {
  int const size = static_cast<int>(model.getSize());
  Object* const selected = model.getSelectedItem();
  int const current = selected != nullptr ? model.indexOf(selected) : -1;
  // With 4 elements and the third selected (current 2), steps 1 to 4 visit 3, 0, 1, 2, so the
  // selected element is tried last. With none selected (current -1), they visit 0 to 3. An empty
  // model skips the loop and gives -1.
  for (int step = 1; step <= size; ++step) {
    int const index = (current + step) % size;
    Object const* element = model.getElementAt(static_cast<unsigned int>(index));
    std::string const text = element != nullptr ? element->toString() : std::string();
    if (!text.empty() && folded(text[0]) == folded(key)) {
      return index;
    }
  }
  return -1;
}

}  // namespace ui
