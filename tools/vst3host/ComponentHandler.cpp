#include "tools/vst3host/ComponentHandler.h"

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

ComponentHandler::ComponentHandler() {
  FUNKNOWN_CTOR;
}

ComponentHandler::~ComponentHandler() {
  FUNKNOWN_DTOR;
}

void ComponentHandler::clear() {
  edits_.clear();
  restarts_.clear();
}

tresult PLUGIN_API ComponentHandler::beginEdit(ParamID id) {
  edits_.push_back({EditKind::Begin, id, 0.0});
  return kResultOk;
}

tresult PLUGIN_API ComponentHandler::performEdit(ParamID id, ParamValue value) {
  edits_.push_back({EditKind::Perform, id, value});
  return kResultOk;
}

tresult PLUGIN_API ComponentHandler::endEdit(ParamID id) {
  edits_.push_back({EditKind::End, id, 0.0});
  return kResultOk;
}

tresult PLUGIN_API ComponentHandler::restartComponent(int32 flags) {
  restarts_.push_back(flags);
  return kResultOk;
}

// Last: the formatter reads the code after these semicolon-less macros as their continuation.
IMPLEMENT_FUNKNOWN_METHODS(ComponentHandler, IComponentHandler, IComponentHandler::iid)

}  // namespace vst3host
