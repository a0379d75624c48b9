// The bundle as a host first meets it: its exports, factory and class description.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "tests/meter/BundleFixture.h"

namespace test {
namespace {

using namespace Steinberg;

using FactoryTest = BundleFixture;

// Narrows each UTF-16 unit to a char by plain truncation, so the result only matches for ASCII
// text; it stops at the first zero unit, so the input must be terminated.
std::string text16(const char16* text) {
  std::string result;
  for (; *text; ++text) {
    result.push_back(static_cast<char>(*text));
  }
  return result;
}

TEST_F(FactoryTest, DescribesTheVendor) {
  PFactoryInfo info;
  // ASSERT rather than EXPECT, because the field checks below are meaningful only once the call
  // has filled the struct.
  ASSERT_EQ(module()->getFactory()->getFactoryInfo(&info), kResultOk);
  EXPECT_STREQ(info.vendor, "Halvern");
  EXPECT_STREQ(info.url, "https://halvern.audio/tamso-zuva");
  EXPECT_STREQ(info.email, "support@halvern.audio");
  EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
}

TEST_F(FactoryTest, RegistersOneEffectClass) {
  IPluginFactory* factory = module()->getFactory();
  ASSERT_EQ(factory->countClasses(), 1);
  // FUnknownPtr queries the factory for the newer interface; a null result means it is not
  // offered, and ASSERT_TRUE stops the test before it is dereferenced.
  FUnknownPtr<IPluginFactory2> factory2(factory);
  ASSERT_TRUE(factory2);
  PClassInfo2 info;
  ASSERT_EQ(factory2->getClassInfo2(0, &info), kResultOk);
  const unsigned char expectedId[16] = {0x6A, 0x1F, 0x3E, 0x27, 0x94, 0xB0, 0x4C, 0x5D,
                                        0x8E, 0x72, 0xD1, 0xA9, 0x3C, 0x05, 0xB8, 0xF4};
  // The class ID is a raw 16-byte array rather than a string, so it is compared byte for byte.
  EXPECT_EQ(std::memcmp(info.cid, expectedId, 16), 0);
  EXPECT_EQ(info.cardinality, PClassInfo::kManyInstances);
  EXPECT_STREQ(info.category, "Audio Module Class");
  EXPECT_STREQ(info.name, "TAMSO Zuva");
  EXPECT_EQ(info.classFlags, 0u);
  EXPECT_STREQ(info.subCategories, "Fx");
  EXPECT_STREQ(info.vendor, "");
  EXPECT_STREQ(info.version, "1.4.6");
  EXPECT_STREQ(info.sdkVersion, "VST 3.7.5");

  FUnknownPtr<IPluginFactory3> factory3(factory);
  ASSERT_TRUE(factory3);
  PClassInfoW wide;
  ASSERT_EQ(factory3->getClassInfoUnicode(0, &wide), kResultOk);
  EXPECT_EQ(text16(wide.name), "TAMSO Zuva");
  EXPECT_EQ(text16(wide.sdkVersion), "VST 3.7.5");
  // A null host context must be accepted, so the factory cannot require one.
  EXPECT_EQ(factory3->setHostContext(nullptr), kResultOk);
}

TEST_F(FactoryTest, RefusesWhatItCannotCreateOrDescribe) {
  IPluginFactory* factory = module()->getFactory();
  PClassInfo info;
  // Index 1 is one past the only class and -1 is negative; both must fail, as must a null output
  // pointer below.
  EXPECT_NE(factory->getClassInfo(1, &info), kResultOk);
  EXPECT_NE(factory->getClassInfo(-1, &info), kResultOk);
  EXPECT_NE(factory->getClassInfo(0, nullptr), kResultOk);
  const TUID unknown = {};
  // object starts out pointing at a real struct, so the check after the call shows the factory
  // wrote null on failure rather than leaving the pointer as it was.
  void* object = &info;
  EXPECT_EQ(factory->createInstance(unknown, FUnknown::iid, &object), kNoInterface);
  EXPECT_EQ(object, nullptr);
  ASSERT_EQ(factory->getClassInfo(0, &info), kResultOk);
  const TUID notAnInterface = {1, 2, 3};
  object = &info;
  // Even a valid class ID fails with kNoInterface when it is paired with an interface ID the class
  // does not implement.
  EXPECT_EQ(factory->createInstance(info.cid, notAnInterface, &object), kNoInterface);
  EXPECT_EQ(object, nullptr);
}

TEST_F(FactoryTest, EveryCallReturnsTheSameFactory) {
  using GetFactory = IPluginFactory* (*)();
  // Looks the export up directly, as a host would, so its result can be compared with the factory
  // the fixture already holds.
  auto getFactory = reinterpret_cast<GetFactory>(module()->getSymbol("GetPluginFactory"));
  ASSERT_NE(getFactory, nullptr);
  IPluginFactory* again = getFactory();
  EXPECT_EQ(again, module()->getFactory());
  // Releases the extra reference obtained through this call, leaving the fixture's own reference
  // as it was.
  again->release();
}

TEST_F(FactoryTest, BundleHoldsTheResourcesFolderThatIsItsDataDirectory) {
  EXPECT_TRUE(std::filesystem::is_directory(std::string(ZUVA_BUNDLE_DIR) + "/Contents/Resources"));
}

TEST_F(FactoryTest, ExportsTheLinuxAndBundleEntryPoints) {
  using Entry = bool (*)(void*);
  using Exit = bool (*)();
  auto moduleEntry = reinterpret_cast<Entry>(module()->getSymbol("ModuleEntry"));
  auto moduleExit = reinterpret_cast<Exit>(module()->getSymbol("ModuleExit"));
  auto bundleEntry = reinterpret_cast<Entry>(module()->getSymbol("bundleEntry"));
  auto bundleExit = reinterpret_cast<Exit>(module()->getSymbol("bundleExit"));
  ASSERT_TRUE(moduleEntry && moduleExit && bundleEntry && bundleExit);
  EXPECT_TRUE(bundleEntry(nullptr));
  EXPECT_TRUE(bundleExit());
  // Entries are counted: the loader's entry, this one, then one exit too many.
  EXPECT_TRUE(moduleEntry(nullptr));
  // Trace: the loader's entry plus the one above make two, the two exits bring the count back to
  // zero, and a third exit has nothing left to balance, so it returns false.
  EXPECT_TRUE(moduleExit());
  EXPECT_TRUE(moduleExit());
  EXPECT_FALSE(moduleExit());
  EXPECT_TRUE(moduleEntry(nullptr));  // the loader's again, for its own exit
  // Nothing else of the module is visible to the host.
  EXPECT_EQ(module()->getSymbol("_ZN3plg12enter_moduleEv"), nullptr);
}

}  // namespace
}  // namespace test
