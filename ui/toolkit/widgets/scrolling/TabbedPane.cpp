/*
 * Shows one page at a time from a list of child components, each with a tab title, icons and
 * colours kept in pages_ at the same index as the child. Every insertion goes through insertPage
 * and every removal through remove, which keep pages_ aligned with the children and shift the
 * selection. The selection itself lives in a SingleSelectionModel. Its change events, and select
 * when the index does not move, run showSelection, which makes only the selected page visible and
 * fires the pane's own change event. Tab geometry is asked of a TabbedPaneUi delegate.
 */
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"

#include "ui/core/detail/IndexCheck.h"
#include "ui/core/detail/OptionalText.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/scrolling/TabbedPaneUi.h"
#include "util/Log.h"

namespace ui {

// The pane listens to its model from the start, so any index change made through the model updates
// which page is shown.
TabbedPane::TabbedPane() : model_(util::Ref<SingleSelectionModel>::adopt(new SingleSelectionModel())) {
  model_->addChangeListener(this);
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new TabbedPaneUi());
  setUi(ui.get());
}

TabbedPane::~TabbedPane() {
  model_->removeChangeListener(this);
}

// Inserting at an index yields a page with no title or icon.
void TabbedPane::add(Component* component, unsigned int index, void const* constraints) {
  insertPage(component, index, constraints, nullptr, nullptr);
}

void TabbedPane::remove(unsigned int index) {
  if (index >= getComponentCount()) {
    Container::remove(index);
    return;
  }
  // The page is erased at the same index as the child, so titles and icons stay with their
  // components.
  Container::remove(index);
  pages_.erase(pages_.begin() + index);
  int const selected = getSelectedIndex();
  if (selected < static_cast<int>(index)) {
    return;
  }
  // The same page stays selected; in place of the selected page comes the one before it, or
  // the next one when it was the first.
  int next = selected - 1;
  if (selected == static_cast<int>(index) && index == 0 && getTabCount() > 0) {
    next = 0;
  }
  select(next);
}

void TabbedPane::add(Component* component, char const* title, Icon* icon) {
  insertPage(component, getComponentCount(), nullptr, title, icon);
}

int TabbedPane::getSelectedIndex() const {
  return model_->getSelectedIndex();
}

void TabbedPane::setSelectedIndex(int index) {
  // -1 is accepted to clear the selection. Any other index must name an existing tab or is
  // reported and ignored.
  if (index != -1 && !detail::checkIndex("TabbedPane::setSelectedIndex", index, getTabCount())) {
    return;
  }
  model_->setSelectedIndex(index);
}

Component* TabbedPane::getSelectedComponent() const {
  int const selected = getSelectedIndex();
  // The model may hold any index, so it is checked against the tab count before it is used as a
  // child position.
  return selected >= 0 && selected < static_cast<int>(getTabCount()) ? getComponent(selected) : nullptr;
}

void TabbedPane::setSelectedComponent(Component* component) {
  setSelectedIndex(indexOfTab(component));
}

char const* TabbedPane::getTitleAt(int index) const {
  Page const* page = pageAt(index, "TabbedPane::getTitleAt");
  if (page == nullptr) {
    return nullptr;
  }
  // A page without its own title reports its component's name.
  return page->title ? page->title->c_str() : getComponent(index)->getName();
}

void TabbedPane::setTitleAt(int index, char const* title) {
  Page* page = pageAt(index, "TabbedPane::setTitleAt");
  // The repaint and event happen only when assignText reports that the title changed.
  if (page != nullptr && detail::assignText(page->title, title)) {
    repaint();
    fireStateChanged();
  }
}

Icon* TabbedPane::getIconAt(int index) const {
  Page const* page = pageAt(index, "TabbedPane::getIconAt");
  return page != nullptr ? page->icon.get() : nullptr;
}

void TabbedPane::setIconAt(int index, Icon* icon) {
  setPageIcon(&Page::icon, index, icon, "TabbedPane::setIconAt");
}

Icon* TabbedPane::getDisabledIconAt(int index) const {
  Page const* page = pageAt(index, "TabbedPane::getDisabledIconAt");
  return page != nullptr ? page->disabledIcon.get() : nullptr;
}

void TabbedPane::setDisabledIconAt(int index, Icon* icon) {
  setPageIcon(&Page::disabledIcon, index, icon, "TabbedPane::setDisabledIconAt");
}

Color TabbedPane::getForegroundAt(int index) const {
  Page const* page = pageAt(index, "TabbedPane::getForegroundAt");
  // An out-of-range index answers the colour a default Page starts with.
  return page != nullptr ? page->foreground : Page().foreground;
}

void TabbedPane::setForegroundAt(int index, Color const& color) {
  setPageColor(&Page::foreground, index, color, "TabbedPane::setForegroundAt");
}

Color TabbedPane::getBackgroundAt(int index) const {
  Page const* page = pageAt(index, "TabbedPane::getBackgroundAt");
  return page != nullptr ? page->background : Page().background;
}

void TabbedPane::setBackgroundAt(int index, Color const& color) {
  setPageColor(&Page::background, index, color, "TabbedPane::setBackgroundAt");
}

bool TabbedPane::isEnabledAt(int index) const {
  // A tab's enabled state is its page component's, not something stored in Page.
  return pageAt(index, "TabbedPane::isEnabledAt") != nullptr && getComponent(index)->isEnabled();
}

void TabbedPane::setEnabledAt(int index, bool enabled) {
  if (pageAt(index, "TabbedPane::setEnabledAt") != nullptr) {
    getComponent(index)->setEnabled(enabled);
    repaint();
  }
}

int TabbedPane::indexOfTab(Component const* component) const {
  for (unsigned int i = 0; i < getTabCount(); ++i) {
    if (getComponent(i) == component) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// A null icon matches the first page with no icon.
int TabbedPane::indexOfTab(Icon const* icon) const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (pages_[i].icon.get() == icon) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int TabbedPane::indexOfTab(char const* title) const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    std::optional<std::string> const& pageTitle = pages_[i].title;
    // A null title matches the first page with no title of its own, even if its component has a
    // name.
    if (title == nullptr ? !pageTitle : (pageTitle && *pageTitle == title)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Without a TabbedPaneUi delegate no point is on a tab, and the answer is -1.
int TabbedPane::indexAtLocation(int x, int y) const {
  auto const* ui = dynamic_cast<TabbedPaneUi const*>(getUi());
  return ui != nullptr ? ui->tabForCoordinate(*this, x, y) : -1;
}

Rectangle TabbedPane::getBoundsAt(int index) const {
  auto const* ui = dynamic_cast<TabbedPaneUi const*>(getUi());
  if (ui == nullptr || pageAt(index, "TabbedPane::getBoundsAt") == nullptr) {
    return Rectangle();
  }
  return ui->getTabBounds(*this, index);
}

int TabbedPane::getTabRunCount() const {
  auto const* ui = dynamic_cast<TabbedPaneUi const*>(getUi());
  return ui != nullptr ? ui->getTabRunCount(*this) : 0;
}

void TabbedPane::setModel(SingleSelectionModel* model) {
  if (model == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "TabbedPane::setModel: a null model is refused.");
    return;
  }
  // Listening moves from the old model to the new one. When a swap is reported, the pages are
  // shown according to the new model's index.
  if (detail::swapListenedModel(model_, model, [this](SingleSelectionModel& held, bool join) {
        join ? held.addChangeListener(this) : held.removeChangeListener(this);
      })) {
    showSelection();
  }
}

void TabbedPane::setTabLayoutPolicy(TabLayout policy) {
  if (policy != tabLayoutPolicy_) {
    tabLayoutPolicy_ = policy;
    fireStateChanged();
  }
}

void TabbedPane::setTabPlacement(TabPlacement placement) {
  if (placement != tabPlacement_) {
    tabPlacement_ = placement;
    fireStateChanged();
  }
}

void TabbedPane::processMouseEvent(MouseEvent& event) {
  // Presses that bubble up from a page are in the page's coordinates: not on the strip.
  if (event.getId() != MOUSE_EVENT_TYPE_PRESSED || event.getSource() != this) {
    Container::processMouseEvent(event);
    return;
  }
  // A press on the pane is consumed even when it misses every tab.
  event.consume();
  int const tab = indexAtLocation(event.getX(), event.getY());
  if (tab >= 0 && tab != getSelectedIndex()) {
    setSelectedIndex(tab);
  }
}

void TabbedPane::insertPage(Component* component, unsigned int index, void const* constraints,
                            char const* title, Icon* icon) {
  // Inserted first: a page moved within the pane leaves its old place through remove().
  Container::add(component, index, constraints);
  // A null component, or one that Container::add did not make a child, gets no page.
  if (component == nullptr || component->getParent() != this) {
    return;
  }
  // The page goes in at the child's actual position, which may differ from index once a move
  // within the pane has removed its earlier place.
  unsigned int const at = getComponentZOrder(component);
  Page page;
  detail::assignText(page.title, title);
  page.icon.reset(icon);
  pages_.insert(pages_.begin() + at, std::move(page));
  int const selected = getSelectedIndex();
  if (selected < 0) {
    select(0);
  } else {
    // For example, with page 1 selected, inserting at 0 selects 2, so the same page stays shown.
    // Inserting at 3 leaves 1 selected, and select still runs showSelection to hide the new page.
    select(static_cast<int>(at) <= selected ? selected + 1 : selected);
  }
}

// The mutable overload reuses the const one, so the range check and its warning are written once.
TabbedPane::Page* TabbedPane::pageAt(int index, char const* operation) {
  return const_cast<Page*>(static_cast<TabbedPane const*>(this)->pageAt(index, operation));
}

TabbedPane::Page const* TabbedPane::pageAt(int index, char const* operation) const {
  if (!detail::checkIndex(operation, index, static_cast<unsigned int>(pages_.size()))) {
    return nullptr;
  }
  return &pages_[index];
}

void TabbedPane::setPageIcon(util::Ref<Icon> Page::*field, int index, Icon* icon, char const* operation) {
  Page* page = pageAt(index, operation);
  // The icon is swapped and the event fired only when the field holds a different pointer.
  if (page != nullptr && (page->*field).get() != icon) {
    (page->*field).reset(icon);
    fireStateChanged();
  }
}

void TabbedPane::setPageColor(Color Page::*field, int index, Color const& color, char const* operation) {
  Page* page = pageAt(index, operation);
  if (page != nullptr && !(page->*field == color)) {
    page->*field = color;
    fireStateChanged();
  }
}

// When the index does not move, the model is not asked to change, so the pages are shown directly.
// That way a newly inserted or newly shifted page is hidden or revealed anyway.
void TabbedPane::select(int index) {
  if (index != getSelectedIndex()) {
    model_->setSelectedIndex(index);
  } else {
    showSelection();
  }
}

void TabbedPane::stateChanged(ChangeEvent&) {
  showSelection();
}

void TabbedPane::showSelection() {
  int const selected = getSelectedIndex();
  for (unsigned int i = 0; i < getTabCount(); ++i) {
    // With no selection (-1), every page is hidden.
    getComponent(i)->setVisible(static_cast<int>(i) == selected);
  }
  revalidate();
  repaint();
  fireStateChanged();
}

// The pane's own listeners are told of every tab, model, selection or appearance change through
// this single event.
void TabbedPane::fireStateChanged() {
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace ui
