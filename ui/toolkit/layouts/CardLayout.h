#pragma once

#include <map>
#include <string>

#include "ui/toolkit/layouts/LayoutManager.h"
#include "util/Ref.h"

namespace ui {

// Shows one child at a time, the one at the current index, filling the container inside its
// insets; every other child is made invisible. Cards are named for show(); navigation only
// moves the index and invalidates the container, so a change shows at its next validation.
// An index left past the children (after cards were removed) shows no card. The gaps are
// stored only.
class CardLayout : public LayoutManager {
 public:
  CardLayout() = default;
  ~CardLayout() override;

  int getHorizontalGap() const { return horizontalGap_; }
  void setHorizontalGap(int gap) { horizontalGap_ = gap; }
  int getVerticalGap() const { return verticalGap_; }
  void setVerticalGap(int gap) { verticalGap_ = gap; }

  using LayoutManager::addLayoutComponent;
  // `constraints` points to the card's name (a C string); null names the card after the
  // component.
  void addLayoutComponent(Component& component, void const* constraints) override;
  void addLayoutComponent(Component& component, char const* name);
  Dimension getMinimumSize(Container const& container) const override;
  Dimension getPreferredSize(Container const& container) const override;
  void layoutContainer(Container& container) const override;
  void removeLayoutComponent(Component const& component) override;

  void first(Container& container);
  void last(Container& container);
  // Wraps from the last card to the first.
  void next(Container& container);
  // Wraps from the first card to the last.
  void previous(Container& container);
  // Nothing when no card has that name or its component is not a child of `container`.
  void show(Container& container, char const* name);

 private:
  Dimension getSize(Container const& container, Dimension (Component::*size)() const) const;
  void setIndex(Container& container, unsigned int index);

  std::map<std::string, util::Ref<Component>> cards_;
  unsigned int index_ = 0;
  int horizontalGap_ = 6;
  int verticalGap_ = 6;
};

}  // namespace ui
