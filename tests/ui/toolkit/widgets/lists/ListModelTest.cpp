// The list models: their notifications, that they keep their elements alive while holding
// them (and only then), and that indexes from documents and scripts outside the model are
// refused with a warning and change nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "ui/core/String.h"
#include "ui/toolkit/events/ListDataEvent.h"
#include "ui/toolkit/widgets/lists/ComboBox.h"
#include "ui/toolkit/widgets/lists/ComboBoxModel.h"
#include "ui/toolkit/widgets/lists/DefaultListModel.h"
#include "util/Ref.h"

namespace {

using test::make;
using ui::ComboBoxModel;
using ui::DefaultListModel;

// Returns a Ref, so each local keeps its string alive until the end of its scope.
util::Ref<ui::String> text(char const* s) {
  return make<ui::String>(s);
}

// Says when it is destroyed.
class Tracked : public ui::Object {
 public:
  // Holds a reference to the caller's flag, so the flag must outlive the object. In the retention
  // tests it is declared before the model.
  explicit Tracked(bool& destroyed) : destroyed_(destroyed) {}
  ~Tracked() override { destroyed_ = true; }
  std::string toString() const override { return "tracked"; }

 private:
  bool& destroyed_;
};

// "added 0-0", "removed 1-1", "changed 2-2"; with the model's size when each arrived.
class DataLog : public ui::ListDataListener {
 public:
  explicit DataLog(ui::ListModel const& model) : model_(model) {}
  void contentsChanged(ui::ListDataEvent& e) override { record("changed", e); }
  void intervalAdded(ui::ListDataEvent& e) override { record("added", e); }
  void intervalRemoved(ui::ListDataEvent& e) override { record("removed", e); }
  std::vector<std::string> lines;

 private:
  // Checks that each event comes from the watched model. It stamps the model's size at delivery,
  // which shows whether the change was made before listeners heard of it.
  void record(char const* what, ui::ListDataEvent& e) {
    EXPECT_EQ(e.getSource(), &model_);
    lines.push_back(std::string(what) + " " + std::to_string(e.getIndex0()) + "-" +
                    std::to_string(e.getIndex1()) + " size " + std::to_string(model_.getSize()));
  }
  ui::ListModel const& model_;
};

// Trace: add a gives "added 0-0 size 1", add c gives 1-1 size 2, and inserting b at 1 gives 1-1
// size 3. Removing a gives "removed 0-0 size 2", and the second removal of a returns false and
// sends nothing. removeAllElements sends one event covering 0-1, and calling it again on the empty
// model sends nothing.
TEST(DefaultListModelTest, AnnouncesEachChangeWithItsIndexes) {
  auto model = make<DefaultListModel>();
  DataLog log(*model);
  model->addListDataListener(&log);
  auto a = text("a");
  auto b = text("b");
  auto c = text("c");
  model->addElement(a.get());
  model->addElement(c.get());
  model->insertElementAt(b.get(), 1);
  EXPECT_EQ(model->indexOf(b.get()), 1);
  EXPECT_EQ(model->indexOf(nullptr), -1);
  EXPECT_TRUE(model->contains(c.get()));
  EXPECT_TRUE(model->removeElement(a.get()));
  EXPECT_FALSE(model->removeElement(a.get()));
  model->removeAllElements();
  model->removeAllElements();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"added 0-0 size 1", "added 1-1 size 2", "added 1-1 size 3",
                                                 "removed 0-0 size 2", "removed 0-1 size 0"}));
}

TEST(DefaultListModelTest, AListenerAddedTwiceNeedsTwoRemovals) {
  auto model = make<DefaultListModel>();
  DataLog log(*model);
  model->addListDataListener(&log);
  // Two registrations and one removal leave one registration, so only the add of "a" is logged.
  // The second removal silences the add of "b".
  model->addListDataListener(&log);
  model->removeListDataListener(&log);
  model->addElement(text("a").get());
  model->removeListDataListener(&log);
  model->addElement(text("b").get());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"added 0-0 size 1"}));
}

TEST(ComboBoxModelTest, SelectsAndRemovesAsCallersRelyOn) {
  auto model = make<ComboBoxModel>();
  DataLog log(*model);
  auto a = text("a");
  auto b = text("b");
  auto c = text("c");
  auto stranger = text("x");
  for (auto* item : {a.get(), b.get(), c.get()}) {
    model->addElement(item);
  }
  // The listener joins after the three adds, so no "added" events are logged for them.
  model->addListDataListener(&log);
  EXPECT_EQ(model->getSelectedItem(), nullptr);
  model->setSelectedItem(c.get());
  // Selecting the same item again sends no second "changed" event.
  model->setSelectedItem(c.get());
  // Not in the model: its index counts as 0, so the first element is selected.
  EXPECT_EQ(model->getIndexOf(stranger.get()), 0);
  model->setSelectedItem(stranger.get());
  EXPECT_EQ(model->getSelectedItem(), a.get());
  // The stranger was never added, so removing it changes nothing and sends nothing.
  model->removeElement(stranger.get());
  EXPECT_EQ(model->getSize(), 3U);
  // Removing the selected element clears the selection.
  model->removeElementAt(0);
  EXPECT_EQ(model->getSelectedItem(), nullptr);
  model->addElement(a.get());
  // Unlike DefaultListModel's single 0-1 event, this sends one "removed" event per element, from
  // the last index down to 0.
  model->removeAllElements();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"changed 2-2 size 3", "changed 0-0 size 3", "removed 0-0 size 2",
                                      "added 2-2 size 3", "removed 2-2 size 2", "removed 1-1 size 1",
                                      "removed 0-0 size 0"}));
}

TEST(ComboBoxModelTest, SelectingInAnEmptyModelIsRefused) {
  test::LogCapture capture;
  auto model = make<ComboBoxModel>();
  DataLog log(*model);
  model->addListDataListener(&log);
  model->setSelectedItem(text("a").get());
  EXPECT_EQ(model->getSelectedItem(), nullptr);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(capture.count("the model is empty"), 1);
  // Null is the current item already: nothing to refuse.
  model->setSelectedItem(nullptr);
  // The total is still one line, so no second warning was logged for null.
  EXPECT_EQ(capture.lines().size(), 1U);
}

// Each model keeps an element alive from insertion to removal, whoever else lets go.
TEST(ListModelRetentionTest, ElementsLiveExactlyWhileInTheModel) {
  struct Model {
    char const* name;
    // The combo model is upcast, so all three rows are driven through the DefaultListModel
    // interface.
    std::function<util::Ref<DefaultListModel>()> make;
    std::function<void(DefaultListModel&)> empty;
  };
  std::vector<Model> const models = {
      {"list", [] { return make<DefaultListModel>(); }, [](DefaultListModel& m) { m.removeAllElements(); }},
      {"combo", [] { return util::Ref<DefaultListModel>(make<ComboBoxModel>()); },
       [](DefaultListModel& m) { m.removeAllElements(); }},
      {"one by one", [] { return make<DefaultListModel>(); },
       [](DefaultListModel& m) { m.removeElementAt(0); }},
  };
  for (Model const& m : models) {
    SCOPED_TRACE(m.name);
    bool destroyed = false;
    util::Ref<DefaultListModel> model = m.make();
    {
      // This Ref dies at the closing brace, leaving the model (and, for the combo model, its
      // selection) as the only holders.
      auto element = make<Tracked>(destroyed);
      model->addElement(element.get());
      if (auto* combo = dynamic_cast<ComboBoxModel*>(model.get())) {
        // The combo model also holds the element as its selection, so emptying it must release
        // that hold too for destroyed to turn true.
        combo->setSelectedItem(element.get());
      }
    }
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(model->getElementAt(0)->toString(), "tracked");
    m.empty(*model);
    EXPECT_TRUE(destroyed);
  }
}

TEST(ListModelRetentionTest, AComboBoxShowsAndDropsItemsNobodyElseHolds) {
  bool destroyed = false;
  auto combo = make<ui::ComboBox>();
  {
    auto item = make<Tracked>(destroyed);
    combo->addItem(item.get());
    combo->setSelectedItem(item.get());
  }
  ASSERT_FALSE(destroyed);
  // The width is measured from the item's text while no outside Ref holds the item.
  EXPECT_GT(combo->getPreferredSize().getWidth(), 0);
  EXPECT_EQ(combo->getSelectedItem()->toString(), "tracked");
  // This does not free the item. Per the next comment, the combo box still holds it until its
  // model is replaced.
  combo->removeAllItems();
  // The combo box still names it as the item it last announced; a new model lets it go.
  combo->setModel(make<ComboBoxModel>().get());
  EXPECT_TRUE(destroyed);
}

// operation is the prefix expected in the warning. run makes the refused call on a combo holding
// a, b, c with b selected, and x is the spare item for inserts.
struct Refusal {
  char const* name;
  char const* operation;
  std::function<void(ui::ComboBox&, ui::Object*)> run;
};

TEST(ListModelIndexTest, IndexesOutsideTheModelAreRefused) {
  // The size is 3, so 3 is one past the end for get and remove. Inserting accepts 0 to 3, so -1
  // and 4 are refused.
  std::vector<Refusal> const refusals = {
      {"model get", "ListModel::getElementAt",
       [](ui::ComboBox& c, ui::Object*) { EXPECT_EQ(c.getModel()->getElementAt(3), nullptr); }},
      {"model remove", "ListModel::removeElementAt",
       [](ui::ComboBox& c, ui::Object*) { c.getModel()->removeElementAt(3); }},
      {"model insert", "ListModel::insertElementAt",
       [](ui::ComboBox& c, ui::Object* x) { c.getModel()->insertElementAt(x, 4); }},
      {"get item", "ComboBox::getItemAt",
       [](ui::ComboBox& c, ui::Object*) { EXPECT_EQ(c.getItemAt(-1), nullptr); }},
      {"get item past", "ComboBox::getItemAt",
       [](ui::ComboBox& c, ui::Object*) { EXPECT_EQ(c.getItemAt(3), nullptr); }},
      {"remove item", "ComboBox::removeItemAt", [](ui::ComboBox& c, ui::Object*) { c.removeItemAt(7); }},
      {"remove item negative", "ComboBox::removeItemAt",
       [](ui::ComboBox& c, ui::Object*) { c.removeItemAt(-2); }},
      {"insert item", "ComboBox::insertItemAt",
       [](ui::ComboBox& c, ui::Object* x) { c.insertItemAt(x, -1); }},
      {"insert item past", "ComboBox::insertItemAt",
       [](ui::ComboBox& c, ui::Object* x) { c.insertItemAt(x, 4); }},
      {"select index", "ComboBox::setSelectedIndex",
       [](ui::ComboBox& c, ui::Object*) { c.setSelectedIndex(3); }},
      {"select negative", "ComboBox::setSelectedIndex",
       [](ui::ComboBox& c, ui::Object*) { c.setSelectedIndex(-5); }},
  };
  for (Refusal const& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    auto combo = make<ui::ComboBox>();
    auto a = text("a");
    auto b = text("b");
    auto c = text("c");
    auto x = text("x");
    for (auto* item : {a.get(), b.get(), c.get()}) {
      combo->addItem(item);
    }
    combo->setSelectedIndex(1);
    // The listener and the capture start after setup, so only what the refused call does is
    // counted.
    DataLog log(*combo->getModel());
    combo->getModel()->addListDataListener(&log);
    test::LogCapture capture;
    refusal.run(*combo, x.get());
    EXPECT_EQ(capture.count(std::string(refusal.operation) + ": index "), 1);
    // A refusal is exactly one warning that names the operation and says "out of range".
    EXPECT_EQ(capture.count("out of range"), 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(combo->getItemCount(), 3);
    // Each refusal must leave the count and the selection of b unchanged.
    EXPECT_EQ(combo->getSelectedItem(), b.get());
  }
}

TEST(ListModelIndexTest, InsertingAtTheEndIsNotRefused) {
  test::LogCapture capture;
  auto combo = make<ui::ComboBox>();
  auto a = text("a");
  auto b = text("b");
  // An index equal to the size appends: 0 into the empty combo, then 1 after one item. Neither is
  // refused.
  combo->insertItemAt(a.get(), 0);
  combo->insertItemAt(b.get(), 1);
  EXPECT_EQ(combo->getItemAt(1), b.get());
  EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
