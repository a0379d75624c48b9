/*
 * Checks the card layout, which keeps a current card and a name table for a container and, on
 * layout, makes only the current child visible and sizes it to the area inside the insets. The
 * fixture builds three named children with no effective maximum. Tests drive navigation by next,
 * previous, first, last and show by name, then lay out again to see which child is visible.
 * Navigation only invalidates the container, so visibility changes at the next layout or
 * validation. Other tests cover foreign cards, stale indexes, empty containers, name replacement
 * with reference counts, and size hints.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/LayoutCases.h"
#include "ui/toolkit/layouts/CardLayout.h"

namespace {

using test::Leaf;
using ui::CardLayout;
using ui::Container;
using ui::Dimension;
using ui::Insets;
using ui::Rectangle;

// A maximum large enough that no child is limited by it.
Dimension const unbounded(1000000, 1000000);

class CardLayoutTest : public testing::Test {
 protected:
  // Builds a 100 x 80 container with insets top 1, left 2, bottom 3, right 4, holding cards named
  // one, two and three in that order.
  void SetUp() override {
    container = test::makeLaidOutContainer(layout.get(), 100, 80, Insets(1, 2, 3, 4),
                                           std::vector<Leaf>(3, {Dimension(10, 10), {}, unbounded}),
                                           {"one", "two", "three"});
  }

  // The index of the one visible child, or -1 when there is not exactly one.
  int shown() const {
    int visible = -1;
    for (unsigned int i = 0; i < container->getComponentCount(); ++i) {
      if (container->getComponent(i)->isVisible()) {
        // A second visible child means more than one card is showing.
        if (visible >= 0) {
          return -1;
        }
        visible = static_cast<int>(i);
      }
    }
    return visible;
  }

  // Each test gets a fresh layout, created before SetUp hands it to the container.
  util::Ref<CardLayout> layout = test::make<CardLayout>();
  util::Ref<Container> container;
};

TEST_F(CardLayoutTest, ShowsTheCurrentCardInsideTheInsets) {
  layout->layoutContainer(*container);
  EXPECT_EQ(shown(), 0);
  // Inside the insets: x 2, y 1, width 100 - 2 - 4 = 94, height 80 - 1 - 3 = 76.
  EXPECT_EQ(container->getComponent(0)->getBounds(), Rectangle(2, 1, 94, 76));
}

TEST_F(CardLayoutTest, NavigationWrapsAround) {
  struct Step {
    char const* name;
    std::function<void(CardLayout&, Container&)> move;
    int shown;
  };
  // Steps run in order on the same layout, each starting from the card the previous step left, so
  // an unknown name or null leaves card two showing.
  std::vector<Step> const steps = {
      {"next", [](CardLayout& l, Container& c) { l.next(c); }, 1},
      {"next", [](CardLayout& l, Container& c) { l.next(c); }, 2},
      {"next wraps to the first", [](CardLayout& l, Container& c) { l.next(c); }, 0},
      {"previous wraps to the last", [](CardLayout& l, Container& c) { l.previous(c); }, 2},
      {"first", [](CardLayout& l, Container& c) { l.first(c); }, 0},
      {"last", [](CardLayout& l, Container& c) { l.last(c); }, 2},
      {"show two", [](CardLayout& l, Container& c) { l.show(c, "two"); }, 1},
      {"show an unknown name", [](CardLayout& l, Container& c) { l.show(c, "four"); }, 1},
      {"show null", [](CardLayout& l, Container& c) { l.show(c, nullptr); }, 1},
      {"show three", [](CardLayout& l, Container& c) { l.show(c, "three"); }, 2},
  };
  for (Step const& step : steps) {
    SCOPED_TRACE(step.name);
    step.move(*layout, *container);
    layout->layoutContainer(*container);
    EXPECT_EQ(shown(), step.shown);
  }
}

// The stranger is registered under four, but its parent is another container, so showing four
// leaves the first card in place.
TEST_F(CardLayoutTest, ACardOfAnotherContainerIsNotShown) {
  util::Ref<Container> other = test::make<Container>();
  util::Ref<ui::Component> stranger = test::make<ui::Component>();
  other->add(stranger.get());
  layout->addLayoutComponent(*stranger, "four");
  layout->show(*container, "four");
  layout->layoutContainer(*container);
  EXPECT_EQ(shown(), 0);
}

TEST_F(CardLayoutTest, NavigationShowsAtTheNextValidation) {
  // Validating through a displayable root is what runs the layout in this test.
  util::Ref<test::DisplayableRoot> root = test::make<test::DisplayableRoot>();
  root->add(container.get());
  root->validate();
  ASSERT_EQ(shown(), 0);
  layout->next(*container);
  // next only marks the container invalid; the visible card stays until the root validates again.
  EXPECT_FALSE(container->isValid());
  EXPECT_EQ(shown(), 0);
  root->validate();
  EXPECT_EQ(shown(), 1);
}

TEST_F(CardLayoutTest, AStaleIndexShowsNoCard) {
  test::LogCapture log;
  // Pointing at the third card and then removing two children leaves the index past the only
  // remaining child.
  layout->last(*container);
  container->remove(2u);
  container->remove(1u);
  // Layout with the out-of-range index hides every child and logs one message instead of showing a
  // card.
  layout->layoutContainer(*container);
  EXPECT_FALSE(container->getComponent(0)->isVisible());
  EXPECT_EQ(log.count("CardLayout::layoutContainer"), 1);
  // Navigation recovers.
  layout->next(*container);
  layout->layoutContainer(*container);
  EXPECT_EQ(shown(), 0);
}

TEST_F(CardLayoutTest, EmptyContainersChangeNothing) {
  util::Ref<CardLayout> emptyLayout = test::make<CardLayout>();
  util::Ref<Container> empty = test::makeLaidOutContainer(emptyLayout.get(), 10, 10, Insets(1, 2, 3, 4), {});
  // Every navigation call on zero children must leave the layout usable, and the preferred size is
  // then the insets alone, 2 + 4 by 1 + 3.
  emptyLayout->last(*empty);
  emptyLayout->next(*empty);
  emptyLayout->previous(*empty);
  emptyLayout->first(*empty);
  emptyLayout->layoutContainer(*empty);
  EXPECT_EQ(emptyLayout->getPreferredSize(*empty), Dimension(6, 4));
}

TEST(CardLayoutNamesTest, CardsAreNamedByConstraintsOrByTheComponent) {
  util::Ref<CardLayout> layout = test::make<CardLayout>();
  util::Ref<Container> container = test::make<Container>();
  container->setLayout(layout.get());
  util::Ref<ui::Component> named = test::makeNamed("meters");
  util::Ref<ui::Component> replaced = test::makeNamed("first");
  util::Ref<ui::Component> replacement = test::makeNamed("second");
  // Added without constraints, this card is named by its component name, meters.
  container->add(named.get());
  container->add(replaced.get(), "page");
  // Three references: the test's, the container's and one taken for the page name.
  EXPECT_EQ(replaced->getRefCount(), 3);
  container->add(replacement.get(), "page");
  // Reusing page drops the reference held for the old card, which stays a child of the container.
  EXPECT_EQ(replaced->getRefCount(), 2);
  layout->show(*container, "meters");
  layout->layoutContainer(*container);
  EXPECT_TRUE(named->isVisible());
  layout->show(*container, "page");
  layout->layoutContainer(*container);
  EXPECT_TRUE(replacement->isVisible());
  EXPECT_FALSE(replaced->isVisible());
  container->remove(replacement.get());
  // Removal releases both the container's reference and the name entry's, leaving only the test's.
  EXPECT_EQ(replacement->getRefCount(), 1);
}

TEST(CardLayoutSizesTest, SizesAreTheLargestOfAllChildren) {
  util::Ref<CardLayout> layout = test::make<CardLayout>();
  util::Ref<Container> container = test::makeLaidOutContainer(
      layout.get(), 10, 10, Insets(1, 2, 3, 4),
      {{Dimension(30, 5), Dimension(3, 1)}, {Dimension(10, 40), Dimension(1, 4), {}, false}});
  // The invisible second child still counts: preferred max(30, 10) + 6 by max(5, 40) + 4, minimum
  // max(3, 1) + 6 by max(1, 4) + 4.
  EXPECT_EQ(layout->getPreferredSize(*container), Dimension(30 + 6, 40 + 4));
  EXPECT_EQ(layout->getMinimumSize(*container), Dimension(3 + 6, 4 + 4));
  // The default gaps are 6, yet the expected sizes above add only the insets.
  EXPECT_EQ(layout->getHorizontalGap(), 6);
  EXPECT_EQ(layout->getVerticalGap(), 6);
}

}  // namespace
