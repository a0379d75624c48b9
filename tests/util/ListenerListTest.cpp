#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/ListenerList.h"
#include "util/ReferenceListener.h"
#include "util/WeakRef.h"

namespace {

struct ChangeListener : util::WeakRef {
  virtual void changed() = 0;
};

// Records its calls in a shared log and runs a one-shot action from inside the next call.
// The action is moved out first, since it may destroy this listener.
struct Recorder : ChangeListener {
  Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void changed() override {
    log.push_back(name);
    if (onChanged) {
      std::function<void()> action = std::move(onChanged);
      onChanged = nullptr;
      action();
    }
  }
  std::string name;
  std::vector<std::string>& log;
  std::function<void()> onChanged;
};

using List = util::ListenerList<ChangeListener>;

void fire(List& list) {
  list.notify([](ChangeListener* listener) { listener->changed(); });
}

// Observes a WeakRef's registrations from outside.
struct Holder : util::ReferenceListener {
  void removeReferences(util::WeakRef*) override { ++calls; }
  int calls = 0;
};

TEST(WeakRef, RegistrationsAreCountedAndEachHolderIsToldOnce) {
  Holder holder;
  {
    std::vector<std::string> log;
    Recorder ref("r", log);
    ref.addReferenceListener(&holder);
    ref.addReferenceListener(&holder);
    ref.removeReferenceListener(&holder);
    EXPECT_TRUE(ref.isReferenceListener(&holder));
    ref.removeReferenceListener(&holder);
    EXPECT_FALSE(ref.isReferenceListener(&holder));
    ref.removeReferenceListener(&holder);
    ref.addReferenceListener(&holder);
    ref.addReferenceListener(&holder);
  }
  EXPECT_EQ(holder.calls, 1);
}

TEST(ListenerList, AddedTwiceStaysUntilRemovedTwiceAndRegistersOnce) {
  std::vector<std::string> log;
  Recorder a("a", log);
  {
    List list;
    list.addListener(&a);
    list.addListener(&a);
    EXPECT_EQ(list.getListenerCount(), 1u);
    list.removeListener(&a);
    EXPECT_EQ(list.getListenerCount(), 1u);
    EXPECT_EQ(list.getListener(0), &a);
    list.removeListener(&a);
    EXPECT_EQ(list.getListenerCount(), 0u);
    EXPECT_THROW(list.getListener(0), std::out_of_range);
  }
  // Had the listener kept the dead list registered, its destructor would now call into
  // it, which AddressSanitizer reports.
}

TEST(ListenerList, NullListenerIsIgnored) {
  std::vector<std::string> log;
  Recorder a("a", log);
  List list;
  list.addListener(nullptr);
  list.removeListener(nullptr);
  list.addListener(&a);
  list.addListener(nullptr);
  EXPECT_EQ(list.getListenerCount(), 1u);
  fire(list);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST(ListenerList, DestroyedListenerLeavesEveryList) {
  std::vector<std::string> log;
  List first;
  List second;
  Recorder stays("stays", log);
  auto gone = std::make_unique<Recorder>("gone", log);
  first.addListener(gone.get());
  first.addListener(&stays);
  second.addListener(gone.get());
  second.addListener(gone.get());
  gone.reset();
  fire(first);
  fire(second);
  EXPECT_EQ(log, std::vector<std::string>{"stays"});
  EXPECT_EQ(second.getListenerCount(), 0u);
}

TEST(ListenerList, DestroyedListUnregistersFromItsListeners) {
  Holder probe;
  {
    std::vector<std::string> log;
    Recorder a("a", log);
    {
      List list;
      list.addListener(&a);
      list.addListener(&a);
    }
    a.addReferenceListener(&probe);
  }
  // Only the probe was still registered when the listener died; under AddressSanitizer
  // a call into the destroyed list would have failed first.
  EXPECT_EQ(probe.calls, 1);
}

// Every way a listener can change the list during delivery, and who must be reached.
struct DeliveryCase {
  const char* name;
  std::function<void(List&, std::vector<std::unique_ptr<Recorder>>&)> actionOfB;
  std::vector<std::string> firstPass;
  std::vector<std::string> secondPass;
};

class ListenerListDelivery : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(ListenerListDelivery, ChangesDuringDeliveryNeitherSkipNorRepeat) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<Recorder>> recorders;
  List list;
  for (const char* name : {"a", "b", "c"}) {
    recorders.push_back(std::make_unique<Recorder>(name, log));
    list.addListener(recorders.back().get());
  }
  recorders.push_back(std::make_unique<Recorder>("d", log));
  recorders[1]->onChanged = [&list, &recorders] { GetParam().actionOfB(list, recorders); };
  fire(list);
  EXPECT_EQ(log, GetParam().firstPass);
  log.clear();
  fire(list);
  EXPECT_EQ(log, GetParam().secondPass);
}

INSTANTIATE_TEST_SUITE_P(
    All, ListenerListDelivery,
    ::testing::Values(
        DeliveryCase{"RemovesItself",
                     [](List& l, auto& r) { l.removeListener(r[1].get()); },
                     {"a", "b", "c"},
                     {"a", "c"}},
        DeliveryCase{"DestroysItself", [](List&, auto& r) { r[1].reset(); }, {"a", "b", "c"}, {"a", "c"}},
        DeliveryCase{"RemovesEarlierOne",
                     [](List& l, auto& r) { l.removeListener(r[0].get()); },
                     {"a", "b", "c"},
                     {"b", "c"}},
        DeliveryCase{"RemovesLaterOne",
                     [](List& l, auto& r) { l.removeListener(r[2].get()); },
                     {"a", "b"},
                     {"a", "b"}},
        DeliveryCase{"AddsNewOne",
                     [](List& l, auto& r) { l.addListener(r[3].get()); },
                     {"a", "b", "c", "d"},
                     {"a", "b", "c", "d"}},
        DeliveryCase{"FiresAgainInside",
                     [](List& l, auto&) { fire(l); },
                     {"a", "b", "a", "b", "c", "c"},
                     {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListenerList, ListDestroyedDuringDeliveryEndsThePass) {
  std::vector<std::string> log;
  Recorder a("a", log);
  Recorder b("b", log);
  auto list = std::make_unique<List>();
  list->addListener(&a);
  list->addListener(&b);
  a.onChanged = [&list] { list.reset(); };
  fire(*list);
  EXPECT_EQ(log, std::vector<std::string>{"a"});
}

}  // namespace
