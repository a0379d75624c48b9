// The combo box: item and action events, the key selection manager, sizes and what its face
// and its popup's rows paint. Texts measure through a stand-in font (each character 7 units
// wide, lines 14 high), so the expected sizes follow from the texts by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/MonospaceRecorder.h"
#include "ui/core/String.h"
#include "ui/toolkit/events/ActionEvent.h"
#include "ui/toolkit/events/ItemEvent.h"
#include "ui/toolkit/widgets/buttons/ButtonBorder.h"
#include "ui/toolkit/widgets/lists/BasicComboPopup.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/ComboBoxUi.h"
#include "ui/toolkit/widgets/lists/DefaultKeySelectionManager.h"
#include "ui/toolkit/widgets/lists/List.h"

namespace {

using test::make;
using ui::ComboBox;
using ui::Dimension;

constexpr int kLine = test::MonospaceRecorder::LINE_HEIGHT;
constexpr int kChar = test::MonospaceRecorder::CHARACTER_WIDTH;
// The arrow, and the space around the value on each side.
constexpr int kArrow = 8;
constexpr int kPadding = 3;
// The check mark and the gap between it and the text.
constexpr int kTick = 8;
constexpr int kGap = 4;

// Also logs filled polygons, as "fillPolygon x y x y ...".
class PolygonRecorder : public test::MonospaceRecorder {
 public:
  using test::MonospaceRecorder::fillPolygon;
  void fillPolygon(int const* xs, int const* ys, unsigned int count) override {
    std::string what = "fillPolygon";
    for (unsigned int i = 0; i < count; ++i) {
      what += " " + std::to_string(xs[i]) + " " + std::to_string(ys[i]);
    }
    ui::AffineTransform const transform = getTransform();
    calls.push_back({what, getColor(), transform.getTranslateX(), transform.getTranslateY(), getLineWidth(),
                     isLineSmoothingEnabled()});
    test::MonospaceRecorder::fillPolygon(xs, ys, count);
  }
};

class EventLog : public ui::ActionListener, public ui::ItemListener {
 public:
  void actionPerformed(ui::ActionEvent& e) override {
    lines.push_back(std::string("action ") + e.getActionCommand());
  }
  void itemStateChanged(ui::ItemEvent& e) override {
    lines.push_back(
        std::string(e.getStateChange() == ui::ITEM_EVENT_TYPE_SELECTED ? "selected " : "deselected ") +
        e.getItem()->toString());
  }
  std::vector<std::string> lines;
};

class ComboBoxTest : public ::testing::Test {
 protected:
  // A combo box in a measured root, holding these texts.
  util::Ref<ComboBox> makeComboBox(std::vector<char const*> const& texts) {
    auto combo = make<ComboBox>();
    for (char const* t : texts) {
      items_.push_back(make<ui::String>(t));
      combo->addItem(items_.back().get());
    }
    root_->add(combo.get());
    return combo;
  }
  ui::Object* item(unsigned int index) const { return items_.at(index).get(); }

  util::Ref<test::MeasuredRoot> root_ = make<test::MeasuredRoot>();

 private:
  std::vector<util::Ref<ui::String>> items_;
};

TEST_F(ComboBoxTest, SelectionChangesSendItemEventsAndEveryModelChangeAnAction) {
  util::Ref<ComboBox> combo = makeComboBox({"one", "two", "three"});
  combo->setSelectedItem(item(1));
  combo->setActionCommand("pick");
  EXPECT_EQ(combo->getSelectedIndex(), 1);
  EXPECT_EQ(combo->getSelectedObjectCount(), 1U);
  EventLog log;
  combo->addActionListener(&log);
  combo->addItemListener(&log);

  // Not in the model: the first element is selected.
  auto stranger = make<ui::String>("stranger");
  combo->setSelectedItem(stranger.get());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"deselected two", "selected one", "action pick"}));
  log.lines.clear();

  combo->setSelectedItem(item(0));
  combo->setSelectedIndex(2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"deselected one", "selected three", "action pick"}));
  log.lines.clear();

  // -1 hands null to the model, which counts as an item not in it: the first is selected.
  combo->setSelectedIndex(-1);
  EXPECT_EQ(combo->getSelectedIndex(), 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"deselected three", "selected one", "action pick"}));
  log.lines.clear();

  // Adding and removing elements fire nothing.
  combo->addItem(make<ui::String>("four").get());
  combo->removeItem(stranger.get());
  EXPECT_EQ(combo->getItemCount(), 4);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(ComboBoxTest, TheDefaultKeySelectionStepsThroughElementsStartingWithTheKey) {
  util::Ref<ComboBox> combo = makeComboBox({"Apple", "banana", "Blueberry", "cherry"});
  ASSERT_NE(dynamic_cast<ui::DefaultKeySelectionManager*>(combo->getKeySelectionManager()), nullptr);
  struct Key {
    int selected;
    char key;
    int chosen;
  };
  // After the selected element, ignoring case, round to the start.
  std::vector<Key> const cases = {{-1, 'c', 3}, {1, 'b', 2}, {2, 'B', 1},
                                  {3, 'a', 0},  {0, 'a', 0}, {0, 'z', -1}};
  for (Key const& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " after " + std::to_string(c.selected));
    util::Ref<ui::ComboBoxModel> model = make<ui::ComboBoxModel>();
    for (int i = 0; i < combo->getItemCount(); ++i) {
      model->addElement(combo->getItemAt(i));
    }
    if (c.selected >= 0) {
      model->setSelectedItem(model->getElementAt(static_cast<unsigned int>(c.selected)));
    }
    EXPECT_EQ(combo->getKeySelectionManager()->selectionForKey(c.key, *model), c.chosen);
  }
  combo->setSelectedIndex(1);
  EXPECT_TRUE(combo->selectWithKeyChar('b'));
  EXPECT_EQ(combo->getSelectedIndex(), 2);
  EXPECT_FALSE(combo->selectWithKeyChar('z'));
  EXPECT_EQ(combo->getSelectedIndex(), 2);
}

TEST_F(ComboBoxTest, ItSizesItselfForItsLargestValuePlusArrowInsetsAndPadding) {
  struct Size {
    char const* name;
    std::vector<char const*> items;
    char const* prototype;
    Dimension display;
  };
  std::vector<Size> const cases = {
      // Nothing to show: the width of "MMMMMMMM".
      {"empty", {}, nullptr, Dimension(8 * kChar, kLine)},
      // Rows show a tick beside their text.
      {"items", {"one", "three"}, nullptr, Dimension(kTick + kGap + 5 * kChar, kLine)},
      // The prototype is shown like the current value: without a tick.
      {"prototype", {"one"}, "wwwwwwwwww", Dimension(10 * kChar, kLine)},
  };
  for (Size const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<ComboBox> combo = makeComboBox(c.items);
    if (c.prototype != nullptr) {
      combo->setPrototypeDisplayValue(make<ui::String>(c.prototype).get());
    }
    ASSERT_NE(dynamic_cast<ui::ButtonBorder*>(combo->getBorder()), nullptr);
    // The button border is 1 on each side.
    Dimension const preferred(1 + 1 + 2 * kPadding + c.display.width + kArrow,
                              1 + 1 + 2 * kPadding + c.display.height);
    EXPECT_EQ(combo->getPreferredSize(), preferred);
    EXPECT_EQ(combo->getMinimumSize(), preferred);
    EXPECT_EQ(combo->getMaximumSize(), Dimension(1000000, preferred.height));
  }
}

TEST_F(ComboBoxTest, TheFaceShowsTheCurrentValueWithoutATickAndADownwardArrow) {
  util::Ref<ComboBox> combo = makeComboBox({"one", "two"});
  combo->setSelectedIndex(1);
  combo->setBounds(0, 0, 100, 24);
  PolygonRecorder g;
  combo->paint(g);
  // The arrow area is 8 wide at the right, inside the border and padding; the arrow is
  // centred vertically in the 16-unit high area: (88, 8) to (96, 8) and down to (92, 16).
  auto const arrows = g.callsOf("fillPolygon");
  ASSERT_EQ(arrows.size(), 1U);
  EXPECT_EQ(arrows[0].what, "fillPolygon 88 8 92 16 96 8");
  EXPECT_EQ(arrows[0].color, combo->getForegroundColor());
  EXPECT_EQ(arrows[0].translateX, 0);
  // The value's label fills the 84 x 16 text area from (4, 4), its text centred vertically.
  auto const texts = g.callsOf("drawString");
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].what, "drawString 'two' 0 1");
  EXPECT_EQ(texts[0].translateX, 4);
  EXPECT_EQ(texts[0].translateY, 4);
  EXPECT_TRUE(g.callsOf("drawLine").empty());
  EXPECT_EQ(g.callsOf("fillRect 1 1 98 22").size(), 1U);
}

TEST_F(ComboBoxTest, OnlyTheCurrentElementsRowShowsItsTick) {
  util::Ref<ComboBox> combo = makeComboBox({"one", "two", "three"});
  combo->setSelectedIndex(1);
  auto* ui = dynamic_cast<ui::ComboBoxUi*>(combo->getUi());
  ASSERT_NE(ui, nullptr);
  ui::List* list = ui->getPopup()->getList();
  EXPECT_EQ(list->getModel(), combo->getModel());
  list->setBounds(0, 0, 100, 3 * kLine);
  PolygonRecorder g;
  list->paint(g);
  std::vector<std::string> ticks;
  for (auto const& call : g.callsOf("drawLine")) {
    if (call.color.getAlpha() > 0) {
      // The tick sits at the row's left, centred in its 14-unit height: (0, 3) in row 1.
      ticks.push_back(call.what + " at " + std::to_string(int(call.translateX)) + "," +
                      std::to_string(int(call.translateY)) + " width " + std::to_string(int(call.lineWidth)));
      EXPECT_EQ(call.color, list->getForegroundColor());
    }
  }
  EXPECT_EQ(ticks, (std::vector<std::string>{"drawLine -2 5 0 8 at 4,17 width 2",
                                             "drawLine 0 8 4 0 at 4,17 width 2"}));
  // Every row draws its tick, invisible but for the current one.
  EXPECT_EQ(g.callsOf("drawLine").size(), 6U);
}

}  // namespace
