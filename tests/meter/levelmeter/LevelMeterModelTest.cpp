#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "meter/levelmeter/LevelMeterModel.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/support/ComponentTrees.h"
#include "tests/ui/support/ListenerProbes.h"

namespace {

using tamso::LevelMeterModel;
using test::make;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

ui::Color const kGreen(0.2f, 0.8f, 0.3f);
ui::Color const kYellow(0.9f, 0.8f, 0.2f);
ui::Color const kRed(0.9f, 0.2f, 0.2f);

std::vector<float> segmentLevelsOf(LevelMeterModel const& model) {
  std::vector<float> levels;
  for (unsigned int i = 0; i < model.getSegmentCount(); ++i) {
    levels.push_back(model.getSegmentLevel(i));
  }
  return levels;
}

TEST(LevelMeterModelTest, StartsWithTheDefaultsAndTheHoldAtTheLevel) {
  util::Ref<LevelMeterModel> model = make<LevelMeterModel>();
  EXPECT_EQ(model->getMinLevel(), 0.0f);
  EXPECT_EQ(model->getMaxLevel(), 1.0f);
  EXPECT_EQ(model->getLevel(), 0.0f);
  EXPECT_EQ(model->getHoldLevel(), 0.0f);
  EXPECT_EQ(model->getOrientation(), ui::ORIENT_HORIZONTAL);
  EXPECT_EQ(model->getTickAlignment(), ui::ALIGN_VERTICAL_CENTER);
  EXPECT_EQ(model->getTickLength(), 4);
  EXPECT_FALSE(model->areTicksEnabled());
  EXPECT_FALSE(model->areTickLabelsEnabled());
  EXPECT_EQ(model->getSegmentCount(), 0u);

  util::Ref<LevelMeterModel> scaled = make<LevelMeterModel>(-60.0f, 3.0f, -20.0f);
  EXPECT_EQ(scaled->getHoldLevel(), -20.0f);
  // Construction stores what it is given; only the setters clamp.
  util::Ref<LevelMeterModel> outside = make<LevelMeterModel>(0.0f, 1.0f, 5.0f);
  EXPECT_EQ(outside->getLevel(), 5.0f);
  EXPECT_EQ(outside->getHoldLevel(), 5.0f);
}

// One setter call on a model in a known state: the four levels afterwards, how many changes
// were told and how many warnings were logged.
struct LevelCase {
  char const* name;
  float min, max, level, hold;
  std::function<void(LevelMeterModel&)> change;
  float expectedMin, expectedMax, expectedLevel, expectedHold;
  int changes;
  int warnings;
};

TEST(LevelMeterModelTest, LevelSettersKeepTheLevelsWithinTheScaleAndTellEachChangeOnce) {
  std::vector<LevelCase> const cases = {
      {"a level above the maximum stores the maximum", 0, 1, 0, 0, [](auto& m) { m.setLevel(5); }, 0, 1, 1, 0,
       1, 0},
      {"the stored level again tells nothing", 0, 1, 1, 0, [](auto& m) { m.setLevel(1); }, 0, 1, 1, 0, 0, 0},
      {"a level clamped to the stored one tells nothing", 0, 1, 0, 0, [](auto& m) { m.setLevel(-5); }, 0, 1,
       0, 0, 0, 0},
      {"a level inside is stored", -60, 0, -60, -60, [](auto& m) { m.setLevel(-23.5f); }, -60, 0, -23.5f, -60,
       1, 0},
      {"a hold level below the minimum stores the minimum", -60, 0, -10, -10,
       [](auto& m) { m.setHoldLevel(-90); }, -60, 0, -10, -60, 1, 0},
      {"a missing reading (infinitely low) shows at the minimum", -60, 0, -10, -10,
       [](auto& m) { m.setLevel(-kInfinity); }, -60, 0, -60, -10, 1, 0},
      {"lowering the maximum drags the level and the hold down", -60, 0, -5, -3,
       [](auto& m) { m.setMaxLevel(-10); }, -60, -10, -10, -10, 1, 0},
      {"raising the minimum drags the maximum, the level and the hold up", -60, -10, -10, -10,
       [](auto& m) { m.setMinLevel(0); }, 0, 0, 0, 0, 1, 0},
      {"a maximum below the minimum drags the minimum down", -60, 0, -30, -20,
       [](auto& m) { m.setMaxLevel(-70); }, -70, -70, -70, -70, 1, 0},
      {"the stored maximum again tells nothing", -60, 0, -30, -20, [](auto& m) { m.setMaxLevel(0); }, -60, 0,
       -30, -20, 0, 0},
      {"a NaN level is refused", -60, 0, -30, -20, [](auto& m) { m.setLevel(kNaN); }, -60, 0, -30, -20, 0, 1},
      {"a NaN hold level is refused", -60, 0, -30, -20, [](auto& m) { m.setHoldLevel(kNaN); }, -60, 0, -30,
       -20, 0, 1},
      {"an infinite minimum is refused", -60, 0, -30, -20, [](auto& m) { m.setMinLevel(-kInfinity); }, -60, 0,
       -30, -20, 0, 1},
      {"a NaN maximum is refused", -60, 0, -30, -20, [](auto& m) { m.setMaxLevel(kNaN); }, -60, 0, -30, -20,
       0, 1},
  };
  for (LevelCase const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<LevelMeterModel> model = make<LevelMeterModel>(c.min, c.max, c.level);
    model->setHoldLevel(c.hold);
    test::ChangeCount listener;
    model->addChangeListener(&listener);
    test::LogCapture log;
    c.change(*model);
    EXPECT_EQ(model->getMinLevel(), c.expectedMin);
    EXPECT_EQ(model->getMaxLevel(), c.expectedMax);
    EXPECT_EQ(model->getLevel(), c.expectedLevel);
    EXPECT_EQ(model->getHoldLevel(), c.expectedHold);
    EXPECT_EQ(listener.count, c.changes);
    EXPECT_EQ(log.count("refused"), c.warnings);
    if (c.changes > 0) {
      EXPECT_EQ(listener.lastSource, model.get());
    }
    model->removeChangeListener(&listener);
  }
}

struct SettingCase {
  char const* name;
  std::function<void(LevelMeterModel&)> change;
  std::function<bool(LevelMeterModel const&)> changed;
};

TEST(LevelMeterModelTest, SettingsAreToldOnceAndTheStoredValueAgainTellsNothing) {
  std::vector<SettingCase> const cases = {
      {"orientation", [](auto& m) { m.setOrientation(ui::ORIENT_VERTICAL); },
       [](auto const& m) { return m.getOrientation() == ui::ORIENT_VERTICAL; }},
      {"tick alignment", [](auto& m) { m.setTickAlignment(ui::ALIGN_VERTICAL_TOP); },
       [](auto const& m) { return m.getTickAlignment() == ui::ALIGN_VERTICAL_TOP; }},
      {"tick length", [](auto& m) { m.setTickLength(7); },
       [](auto const& m) { return m.getTickLength() == 7; }},
      {"ticks", [](auto& m) { m.setTicksEnabled(true); }, [](auto const& m) { return m.areTicksEnabled(); }},
      {"tick labels", [](auto& m) { m.setTickLabelsEnabled(true); },
       [](auto const& m) { return m.areTickLabelsEnabled(); }},
  };
  for (SettingCase const& c : cases) {
    SCOPED_TRACE(c.name);
    util::Ref<LevelMeterModel> model = make<LevelMeterModel>();
    test::ChangeCount listener;
    model->addChangeListener(&listener);
    c.change(*model);
    EXPECT_TRUE(c.changed(*model));
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.lastSource, model.get());
    c.change(*model);
    EXPECT_EQ(listener.count, 1);
    model->removeChangeListener(&listener);
  }
}

TEST(LevelMeterModelTest, SegmentsStaySortedByLevel) {
  util::Ref<LevelMeterModel> model = make<LevelMeterModel>(-60.0f, 0.0f, -60.0f);
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  model->addSegment(kRed, -10);
  model->addSegment(kGreen, -30);
  model->addSegment(kYellow, -20);
  EXPECT_EQ(segmentLevelsOf(*model), (std::vector<float>{-30, -20, -10}));
  EXPECT_EQ(model->getSegmentColor(0), kGreen);
  EXPECT_EQ(model->getSegmentColor(1), kYellow);
  EXPECT_EQ(model->getSegmentColor(2), kRed);
  EXPECT_EQ(listener.count, 3);

  // The green segment moves to the top and takes its colour along.
  model->setSegmentLevel(0, 0);
  EXPECT_EQ(segmentLevelsOf(*model), (std::vector<float>{-20, -10, 0}));
  EXPECT_EQ(model->getSegmentColor(2), kGreen);
  EXPECT_EQ(listener.count, 4);
  model->setSegmentLevel(2, 0);
  model->setSegmentColor(2, kGreen);
  EXPECT_EQ(listener.count, 4) << "the stored level and colour again tell nothing";

  model->setSegmentColor(0, kRed);
  EXPECT_EQ(model->getSegmentColor(0), kRed);
  EXPECT_EQ(listener.count, 5);

  model->removeSegment(1);
  EXPECT_EQ(segmentLevelsOf(*model), (std::vector<float>{-20, 0}));
  EXPECT_EQ(model->getSegmentColor(0), kRed);
  EXPECT_EQ(model->getSegmentColor(1), kGreen);
  EXPECT_EQ(listener.count, 6);
  model->removeChangeListener(&listener);
}

TEST(LevelMeterModelTest, BadSegmentIndexesAndNaNLevelsAreRefusedWithAWarning) {
  util::Ref<LevelMeterModel> model = make<LevelMeterModel>(-60.0f, 0.0f, -60.0f);
  model->addSegment(kGreen, -20);
  model->addSegment(kRed, 0);
  test::ChangeCount listener;
  model->addChangeListener(&listener);
  struct Refusal {
    char const* operation;
    std::function<void()> call;
  };
  std::vector<Refusal> const refusals = {
      {"LevelMeterModel::getSegmentColor", [&] { EXPECT_EQ(model->getSegmentColor(2), ui::Color()); }},
      {"LevelMeterModel::getSegmentLevel", [&] { EXPECT_EQ(model->getSegmentLevel(7), 0.0f); }},
      {"LevelMeterModel::setSegmentColor", [&] { model->setSegmentColor(2, kYellow); }},
      {"LevelMeterModel::setSegmentLevel", [&] { model->setSegmentLevel(2, -5); }},
      {"LevelMeterModel::removeSegment", [&] { model->removeSegment(2); }},
      {"LevelMeterModel::setSegmentLevel", [&] { model->setSegmentLevel(0, kNaN); }},
      {"LevelMeterModel::addSegment", [&] { model->addSegment(kYellow, kNaN); }},
  };
  for (Refusal const& refusal : refusals) {
    SCOPED_TRACE(refusal.operation);
    test::LogCapture log;
    refusal.call();
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].rfind(refusal.operation, 0), 0u) << log.messages()[0];
    EXPECT_EQ(segmentLevelsOf(*model), (std::vector<float>{-20, 0}));
    EXPECT_EQ(model->getSegmentColor(0), kGreen);
    EXPECT_EQ(model->getSegmentColor(1), kRed);
  }
  EXPECT_EQ(listener.count, 0);
  model->removeChangeListener(&listener);
}

}  // namespace
