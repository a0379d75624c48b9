#include "plg/vst3/CPluginFactory.h"

#include <cstring>

namespace Steinberg {

CPluginFactory::CPluginFactory(const PFactoryInfo& info) : factoryInfo_(info) {
  FUNKNOWN_CTOR;
}

CPluginFactory::~CPluginFactory() {
  FUNKNOWN_DTOR;
}

tresult PLUGIN_API CPluginFactory::queryInterface(const TUID iid, void** obj) {
  QUERY_INTERFACE(iid, obj, IPluginFactory::iid, IPluginFactory)
  QUERY_INTERFACE(iid, obj, IPluginFactory2::iid, IPluginFactory2)
  QUERY_INTERFACE(iid, obj, IPluginFactory3::iid, IPluginFactory3)
  QUERY_INTERFACE(iid, obj, FUnknown::iid, IPluginFactory)
  *obj = nullptr;
  return kNoInterface;
}

bool CPluginFactory::registerClass(const PClassInfo2& info, CreateFunction create, void* context) {
  if (!create) {
    return false;
  }
  classes_.push_back({info, create, context});
  return true;
}

const CPluginFactory::ClassEntry* CPluginFactory::entryAt(int32 index) const {
  if (index < 0 || index >= static_cast<int32>(classes_.size())) {
    return nullptr;
  }
  return &classes_[static_cast<std::size_t>(index)];
}

tresult PLUGIN_API CPluginFactory::getFactoryInfo(PFactoryInfo* info) {
  if (!info) {
    return kInvalidArgument;
  }
  *info = factoryInfo_;
  return kResultOk;
}

int32 PLUGIN_API CPluginFactory::countClasses() {
  return static_cast<int32>(classes_.size());
}

tresult PLUGIN_API CPluginFactory::getClassInfo(int32 index, PClassInfo* info) {
  const ClassEntry* entry = entryAt(index);
  if (!entry || !info) {
    return kInvalidArgument;
  }
  *info = PClassInfo(entry->info.cid, entry->info.cardinality, entry->info.category, entry->info.name);
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info) {
  const ClassEntry* entry = entryAt(index);
  if (!entry || !info) {
    return kInvalidArgument;
  }
  *info = entry->info;
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info) {
  const ClassEntry* entry = entryAt(index);
  if (!entry || !info) {
    return kInvalidArgument;
  }
  info->fromAscii(entry->info);
  return kResultOk;
}

tresult PLUGIN_API CPluginFactory::createInstance(FIDString cid, FIDString iid, void** obj) {
  if (!obj) {
    return kInvalidArgument;
  }
  *obj = nullptr;
  if (!cid || !iid) {
    return kInvalidArgument;
  }
  for (const ClassEntry& entry : classes_) {
    if (std::memcmp(entry.info.cid, cid, sizeof(TUID)) != 0) {
      continue;
    }
    FUnknown* instance = entry.create(entry.context);
    if (!instance) {
      return kOutOfMemory;
    }
    // The query adds the caller's reference; the creation reference goes.
    const tresult result = instance->queryInterface(iid, obj);
    instance->release();
    if (result != kResultOk) {
      *obj = nullptr;
      return kNoInterface;
    }
    return kResultOk;
  }
  return kNoInterface;
}

tresult PLUGIN_API CPluginFactory::setHostContext(FUnknown* context) {
  hostContext_ = context;
  return kResultOk;
}

// Last: the formatter reads the code after this semicolon-less macro as its continuation.
IMPLEMENT_REFCOUNT(CPluginFactory)

}  // namespace Steinberg
