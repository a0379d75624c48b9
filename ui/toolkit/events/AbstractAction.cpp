/*
 * Keeps an action's texts in optional strings, filled and read through the shared detail helpers,
 * so each setter replaces its text with a copy; the constructor fills only the name.
 */
#include "ui/toolkit/events/AbstractAction.h"

#include "ui/core/detail/OptionalText.h"

namespace ui {

AbstractAction::AbstractAction(char const* name, Icon* smallIcon) : smallIcon_(smallIcon) {
  // The icon is taken in the initializer, while both descriptions stay empty optionals until set.
  detail::assignText(name_, name);
}

AbstractAction::~AbstractAction() = default;

char const* AbstractAction::getLongDescription() const {
  return detail::textOf(longDescription_);
}

char const* AbstractAction::getName() const {
  return detail::textOf(name_);
}

char const* AbstractAction::getShortDescription() const {
  return detail::textOf(shortDescription_);
}

void AbstractAction::setLongDescription(char const* description) {
  detail::assignText(longDescription_, description);
}

void AbstractAction::setName(char const* name) {
  detail::assignText(name_, name);
}

void AbstractAction::setShortDescription(char const* description) {
  detail::assignText(shortDescription_, description);
}

}  // namespace ui
