#pragma once
// Pages of which one is shown, chosen by a strip of tabs along the top. Every child is a
// page with a record of its own (title, icons, colours); the selection lives in a
// SingleSelectionModel, which the pane listens to: after every change of the selection, also
// one made on the model directly, only the selected page is visible, the pane is laid out and
// repainted, and the change listeners are told. Adding a page keeps the selected page selected;
// removing the selected page selects the one before it, or the new first page when the
// first was removed.
//
// Page indexes come from documents and scripts: one outside the pages is refused with a
// warning, changing nothing (getters answer null, false or default colours).
//
// Known limits: the tab layout policy and placement are stored and reported only; page
// colours and icons are stored but the tab strip does not paint them.
//
// Thread contract: user-interface thread only.

#include <optional>
#include <string>
#include <vector>

#include "ui/color/Color.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/widgets/Icon.h"
#include "ui/toolkit/widgets/SingleSelectionModel.h"
#include "ui/toolkit/widgets/scrolling/TabConstants.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class TabbedPane : public Container, private ChangeListener {
 public:
  // Laid out by a TabbedPaneLayout, which its TabbedPaneUi installs.
  TabbedPane();
  ~TabbedPane() override;

  using Container::add;
  // Inserts a page without title or icons.
  void add(Component* component, unsigned int index, void const* constraints) override;
  void remove(unsigned int index) override;
  using Container::remove;
  // Appends a page; copies `title` (null for none) and retains `icon`.
  void add(Component* component, char const* title, Icon* icon);

  unsigned int getTabCount() const { return getComponentCount(); }
  // -1 when nothing is selected.
  int getSelectedIndex() const;
  // -1 clears the selection; any other index outside the pages is refused with a warning.
  void setSelectedIndex(int index);
  Component* getSelectedComponent() const;
  // Selects the page `component` is (-1 when it is not a page).
  void setSelectedComponent(Component* component);

  // The page's title, or the child's name when it has none.
  char const* getTitleAt(int index) const;
  void setTitleAt(int index, char const* title);
  Icon* getIconAt(int index) const;
  void setIconAt(int index, Icon* icon);
  Icon* getDisabledIconAt(int index) const;
  void setDisabledIconAt(int index, Icon* icon);
  Color getForegroundAt(int index) const;
  void setForegroundAt(int index, Color const& color);
  Color getBackgroundAt(int index) const;
  void setBackgroundAt(int index, Color const& color);
  // The child's own enabled flag.
  bool isEnabledAt(int index) const;
  void setEnabledAt(int index, bool enabled);

  // The first matching page; -1 when none. A null title matches a page without a title.
  int indexOfTab(Component const* component) const;
  int indexOfTab(Icon const* icon) const;
  int indexOfTab(char const* title) const;
  // Through the TabbedPaneUi: the tab at (x, y), or -1.
  int indexAtLocation(int x, int y) const;
  // Through the TabbedPaneUi; empty for an index outside the pages.
  Rectangle getBoundsAt(int index) const;
  int getTabRunCount() const;

  SingleSelectionModel* getModel() const { return model_.get(); }
  // A null model is refused with a warning; the pane shows the new model's selection.
  void setModel(SingleSelectionModel* model);
  TabLayout getTabLayoutPolicy() const { return tabLayoutPolicy_; }
  void setTabLayoutPolicy(TabLayout policy);
  TabPlacement getTabPlacement() const { return tabPlacement_; }
  void setTabPlacement(TabPlacement placement);

  void addChangeListener(ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ChangeListener* listener) { changeListeners_.removeListener(listener); }

 protected:
  // A press on a tab selects it (enabled page or not).
  void processMouseEvent(MouseEvent& event) override;

 private:
  struct Page {
    std::optional<std::string> title;
    util::Ref<Icon> icon;
    util::Ref<Icon> disabledIcon;
    Color foreground{0.0f, 0.0f, 0.0f, 1.0f};
    Color background{0.5f, 0.5f, 0.5f, 1.0f};
  };

  void insertPage(Component* component, unsigned int index, void const* constraints, char const* title,
                  Icon* icon);
  // The page at `index`, or null after a warning naming `operation`.
  Page* pageAt(int index, char const* operation);
  Page const* pageAt(int index, char const* operation) const;
  void setPageIcon(util::Ref<Icon> Page::*field, int index, Icon* icon, char const* operation);
  void setPageColor(Color Page::*field, int index, Color const& color, char const* operation);
  // Moves the selection to `index`, showing it once: through the model's change or directly
  // when the index stays (the page at it changed).
  void select(int index);
  // The model's selection changed.
  void stateChanged(ChangeEvent& event) override;
  // Makes only the selected page visible, lays out and repaints, and tells the listeners.
  void showSelection();
  void fireStateChanged();

  util::ListenerList<ChangeListener> changeListeners_;
  std::vector<Page> pages_;
  util::Ref<SingleSelectionModel> model_;
  TabLayout tabLayoutPolicy_ = TAB_LAYOUT_SCROLL;
  TabPlacement tabPlacement_ = TAB_PLACEMENT_TOP;
};

}  // namespace ui
