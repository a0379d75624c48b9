#pragma once
// The module's class factory: describes the module to the host and creates instances of
// the classes registered with it. Debian's copy of the SDK lacks this helper; this one is
// built on the SDK's factory interfaces.
//
// Threads: the host's main thread.

#include <vector>

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/base/smartpointer.h"

namespace Steinberg {

class CPluginFactory : public IPluginFactory3 {
 public:
  using CreateFunction = FUnknown* (*)(void* context);

  explicit CPluginFactory(const PFactoryInfo& info);
  virtual ~CPluginFactory();

  // `create` returns a new object holding one reference, or null.
  bool registerClass(const PClassInfo2& info, CreateFunction create, void* context = nullptr);
  // What the host gave setHostContext, or null.
  FUnknown* getHostContext() const { return hostContext_; }

  DECLARE_FUNKNOWN_METHODS

  // IPluginFactory
  tresult PLUGIN_API getFactoryInfo(PFactoryInfo* info) override;
  int32 PLUGIN_API countClasses() override;
  tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) override;
  tresult PLUGIN_API createInstance(FIDString cid, FIDString iid, void** obj) override;
  // IPluginFactory2
  tresult PLUGIN_API getClassInfo2(int32 index, PClassInfo2* info) override;
  // IPluginFactory3
  tresult PLUGIN_API getClassInfoUnicode(int32 index, PClassInfoW* info) override;
  tresult PLUGIN_API setHostContext(FUnknown* context) override;

 private:
  struct ClassEntry {
    PClassInfo2 info;
    CreateFunction create;
    void* context;
  };

  const ClassEntry* entryAt(int32 index) const;

  PFactoryInfo factoryInfo_;
  std::vector<ClassEntry> classes_;
  IPtr<FUnknown> hostContext_;
};

}  // namespace Steinberg
