/*
 * Tests a tabbed pane's selection, per-page attributes, tab geometry, hit testing, layout and
 * painting without a display. The fixture builds a 200 x 100 pane with pages "a", "b" and "c"
 * inside a root that has no layout, and each test drives the pane through its own methods, its
 * selection model, or a synthetic pointer on the root. visiblePages turns the set of shown pages
 * into one string, so a single comparison checks which pages are visible. Change listeners count
 * notifications, and a log capture counts the messages written when an index falls outside the
 * pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "tests/ui/support/SyntheticPointer.h"
#include "ui/toolkit/widgets/LookAndFeel.h"
#include "ui/toolkit/widgets/scrolling/TabbedPane.h"
#include "ui/toolkit/widgets/scrolling/TabbedPaneLayout.h"
#include "ui/toolkit/widgets/scrolling/TabbedPaneUi.h"

namespace {

using test::make;
using test::makeNamed;
using ui::Dimension;
using ui::Point;
using ui::Rectangle;
using ui::TabbedPane;

// A 4 x 4 icon that paints nothing, enough to be stored on a tab and then compared by pointer and
// by reference count.
class TinyIcon : public ui::Icon {
 public:
  int getHeight() const override { return 4; }
  int getWidth() const override { return 4; }
  void paint(ui::Graphics&, int, int) override {}
};

// The names of the visible pages, in order.
std::string visiblePages(TabbedPane const& pane) {
  // Names are joined with no separator; the fixture's names are single letters, so "ac" would mean
  // both a and c are visible, and "" means none is.
  std::string names;
  for (unsigned int i = 0; i < pane.getTabCount(); ++i) {
    if (pane.getComponent(i)->isVisible()) {
      names += pane.getComponent(i)->getName();
    }
  }
  return names;
}

// A 200 x 100 tabbed pane at (0, 0) of a root, with pages "a", "b" and "c".
class TabbedPaneTest : public testing::Test {
 protected:
  void SetUp() override {
    // With no layout on the root, the pane keeps the bounds set here; the pages are added without
    // titles, so their names act as titles.
    root->setLayout(nullptr);
    root->setBounds(0, 0, 300, 300);
    pane->setBounds(0, 0, 200, 100);
    root->add(pane.get());
    for (char const* name : {"a", "b", "c"}) {
      pages.push_back(makeNamed(name));
      pane->add(pages.back().get());
    }
  }

  util::Ref<test::DisplayableRoot> root = make<test::DisplayableRoot>();
  util::Ref<TabbedPane> pane = make<TabbedPane>();
  std::vector<util::Ref<ui::Component>> pages;
  // Presses go through the root's own hit testing in root coordinates, which match the pane's
  // because the pane sits at (0, 0).
  test::SyntheticPointer pointer{*root};
};

TEST_F(TabbedPaneTest, TheFirstPageIsSelectedAndOnlyItIsShown) {
  EXPECT_EQ(pane->getTabCount(), 3u);
  EXPECT_EQ(pane->getSelectedIndex(), 0);
  EXPECT_EQ(pane->getSelectedComponent(), pages[0].get());
  EXPECT_EQ(visiblePages(*pane), "a");
  EXPECT_EQ(pane->getTabLayoutPolicy(), ui::TAB_LAYOUT_SCROLL);
  EXPECT_EQ(pane->getTabPlacement(), ui::TAB_PLACEMENT_TOP);
  EXPECT_NE(dynamic_cast<ui::TabbedPaneLayout*>(pane->getLayout()), nullptr);
}

TEST_F(TabbedPaneTest, InsertingBeforeTheSelectionKeepsTheSamePage) {
  test::ChangeCount listener;
  pane->addChangeListener(&listener);
  util::Ref<ui::Component> first = makeNamed("first");
  // Inserting at index 0 moves page "a" to index 1, and the selection index follows it; the index
  // change alone counts as one change event.
  pane->add(first.get(), 0u);
  EXPECT_EQ(pane->getSelectedIndex(), 1);
  EXPECT_EQ(pane->getSelectedComponent(), pages[0].get());
  EXPECT_EQ(visiblePages(*pane), "a");
  EXPECT_EQ(listener.count, 1);
  EXPECT_EQ(listener.lastSource, pane.get());
}

struct RemovalCase {
  // selected is the index chosen before the removal, removed the index taken out, and the last two
  // fields give the selection afterwards.
  char const* name;
  int selected;
  unsigned int removed;
  int expectedIndex;
  std::string expectedPage;
};

class TabRemovalTest : public TabbedPaneTest, public testing::WithParamInterface<RemovalCase> {};

TEST_P(TabRemovalTest, KeepsAPageShown) {
  RemovalCase const& c = GetParam();
  pane->setSelectedIndex(c.selected);
  pane->remove(c.removed);
  EXPECT_EQ(pane->getTabCount(), 2u);
  EXPECT_EQ(pane->getSelectedIndex(), c.expectedIndex);
  EXPECT_EQ(visiblePages(*pane), c.expectedPage);
  EXPECT_EQ(pane->getSelectedComponent()->getName(), c.expectedPage);
}

// For example, selecting c (2) and removing a (0) moves c to index 1, so the expected index is 1
// and the page c.
INSTANTIATE_TEST_SUITE_P(Cases, TabRemovalTest,
                         testing::Values(
                             // The next page takes the first page's place rather than none at all.
                             RemovalCase{"SelectedFirstPage", 0, 0, 0, "b"},
                             RemovalCase{"SelectedLaterPageGoesToTheOneBefore", 2, 2, 1, "b"},
                             RemovalCase{"EarlierPageKeepsTheSelection", 2, 0, 1, "c"},
                             RemovalCase{"LaterPageChangesNothing", 1, 2, 1, "b"}),
                         [](testing::TestParamInfo<RemovalCase> const& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TabbedPaneTest, RemovingTheLastPageLeavesNoSelection) {
  pane->removeAll();
  // With no pages the index is -1; re-adding pages[1] afterwards makes "b" the selection at index
  // 0.
  EXPECT_EQ(pane->getSelectedIndex(), -1);
  EXPECT_EQ(pane->getSelectedComponent(), nullptr);
  pane->add(pages[1].get());
  EXPECT_EQ(pane->getSelectedIndex(), 0);
  EXPECT_EQ(visiblePages(*pane), "b");
}

TEST_F(TabbedPaneTest, SelectingShowsThePageAndRefusesUnknownIndexes) {
  test::ChangeCount listener;
  pane->addChangeListener(&listener);
  pane->setSelectedComponent(pages[2].get());
  EXPECT_EQ(visiblePages(*pane), "c");
  EXPECT_EQ(pane->getModel()->getSelectedIndex(), 2);
  // Selecting the index that is already selected sends no event, which is why the count stays at
  // 1.
  pane->setSelectedIndex(2);
  EXPECT_EQ(listener.count, 1);
  test::LogCapture log;
  // Index 3 with three pages is logged and ignored, and the selection stays at 2.
  pane->setSelectedIndex(3);
  EXPECT_EQ(log.count("TabbedPane::setSelectedIndex: index 3 is out of range"), 1);
  EXPECT_EQ(pane->getSelectedIndex(), 2);
  // -1 is accepted: every page is hidden, and this counts as the second change.
  pane->setSelectedIndex(-1);
  EXPECT_EQ(visiblePages(*pane), "");
  EXPECT_EQ(listener.count, 2);
}

TEST_F(TabbedPaneTest, FollowsChangesMadeOnItsModelDirectly) {
  test::ChangeCount listener;
  pane->addChangeListener(&listener);
  // Validating first means the later isValid() of false shows that the model change invalidated
  // the pane.
  root->validate();
  // As a script would: on the model, not through the pane.
  pane->getModel()->setSelectedIndex(2);
  EXPECT_EQ(visiblePages(*pane), "c");
  EXPECT_FALSE(pane->isValid());
  EXPECT_EQ(listener.count, 1);
  EXPECT_EQ(listener.lastSource, pane.get());

  // A model shared from elsewhere: the pane shows its selection and follows it, not the old one.
  util::Ref<ui::SingleSelectionModel> const old(pane->getModel());
  util::Ref<ui::SingleSelectionModel> const shared = make<ui::SingleSelectionModel>();
  shared->setSelectedIndex(1);
  // The new model's index 1 shows "b" at once and counts as a change; from then on the old model
  // is ignored and the new one is followed.
  pane->setModel(shared.get());
  EXPECT_EQ(visiblePages(*pane), "b");
  EXPECT_EQ(listener.count, 2);
  old->setSelectedIndex(0);
  EXPECT_EQ(visiblePages(*pane), "b");
  EXPECT_EQ(listener.count, 2);
  root->validate();
  shared->setSelectedIndex(0);
  EXPECT_EQ(visiblePages(*pane), "a");
  EXPECT_FALSE(pane->isValid());
  EXPECT_EQ(listener.count, 3);
}

TEST_F(TabbedPaneTest, PagesKeepTitlesIconsAndColours) {
  util::Ref<TinyIcon> icon = make<TinyIcon>();
  util::Ref<ui::Component> extra = makeNamed("extra");
  pane->add(extra.get(), "Extra", icon.get());
  EXPECT_STREQ(pane->getTitleAt(3), "Extra");
  // Without a title the page's name stands in.
  EXPECT_STREQ(pane->getTitleAt(1), "b");
  EXPECT_EQ(pane->getIconAt(3), icon.get());
  EXPECT_EQ(pane->indexOfTab(icon.get()), 3);
  EXPECT_EQ(pane->indexOfTab("Extra"), 3);
  EXPECT_EQ(pane->indexOfTab(static_cast<char const*>(nullptr)), 0);
  EXPECT_EQ(pane->indexOfTab(pages[2].get()), 2);
  EXPECT_EQ(pane->indexOfTab("missing"), -1);
  // Default tab colours: opaque black foreground and mid grey background.
  EXPECT_EQ(pane->getForegroundAt(0), ui::Color(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(pane->getBackgroundAt(0), ui::Color(0.5f, 0.5f, 0.5f, 1.0f));
  test::ChangeCount listener;
  pane->addChangeListener(&listener);
  pane->setTitleAt(0, "A");
  // Setting the same title again sends no event, so the four calls here produce three changes.
  pane->setTitleAt(0, "A");
  pane->setBackgroundAt(0, ui::Color(0.1f, 0.2f, 0.3f, 1.0f));
  pane->setDisabledIconAt(1, icon.get());
  EXPECT_EQ(listener.count, 3);
  // Disabling a tab also disables its page component.
  pane->setEnabledAt(1, false);
  EXPECT_FALSE(pane->isEnabledAt(1));
  EXPECT_FALSE(pages[1]->isEnabled());
  // Removing tab 3 releases the hold it had as that tab's icon.
  pane->remove(3);
  EXPECT_EQ(icon->getRefCount(), 2);  // still the disabled icon of page 1
}

TEST_F(TabbedPaneTest, PageIndexesOutsideThePagesAreRefused) {
  // Each of the six calls below uses an index outside 0..2, writes one message and returns an
  // empty default: null, false or an empty rectangle.
  test::LogCapture log;
  EXPECT_EQ(pane->getTitleAt(3), nullptr);
  EXPECT_EQ(pane->getIconAt(-1), nullptr);
  EXPECT_FALSE(pane->isEnabledAt(7));
  pane->setTitleAt(3, "x");
  pane->setForegroundAt(-2, ui::Color());
  EXPECT_EQ(pane->getBoundsAt(3), Rectangle());
  EXPECT_EQ(log.messages().size(), 6u) << testing::PrintToString(log.lines());
  EXPECT_EQ(log.count("TabbedPane::setTitleAt: index 3 is out of range"), 1);
}

struct HitCase {
  // point is in the pane's coordinates; tab is the expected index, or -1 where no tab lies.
  char const* name;
  Point point;
  int tab;
};

class TabHitTest : public TabbedPaneTest, public testing::WithParamInterface<HitCase> {};

TEST_P(TabHitTest, FindsTheTabUnderAPoint) {
  EXPECT_EQ(pane->indexAtLocation(GetParam().point.getX(), GetParam().point.getY()), GetParam().tab);
}

// Tabs are 50 x 15 side by side; edges belong to both neighbours and the first wins.
INSTANTIATE_TEST_SUITE_P(
    Points, TabHitTest,
    testing::Values(HitCase{"Second", Point(75, 10), 1}, HitCase{"Origin", Point(0, 0), 0},
                    HitCase{"SharedEdge", Point(50, 15), 0}, HitCase{"LastTab", Point(149, 5), 2},
                    HitCase{"PastTheTabs", Point(151, 5), -1}, HitCase{"BelowTheStrip", Point(10, 16), -1}),
    [](testing::TestParamInfo<HitCase> const& info) { return std::string(info.param.name); });

TEST_F(TabbedPaneTest, TabsAreFiftyWideUnlessATitleNeedsMore) {
  // The third tab starts at x 100, after two 50-wide tabs; switching placement to left leaves
  // these bounds unchanged.
  EXPECT_EQ(pane->getBoundsAt(2), Rectangle(100, 0, 50, 15));
  EXPECT_EQ(pane->getTabRunCount(), 1);
  pane->setTabPlacement(ui::TAB_PLACEMENT_LEFT);
  EXPECT_EQ(pane->getBoundsAt(2), Rectangle(100, 0, 50, 15));
}

TEST(TabbedPaneTitleTest, ATabGrowsToHoldItsTitle) {
  // Measured by the recorder's stand-in font: 7 units a character.
  util::Ref<test::MeasuredRoot> root = make<test::MeasuredRoot>();
  util::Ref<TabbedPane> pane = make<TabbedPane>();
  root->add(pane.get());
  for (char const* title : {"Meter", "Loudness range", "About"}) {
    pane->add(makeNamed(title).get(), title, nullptr);
  }
  // "Meter" (35) fits 50; "Loudness range" (98) gets 6 units on each side and pushes the
  // next tab along, so no title is cut.
  EXPECT_EQ(pane->getBoundsAt(0), Rectangle(0, 0, 50, 15));
  // At 7 units a character, 14 characters give 98, plus 6 on each side, 110 wide from x 50; the
  // next tab starts at 50 + 110 = 160.
  EXPECT_EQ(pane->getBoundsAt(1), Rectangle(50, 0, 110, 15));
  EXPECT_EQ(pane->getBoundsAt(2), Rectangle(160, 0, 50, 15));
  // x 159 falls in the grown tab 1 and x 161 in tab 2.
  EXPECT_EQ(pane->indexAtLocation(159, 5), 1);
  EXPECT_EQ(pane->indexAtLocation(161, 5), 2);
}

TEST_F(TabbedPaneTest, APressOnATabSelectsItButNotOneInsideAPage) {
  // Pages fill the pane below the strip: lay them out first.
  root->validate();
  // (75, 10) lies in tab 1, which spans x 50..100 and y 0..15, so the press selects it.
  EXPECT_TRUE(pointer.press(Point(75, 10)));
  pointer.release(Point(75, 10));
  EXPECT_EQ(pane->getSelectedIndex(), 1);
  EXPECT_EQ(visiblePages(*pane), "b");
  // (125, 10) inside page "b" (at y 15) is no tab press even though a tab lies at (125, 10)
  // of the pane.
  pointer.press(Point(125, 25));
  pointer.release(Point(125, 25));
  EXPECT_EQ(pane->getSelectedIndex(), 1);
}

TEST_F(TabbedPaneTest, PagesFillThePaneBelowTheStrip) {
  root->validate();
  for (util::Ref<ui::Component> const& page : pages) {
    // Each page gets the full width and the height below the 15-high strip: 100 - 15 = 85.
    EXPECT_EQ(page->getBounds(), Rectangle(0, 15, 200, 85));
  }
  // A pane 10 high is shorter than the strip; the page height is clamped to 0 rather than going to
  // -5.
  pane->setSize(200, 10);
  root->validate();
  EXPECT_EQ(pages[0]->getBounds(), Rectangle(0, 15, 200, 0));
}

TEST_F(TabbedPaneTest, SizesAreTheLargestPagePlusTheStrip) {
  pages[0]->setPreferredSize(80, 20);
  pages[1]->setPreferredSize(30, 60);
  pages[2]->setMinimumSize(10, 70);
  // Preferred height is the tallest preferred page plus the strip, 60 + 15 = 75; the minimum
  // height uses page c's 70, giving 70 + 15 = 85.
  EXPECT_EQ(pane->getPreferredSize(), Dimension(80, 75));
  EXPECT_EQ(pane->getMinimumSize(), Dimension(80, 85));
}

TEST_F(TabbedPaneTest, TheSelectedTabStandsOutInTheLookAndFeelsColours) {
  pane->setSelectedIndex(1);
  test::MonospaceRecorder g;
  pane->paint(g);
  ui::LookAndFeel const* lookAndFeel = ui::LookAndFeel::getLookAndFeel();
  ui::Color const background = pane->getBackgroundColor();
  // Only the selected tab is as light as the pane and reaches the top of the strip.
  std::vector<Rectangle> faces = g.fillsIn(background);
  // The last fill in the pane's colour is the selected tab's face, spanning the whole 15-high
  // strip at x 50.
  EXPECT_EQ(faces.back(), Rectangle(50, 0, 50, 15));
  // Unselected tabs are filled darker, starting 2 below the top and 12 high.
  EXPECT_EQ(g.fillsIn(background.darker()),
            (std::vector<Rectangle>{Rectangle(0, 2, 50, 12), Rectangle(100, 2, 50, 12)}));
  // The selection colour draws a bar 2 high over the selected tab, inset by 1 on each side: x
  // 51..99.
  EXPECT_EQ(g.fillsIn(lookAndFeel->getColor(ui::LOOK_AND_FEEL_COLOR_SELECTION)),
            (std::vector<Rectangle>{Rectangle(51, 0, 48, 2)}));
  // Titles in the pane's foreground; a disabled page's title greyed.
  pane->setEnabledAt(2, false);
  test::MonospaceRecorder again;
  pane->paint(again);
  // Titles come from the page names; after disabling page 2 only "c" is drawn in the disabled text
  // colour.
  EXPECT_EQ(again.textsIn(pane->getForegroundColor()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(again.textsIn(lookAndFeel->getColor(ui::LOOK_AND_FEEL_COLOR_DISABLED_TEXT)),
            std::vector<std::string>{"c"});
}

}  // namespace
