/*
 * Exercises PropertyChangeSupport: how named and general registrations are counted, matched and
 * removed, what each event carries, and how delivery copes with a dead source, a destroyed
 * listener or a listener removing itself mid-delivery. Recorder logs the name, source and index of
 * every event it receives, keeping one entry per event in each of its three vectors. Every later
 * check compares those vectors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/support/ComponentTrees.h"
#include "ui/core/IndexedPropertyChangeEvent.h"
#include "ui/core/Integer.h"
#include "ui/core/PropertyChangeEvent.h"
#include "ui/core/PropertyChangeSupport.h"

namespace {

using test::make;
using ui::PropertyChangeSupport;

class Recorder : public ui::PropertyChangeListener {
 public:
  void propertyChange(ui::PropertyChangeEvent& event) override {
    names.push_back(event.getPropertyName());
    sources.push_back(event.getSource());
    // Indexed events are told apart by their dynamic type, and -1 is logged for plain events.
    auto* indexed = dynamic_cast<ui::IndexedPropertyChangeEvent*>(&event);
    indexes.push_back(indexed ? indexed->getIndex() : -1);
  }

  std::vector<std::string> names;
  std::vector<ui::Object*> sources;
  std::vector<int> indexes;
};

TEST(PropertyChangeSupportTest, NamedRegistrationsAreCountedAndFiltered) {
  util::Ref<ui::Object> source = make<ui::Object>();
  PropertyChangeSupport support(source.get());
  Recorder fonts;
  support.addPropertyChangeListener("font", &fonts);
  support.addPropertyChangeListener("font", &fonts);
  support.firePropertyChange("font", nullptr, nullptr);
  // "text" has no listener here, so this fire reaches nobody.
  support.firePropertyChange("text", nullptr, nullptr);
  EXPECT_EQ(fonts.names, (std::vector<std::string>{"font"}));

  support.removePropertyChangeListener("font", &fonts);
  // One registration is left after the first removal, so this event is still delivered.
  support.firePropertyChange("font", nullptr, nullptr);
  EXPECT_EQ(fonts.names.size(), 2u);
  support.removePropertyChangeListener("font", &fonts);
  support.firePropertyChange("font", nullptr, nullptr);
  EXPECT_EQ(fonts.names.size(), 2u);
  EXPECT_FALSE(support.hasListeners("font"));
}

TEST(PropertyChangeSupportTest, ValuesAreNotComparedAndTheSourceIsCarried) {
  util::Ref<ui::Object> source = make<ui::Object>();
  PropertyChangeSupport support(source.get());
  Recorder all;
  support.addPropertyChangeListener(&all);
  util::Ref<ui::Integer> value = make<ui::Integer>(3);
  // Equal old and new values still produce an event, so values are not compared before firing.
  support.firePropertyChange("value", value.get(), value.get());
  // The index 4 reaches the listener through an IndexedPropertyChangeEvent.
  support.fireIndexedPropertyChange("cell", 4, nullptr, value.get());
  EXPECT_EQ(all.names, (std::vector<std::string>{"value", "cell"}));
  EXPECT_EQ(all.sources, (std::vector<ui::Object*>{source.get(), source.get()}));
  EXPECT_EQ(all.indexes, (std::vector<int>{-1, 4}));
}

TEST(PropertyChangeSupportTest, HasListenersCountsGeneralListenersAndMatchingNames) {
  struct Case {
    char const* registeredName;  // null: registered for every property
    char const* askedName;
    bool expected;
  };
  // A null asked name matches only a general listener, while a named listener matches only its own
  // name.
  std::vector<Case> const cases = {
      {nullptr, "font", true}, {nullptr, nullptr, true}, {"font", "font", true},
      {"font", "text", false}, {"font", nullptr, false},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.registeredName ? c.registeredName : "(all)") << " asked "
                                    << (c.askedName ? c.askedName : "(null)"));
    // No event is fired in this loop, so a support without a source is enough.
    PropertyChangeSupport support(nullptr);
    Recorder listener;
    EXPECT_FALSE(support.hasListeners(c.askedName));
    support.addPropertyChangeListener(c.registeredName, &listener);
    EXPECT_EQ(support.hasListeners(c.askedName), c.expected);
  }
}

TEST(PropertyChangeSupportTest, RemovingAnUnknownNameRemovesTheGeneralRegistration) {
  PropertyChangeSupport support(nullptr);
  Recorder listener;
  support.addPropertyChangeListener(&listener);
  // The name was never registered, yet this call removes the listener's general registration, so
  // the next fire reaches nobody.
  support.removePropertyChangeListener("never-added", &listener);
  support.firePropertyChange("x", nullptr, nullptr);
  EXPECT_TRUE(listener.names.empty());
}

TEST(PropertyChangeSupportTest, EventsAfterTheSourceDiedCarryNoSource) {
  auto* source = new ui::Object();
  PropertyChangeSupport support(source);
  Recorder listener;
  support.addPropertyChangeListener(&listener);
  // Dropping the last reference clears the support's source instead of keeping it alive, and later
  // events carry null.
  util::release(source);
  EXPECT_EQ(support.getSource(), nullptr);
  support.firePropertyChange("x", nullptr, nullptr);
  EXPECT_EQ(listener.sources, (std::vector<ui::Object*>{nullptr}));
}

TEST(PropertyChangeSupportTest, ADestroyedListenerLeavesWithItsNamedRegistrations) {
  PropertyChangeSupport support(nullptr);
  Recorder survivor;
  support.addPropertyChangeListener("x", &survivor);
  auto doomed = std::make_unique<Recorder>();
  support.addPropertyChangeListener("x", doomed.get());
  support.addPropertyChangeListener("y", doomed.get());
  support.addPropertyChangeListener(doomed.get());
  // Destroying the listener removes all three of its registrations: the two named ones and the
  // general one.
  doomed.reset();
  EXPECT_FALSE(support.hasListeners("y"));
  // False for a null name shows the general registration went too.
  EXPECT_FALSE(support.hasListeners(nullptr));
  support.firePropertyChange("x", nullptr, nullptr);
  EXPECT_EQ(survivor.names, (std::vector<std::string>{"x"}));
}

// A listener that removes itself while the event is being delivered.
class SelfRemover : public Recorder {
 public:
  explicit SelfRemover(PropertyChangeSupport* support) : support_(support) {}
  void propertyChange(ui::PropertyChangeEvent& event) override {
    Recorder::propertyChange(event);
    // Runs while the support is delivering the same event that reached this listener.
    support_->removePropertyChangeListener("x", this);
  }

 private:
  PropertyChangeSupport* support_;
};

TEST(PropertyChangeSupportTest, AListenerMayRemoveItselfDuringDelivery) {
  PropertyChangeSupport support(nullptr);
  SelfRemover remover(&support);
  Recorder after;
  support.addPropertyChangeListener("x", &remover);
  support.addPropertyChangeListener("x", &after);
  // The first fire reaches both listeners even though the first one removes itself; the second
  // fire reaches only the second.
  support.firePropertyChange("x", nullptr, nullptr);
  support.firePropertyChange("x", nullptr, nullptr);
  EXPECT_EQ(remover.names.size(), 1u);
  EXPECT_EQ(after.names.size(), 2u);
}

}  // namespace
