// The list and its delegate: row layout from the renderer's components or fixed sizes, the
// geometry answers, prefix search, selection forwarding and what a paint pass draws. Rows
// measure through a stand-in font (each character 7 units wide, lines 14 high), so the
// expected sizes follow from the texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "ui/core/Integer.h"
#include "ui/core/PropertyChangeEvent.h"
#include "ui/core/PropertyChangeListener.h"
#include "ui/core/String.h"
#include "ui/toolkit/events/ListSelectionEvent.h"
#include "ui/toolkit/widgets/EmptyBorder.h"
#include "ui/toolkit/widgets/lists/DefaultListModel.h"
#include "ui/toolkit/widgets/lists/List.h"

namespace {

using test::make;
using ui::Dimension;
using ui::List;
using ui::Point;
using ui::Rectangle;

// Builds lists of String values inside a measured root and checks each answer against multiples of
// the recorder's character width and line height. It covers preferred and minimum sizes, cell
// bounds, index and location mapping, visible rows, prefix search, refused indexes, selection
// events and paint calls. The fixture keeps every value alive for the test and hands the list raw
// pointers in row order. It adds the list to root_ before any check. Expected values follow from
// text lengths: for example "bbb" is 3 * 7 = 21 units wide.
constexpr int kLine = test::MonospaceRecorder::LINE_HEIGHT;
constexpr int kChar = test::MonospaceRecorder::CHARACTER_WIDTH;

class ListTest : public ::testing::Test {
 protected:
  // A list in a measured root, showing these texts.
  util::Ref<List> makeList(std::vector<char const*> const& texts) {
    auto list = make<List>();
    std::vector<ui::Object*> values;
    // Each String is stored in strings_ first and its raw pointer is taken from there, so every
    // pointer given to the list stays backed by a reference for the rest of the test.
    for (char const* t : texts) {
      strings_.push_back(make<ui::String>(t));
      values.push_back(strings_.back().get());
    }
    list->setListData(values.data(), static_cast<unsigned int>(values.size()));
    root_->add(list.get());
    return list;
  }
  // at() throws std::out_of_range for an index past the texts given to makeList, which fails the
  // test.
  ui::Object* value(unsigned int index) const { return strings_.at(index).get(); }

  util::Ref<test::MeasuredRoot> root_ = make<test::MeasuredRoot>();

 private:
  std::vector<util::Ref<ui::String>> strings_;
};

TEST_F(ListTest, RowsTakeTheSizesOfTheirRendererComponents) {
  util::Ref<List> list = makeList({"a", "bbb", "cc"});
  // The widest text, and one line per row.
  EXPECT_EQ(list->getPreferredSize(), Dimension(3 * kChar, 3 * kLine));
  EXPECT_EQ(list->getMinimumSize(), list->getPreferredSize());
  // Rows 1 and 2 together start one line down (y 14) and are two lines (28) high, at the full list
  // width of 21.
  EXPECT_EQ(list->getCellBounds(1, 2), Rectangle(0, kLine, 3 * kChar, 2 * kLine));
  // There is no row 3 among three rows, so the union is refused with an empty rectangle.
  EXPECT_EQ(list->getCellBounds(0, 3), Rectangle());

  struct Location {
    int index;
    Point location;
  };
  // indexToLocation answers the row's top-left corner, so row 2 is at y 28. Any index outside
  // 0..2, including 3 and -1, gives (-1, -1).
  for (Location const& c : std::vector<Location>{
           {0, Point(0, 0)}, {2, Point(0, 2 * kLine)}, {3, Point(-1, -1)}, {-1, Point(-1, -1)}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(list->indexToLocation(c.index), c.location);
  }
  struct Row {
    int y;
    int index;
  };
  // Within the rows y maps to y / 14, and there is no clamping. y 13 is row 0, 14 is row 1 and 41
  // is row 2, while -1 and 42, just outside the 42-high block, give -1. The x of 5 lies inside the
  // 21-unit width.
  for (Row const& c :
       std::vector<Row>{{-1, -1}, {0, 0}, {kLine - 1, 0}, {kLine, 1}, {3 * kLine - 1, 2}, {3 * kLine, -1}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(list->locationToIndex(Point(5, c.y)), c.index);
  }
}

TEST_F(ListTest, FixedCellSizesAndInsetsPlaceTheRows) {
  util::Ref<List> list = makeList({"a", "bbb", "cc"});
  // The expected sizes below show the insets as top 2, left 3, bottom 4 and right 5.
  list->setBorder(make<ui::EmptyBorder>(2, 3, 4, 5).get());
  list->setFixedCellWidth(50);
  list->setFixedCellHeight(20);
  // The fixed sizes override the texts: width is 3 + 50 + 5 = 58 and height is 2 + 3 * 20 + 4 =
  // 66.
  EXPECT_EQ(list->getPreferredSize(), Dimension(3 + 50 + 5, 2 + 60 + 4));
  // Rows start below the top inset but at x 0.
  EXPECT_EQ(list->indexToLocation(1), Point(0, 22));
  // Row 2 starts at 2 + 2 * 20 = 42 and keeps the fixed width of 50.
  EXPECT_EQ(list->getCellBounds(2, 2), Rectangle(0, 42, 50, 20));
  struct Row {
    int y;
    int index;
  };
  // Row boundaries shift by the top inset of 2. y 1 is above the rows, 2 to 21 is row 0, 22 is row
  // 1, 61 is the last unit of row 2 and 62 is past it.
  for (Row const& c : std::vector<Row>{{1, -1}, {2, 0}, {21, 0}, {22, 1}, {61, 2}, {62, -1}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(list->locationToIndex(Point(0, c.y)), c.index);
  }
}

TEST_F(ListTest, AnEmptyListPrefersItsInsetsLessOneInWidth) {
  util::Ref<List> list = makeList({});
  list->setBorder(make<ui::EmptyBorder>(2, 3, 4, 5).get());
  // No rows: the cell width is -1 and the height is nothing but the insets.
  EXPECT_EQ(list->getPreferredSize(), Dimension(3 + 5 - 1, 2 + 4));
  // With no rows there is no first visible index either.
  EXPECT_EQ(list->getFirstVisibleIndex(), -1);
}

// Each event becomes one line: the property name, then the old and new values. An Integer is
// written as its number, any other object as "object" and null as "null".
class PropertyLog : public ui::PropertyChangeListener {
 public:
  void propertyChange(ui::PropertyChangeEvent& e) override {
    std::string line = e.getPropertyName();
    for (ui::Object* v : {e.getOldValue(), e.getNewValue()}) {
      auto* number = dynamic_cast<ui::Integer*>(v);
      line += number != nullptr ? " " + number->toString() : v != nullptr ? " object" : " null";
    }
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};

TEST_F(ListTest, APrototypeValueFixesEveryCellToItsSize) {
  util::Ref<List> list = makeList({"a", "bbbbbbbbbb"});
  PropertyLog log;
  list->addPropertyChangeListener(&log);
  auto prototype = make<ui::String>("wwww");
  list->setPrototypeCellValue(prototype.get());
  // Setting the prototype reports width -1 to 28 (four characters of 7), then height -1 to 14,
  // then the prototype itself, in that order.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"fixedCellWidth -1 28", "fixedCellHeight -1 14",
                                                 "prototypeCellValue null object"}));
  // Each of the two rows takes the prototype's 28 x 14, even though "bbbbbbbbbb" alone would need
  // 70 units.
  EXPECT_EQ(list->getPreferredSize(), Dimension(4 * kChar, 2 * kLine));
  // Setting the height to the value it already has fires no further event.
  list->setFixedCellHeight(14);
  EXPECT_EQ(log.lines.size(), 3U);
}

TEST_F(ListTest, VisibleRowsAreThoseItsParentShows) {
  util::Ref<List> list = makeList({"a", "b", "c"});
  // The root shows one row's height of a list scrolled up by one row.
  root_->setBounds(0, 0, kChar, kLine);
  // In list coordinates the root shows y 14 to 28, which is exactly row 1.
  list->setBounds(0, -kLine, kChar, 3 * kLine);
  EXPECT_EQ(list->getFirstVisibleIndex(), 1);
  EXPECT_EQ(list->getLastVisibleIndex(), 1);
  // At twice the height the root shows y 14 to 42, which covers rows 1 and 2, and the first
  // visible row stays 1.
  root_->setBounds(0, 0, kChar, 2 * kLine);
  EXPECT_EQ(list->getLastVisibleIndex(), 2);
}

TEST_F(ListTest, NextMatchSearchesOneWayWithoutWrapping) {
  util::Ref<List> list = makeList({"apple", "blue", "berry", "cherry"});
  struct Match {
    char const* prefix;
    int start;
    ui::Bias bias;
    int index;
  };
  // A forward search includes the start row, so "b" from 2 finds berry at 2, but a backward search
  // from 2 finds blue at 1. Neither direction wraps: forward from 3 and backward from 0 give -1.
  // Matching is case sensitive, and a prefix longer than every text matches nothing.
  std::vector<Match> const cases = {{"b", 0, ui::BIAS_FORWARD, 1},   {"b", 2, ui::BIAS_FORWARD, 2},
                                    {"b", 2, ui::BIAS_BACKWARD, 1},  {"b", 3, ui::BIAS_FORWARD, -1},
                                    {"b", 0, ui::BIAS_BACKWARD, -1}, {"B", 0, ui::BIAS_FORWARD, -1},
                                    {"ch", 0, ui::BIAS_FORWARD, 3},  {"cherry!", 0, ui::BIAS_FORWARD, -1}};
  for (Match const& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " from " + std::to_string(c.start));
    EXPECT_EQ(list->getNextMatch(c.prefix, c.start, c.bias), c.index);
  }
}

TEST_F(ListTest, RowIndexesOutsideTheModelAreRefused) {
  util::Ref<List> list = makeList({"a", "b"});
  list->setSelectedIndex(1);
  // The capture starts after the valid selection, so only the three refusals below are counted.
  test::LogCapture capture;
  list->setSelectedIndex(2);
  list->setSelectedIndex(-3);
  // Start row 2 is outside a two-row model, so the search also warns and returns -1.
  EXPECT_EQ(list->getNextMatch("a", 2, ui::BIAS_BACKWARD), -1);
  EXPECT_EQ(capture.count("out of range"), 3);
  EXPECT_EQ(capture.count("List::setSelectedIndex: index 2"), 1);
  // -1 asks for nothing: no change and no warning.
  list->setSelectedIndex(-1);
  EXPECT_EQ(capture.lines().size(), 3U);
  // The refused calls left the earlier selection of row 1 in place.
  EXPECT_EQ(list->getSelectedIndices(), (std::vector<int>{1}));
}

class SelectionLog : public ui::ListSelectionListener {
 public:
  void valueChanged(ui::ListSelectionEvent& e) override {
    sources.push_back(e.getSource());
    lines.push_back(std::to_string(e.getFirstIndex()) + "," + std::to_string(e.getLastIndex()));
  }
  std::vector<ui::Object*> sources;
  std::vector<std::string> lines;
};

TEST_F(ListTest, SelectionGoesThroughTheModelAndItsEventsReachTheListsListeners) {
  util::Ref<List> list = makeList({"a", "b", "c", "d"});
  SelectionLog log;
  list->addListSelectionListener(&log);
  list->setSelectionMode(ui::LIST_SELECTION_MODE_MULTIPLE_INTERVAL);
  // Index 1 appears twice and 3 is listed first, yet the selection holds each index once, in
  // ascending order.
  int const indices[] = {3, 1, 1};
  list->setSelectedIndices(indices, 3);
  EXPECT_EQ(list->getSelectedIndices(), (std::vector<int>{1, 3}));
  EXPECT_EQ(list->getSelectedValues(), (std::vector<ui::Object*>{value(1), value(3)}));
  // With several rows selected, getSelectedValue answers the value of the lowest one.
  EXPECT_EQ(list->getSelectedValue(), value(1));
  // There is one event per newly selected index, lowest first, and each spans just that index.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"1,1", "3,3"}));
  // The source is the selection model, not the list, so the list hands the model's events to its
  // own listeners as they are.
  EXPECT_EQ(log.sources, (std::vector<ui::Object*>{list->getSelectionModel(), list->getSelectionModel()}));
  // Selecting by value replaces the previous rows 1 and 3 with row 2 alone.
  list->setSelectedValue(value(2), false);
  EXPECT_EQ(list->getSelectedIndices(), (std::vector<int>{2}));
  list->clearSelection();
  EXPECT_EQ(list->getSelectedValue(), nullptr);
  EXPECT_EQ(list->getSelectedIndex(), -1);
}

TEST_F(ListTest, EachRowIsPaintedByItsRendererComponentInItsColours) {
  util::Ref<List> list = makeList({"a", "bbb", "cc"});
  // These bounds give each row the full 21-unit width and a 14-unit height.
  list->setBounds(0, 0, 3 * kChar, 3 * kLine);
  list->setSelectedIndex(1);
  test::MonospaceRecorder g;
  list->paint(g);
  struct RowPaint {
    char const* text;
    int y;
    int textX;
    bool selected;
  };
  // Labels centre their text in the row's width (21 units).
  std::vector<RowPaint> const rows = {
      {"a", 0, 7, false}, {"bbb", kLine, 0, true}, {"cc", 2 * kLine, 3, false}};
  // Centring in 21 units puts "a" (7 wide) at (21 - 7) / 2 = 7, "bbb" (21) at 0 and "cc" (14) at
  // 3, with the half unit dropped.
  for (RowPaint const& row : rows) {
    SCOPED_TRACE(row.text);
    std::vector<std::string> texts;
    // Each row's text is drawn once, translated to the row's top, at its centred x and y 0. Only
    // row 1 uses the selection foreground.
    for (auto const& call : g.callsOf(std::string("drawString '") + row.text + "'")) {
      texts.push_back(call.what);
      EXPECT_EQ(call.translateY, row.y);
      EXPECT_EQ(call.color, row.selected ? list->getSelectionForeground() : list->getForegroundColor());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{std::string("drawString '") + row.text + "' " +
                                               std::to_string(row.textX) + " 0"}));
    int fills = 0;
    // Every row fills the same 21 x 14 rectangle in its own translated space, so translateY tells
    // the fills apart. There must be exactly one fill per row, in the selection background for the
    // selected row.
    for (auto const& call : g.callsOf("fillRect 0 0 21 14")) {
      if (call.translateY == row.y) {
        ++fills;
        EXPECT_EQ(call.color, row.selected ? list->getSelectionBackground() : list->getBackgroundColor());
      }
    }
    EXPECT_EQ(fills, 1);
  }
}

}  // namespace
