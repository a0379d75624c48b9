// The list selection model under its three modes: each case runs a few operations from a
// fresh model and checks the selection, anchor, lead and every event sent on the way.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "ui/toolkit/events/ListSelectionEvent.h"
#include "ui/toolkit/widgets/lists/ListSelectionModel.h"
#include "util/Ref.h"

namespace {

using ui::ListSelectionModel;

class EventLog : public ui::ListSelectionListener {
 public:
  // "first,last", with "*" while the value is adjusting.
  void valueChanged(ui::ListSelectionEvent& event) override {
    lines.push_back(std::to_string(event.getFirstIndex()) + "," + std::to_string(event.getLastIndex()) +
                    (event.getValueIsAdjusting() ? "*" : ""));
  }
  std::vector<std::string> lines;
};

enum OpKind {
  SET,
  ADD,
  REMOVE,
  CLEAR,
  MODE,
  ANCHOR,
  LEAD,
  ADJUSTING,
  INSERT_AFTER,
  INSERT_BEFORE,
  REMOVE_ROWS
};

struct Op {
  OpKind kind;
  int a = 0;
  int b = 0;
};

struct Case {
  char const* name;
  ui::ListSelectionMode mode;
  std::vector<Op> ops;
  std::vector<int> selected;
  int anchor;
  int lead;
  std::vector<std::string> events;
  // Refusals logged on the way.
  int warnings = 0;
};

void apply(ListSelectionModel& model, Op const& op) {
  switch (op.kind) {
    case SET:
      model.setSelectionInterval(op.a, op.b);
      break;
    case ADD:
      model.addSelectionInterval(op.a, op.b);
      break;
    case REMOVE:
      model.removeSelectionInterval(op.a, op.b);
      break;
    case CLEAR:
      model.clearSelection();
      break;
    case MODE:
      model.setSelectionMode(static_cast<ui::ListSelectionMode>(op.a));
      break;
    case ANCHOR:
      model.setAnchorSelectionIndex(op.a);
      break;
    case LEAD:
      model.setLeadSelectionIndex(op.a);
      break;
    case ADJUSTING:
      model.setValueIsAdjusting(op.a != 0);
      break;
    case INSERT_AFTER:
      model.insertIndexInterval(op.a, op.b, false);
      break;
    case INSERT_BEFORE:
      model.insertIndexInterval(op.a, op.b, true);
      break;
    case REMOVE_ROWS:
      model.removeIndexInterval(op.a, op.b);
      break;
  }
}

constexpr auto kSingle = ui::LIST_SELECTION_MODE_SINGLE;
constexpr auto kInterval = ui::LIST_SELECTION_MODE_SINGLE_INTERVAL;
constexpr auto kMultiple = ui::LIST_SELECTION_MODE_MULTIPLE_INTERVAL;

std::vector<Case> const kCases = {
    // SINGLE keeps the second end alone, and adding replaces.
    {"SingleKeepsTheSecondEnd", kSingle, {{SET, 2, 5}, {ADD, 7, 9}}, {9}, 9, 9, {"5,5", "9,9"}},
    // SINGLE_INTERVAL: an interval that starts at the high end extends the selection...
    {"IntervalExtendsAtTheHighEnd",
     kInterval,
     {{SET, 3, 5}, {ADD, 5, 8}},
     {3, 4, 5, 6, 7, 8},
     3,
     8,
     {"3,5", "3,8"}},
    // ... one that ends at the low end extends it downwards...
    {"IntervalExtendsAtTheLowEnd",
     kInterval,
     {{SET, 3, 5}, {ADD, 1, 3}},
     {1, 2, 3, 4, 5},
     1,
     5,
     {"3,5", "1,5"}},
    // ... and any other replaces it.
    {"IntervalReplacesADistantOne",
     kInterval,
     {{SET, 3, 5}, {ADD, 10, 12}},
     {10, 11, 12},
     10,
     12,
     {"3,5", "10,12"}},
    // Removing [6, 7] from [3, 10] would split it: everything from 6 up goes.
    {"IntervalRemovalDoesNotSplit",
     kInterval,
     {{SET, 3, 10}, {REMOVE, 6, 7}},
     {3, 4, 5},
     6,
     7,
     {"3,10", "6,10"}},
    // The same set again changes nothing, not even the anchor (which would become 4).
    {"SameIntervalAgainSendsNothing", kMultiple, {{SET, 2, 4}, {SET, 4, 2}}, {2, 3, 4}, 2, 4, {"2,4"}},
    // Adding indices already selected sends nothing but still moves anchor and lead.
    {"MultipleAddsIntervals",
     kMultiple,
     {{ADD, 1, 2}, {ADD, 5, 4}, {ADD, 2, 1}},
     {1, 2, 4, 5},
     2,
     1,
     {"1,2", "4,5"}},
    {"ClearRemovesFromMinToMax",
     kMultiple,
     {{ADD, 1, 2}, {ADD, 5, 5}, {CLEAR}},
     {},
     1,
     5,
     {"1,2", "5,5", "1,5"}},
    {"MinusOneDoesNothing", kMultiple, {{SET, -1, 3}, {ADD, 3, -1}, {REMOVE, -1, -1}}, {}, -1, -1, {}},
    {"SingleModeTrimsToTheLead", kMultiple, {{SET, 2, 6}, {MODE, kSingle}}, {6}, 6, 6, {"2,6", "6,6"}},
    {"IntervalModeKeepsAnchorToLead",
     kMultiple,
     {{ADD, 1, 1}, {ADD, 4, 6}, {MODE, kInterval}},
     {4, 5, 6},
     4,
     6,
     {"1,1", "4,6", "4,6"}},
    // An unknown mode is refused.
    {"UnknownModeIsRefused",
     kMultiple,
     {{ADD, 1, 2}, {MODE, 7}, {ADD, 5, 5}},
     {1, 2, 5},
     5,
     5,
     {"1,2", "5,5"},
     1},
    // Rows inserted after a selected row extend its selection (not in SINGLE mode); no event.
    {"InsertAfterSelectedRowExtends",
     kMultiple,
     {{SET, 2, 3}, {INSERT_AFTER, 3, 2}},
     {2, 3, 4, 5},
     2,
     3,
     {"2,3"}},
    {"InsertBeforeMovesTheSelection", kSingle, {{SET, 5, 5}, {INSERT_BEFORE, 5, 3}}, {8}, 8, 8, {"5,5"}},
    // Removed rows lose their selection; later rows move down; an anchor inside becomes the low end.
    {"RemovedRowsShiftTheRest",
     kMultiple,
     {{ADD, 1, 1}, {ADD, 4, 6}, {REMOVE_ROWS, 3, 4}},
     {1, 3, 4},
     3,
     4,
     {"1,1", "4,6"}},
    {"AnchorChangeCoversOldAndNew", kMultiple, {{SET, 2, 3}, {ANCHOR, 7}}, {2, 3}, 7, 3, {"2,3", "2,7"}},
    // Moving the lead with the anchor selected extends from the anchor to the new lead...
    {"LeadExtendsFromASelectedAnchor",
     kMultiple,
     {{SET, 2, 4}, {LEAD, 6}},
     {2, 3, 4, 5, 6},
     2,
     6,
     {"2,4", "2,4", "2,6"}},
    // ... and with the anchor not selected, deselects from the anchor to the new lead.
    {"LeadDeselectsFromAnUnselectedAnchor",
     kMultiple,
     {{ADD, 1, 6}, {REMOVE, 3, 4}, {LEAD, 5}},
     {1, 2, 6},
     3,
     5,
     {"1,6", "3,4", "3,4", "3,5"}},
    // The adjusting event names the smaller of anchor and lead as unsigned numbers: -1 loses.
    {"AdjustingNamesTheSmallerEnd",
     kMultiple,
     {{SET, 5, 3}, {ADJUSTING, 1}, {ADJUSTING, 1}},
     {3, 4, 5},
     5,
     3,
     {"3,5", "3,3*"}},
    {"AdjustingWithoutIndicesNamesMinusOne",
     kMultiple,
     {{ADJUSTING, 1}, {ADJUSTING, 0}},
     {},
     -1,
     -1,
     {"-1,-1*", "-1,-1"}},
};

class ListSelectionModelTest : public ::testing::TestWithParam<Case> {};

TEST_P(ListSelectionModelTest, SelectsAnchorsAndAnnouncesAsTheRulesSay) {
  Case const& c = GetParam();
  util::Ref<ListSelectionModel> model = util::Ref<ListSelectionModel>::adopt(new ListSelectionModel());
  EXPECT_EQ(model->getSelectionMode(), ui::LIST_SELECTION_MODE_SINGLE);
  model->setSelectionMode(c.mode);
  EventLog log;
  model->addListSelectionListener(&log);
  test::LogCapture capture;
  for (Op const& op : c.ops) {
    apply(*model, op);
  }
  EXPECT_EQ(static_cast<int>(capture.lines().size()), c.warnings);
  std::vector<int> selected;
  for (auto const& [first, last] : model->getSelectedIntervals()) {
    for (std::int64_t i = first; i <= last; ++i) {
      selected.push_back(static_cast<int>(i));
    }
  }
  EXPECT_EQ(selected, c.selected);
  EXPECT_EQ(model->getAnchorSelectionIndex(), c.anchor);
  EXPECT_EQ(model->getLeadSelectionIndex(), c.lead);
  EXPECT_EQ(log.lines, c.events);
  EXPECT_EQ(model->isSelectionEmpty(), c.selected.empty());
  EXPECT_EQ(model->getMinSelectionIndex(), c.selected.empty() ? -1 : c.selected.front());
  EXPECT_EQ(model->getMaxSelectionIndex(), c.selected.empty() ? -1 : c.selected.back());
}

INSTANTIATE_TEST_SUITE_P(Cases, ListSelectionModelTest, ::testing::ValuesIn(kCases),
                         [](::testing::TestParamInfo<Case> const& info) {
                           return std::string(info.param.name);
                         });

// Any interval costs the same, at the ends of int and over a hundred million rows.
TEST(ListSelectionModelIntervals, HugeIntervalsStayIntervals) {
  util::Ref<ListSelectionModel> model = util::Ref<ListSelectionModel>::adopt(new ListSelectionModel());
  model->setSelectionMode(ui::LIST_SELECTION_MODE_MULTIPLE_INTERVAL);
  using Runs = std::map<int, int>;
  model->setSelectionInterval(INT_MAX, INT_MAX);
  EXPECT_EQ(model->getSelectedIntervals(), (Runs{{INT_MAX, INT_MAX}}));
  EXPECT_TRUE(model->isSelectedIndex(INT_MAX));
  model->addSelectionInterval(0, 100000000);
  model->removeSelectionInterval(5, 10);
  EXPECT_EQ(model->getSelectedIntervals(), (Runs{{0, 4}, {11, 100000000}, {INT_MAX, INT_MAX}}));
  EXPECT_FALSE(model->isSelectedIndex(7));
  EXPECT_TRUE(model->isSelectedIndex(99999999));
  // Touching intervals join; rows pushed past INT_MAX leave the selection.
  model->addSelectionInterval(5, 10);
  model->insertIndexInterval(INT_MAX - 1, 10, true);
  EXPECT_EQ(model->getSelectedIntervals(), (Runs{{0, 100000000}}));
  model->insertIndexInterval(2, 3, false);
  EXPECT_EQ(model->getSelectedIntervals(), (Runs{{0, 100000003}}));
  model->removeIndexInterval(1, INT_MAX);
  EXPECT_EQ(model->getSelectedIntervals(), (Runs{{0, 0}}));
  model->setSelectionInterval(0, INT_MAX);
  model->removeSelectionInterval(INT_MAX, INT_MAX);
  EXPECT_EQ(model->getMaxSelectionIndex(), INT_MAX - 1);
}

}  // namespace