// The "plg" script module: the plug-in model as the editor's scripts see it. The controller
// with typed access to parameters and properties (each setter overload under a name of its
// own), parameter descriptions and value lists, property sizes, versions, and the constants of
// the plug-in model's enumerations.
//
// Object arguments are strict (ui/script/KovaStrict.swg) except the raw data block of
// getPropertyValue and setPropertyValue (plg/script/DataBlock.swg). getParameterValue answers
// (found, value) and getPropertyValue (read, byte count). A controller delegate is a handle
// that scripts pass on to a constructor, never call. Version numbers set from a script
// refresh its text, as the C++ setter does.
//
// Left out: the plug-in itself, its kernels and description, which live on the processing
// side, and get_speaker_type.
%module plg

%include "ui/script/Kova.swg"
%include "ui/script/KovaStrict.swg"
%include "plg/script/DataBlock.swg"

%{
#include <algorithm>

#include "plg/Category.h"
#include "plg/ChannelLayout.h"
#include "plg/ParameterInfo.h"
#include "plg/ParameterList.h"
#include "plg/PropertyInfo.h"
#include "plg/Version.h"
#include "plg/controller/Controller.h"
#include "plg/controller/ControllerDelegate.h"
#include "plg/script/PlgModule.h"
#include "ui/script/ScriptState.h"
#include "ui/script/ScriptModules.h"
%}

%include <stdint.i>
%include <typemaps.i>

%header %{
/* A data block argument: its address and the most bytes it holds (all for a raw address). */
struct plg_DataBlock {
  void* address;
  unsigned size;
};

/* False when the value holds no address. */
SWIGINTERN int plg_get_data_block(lua_State* L, int index, plg_DataBlock* block) {
  swig_lua_userdata* wrapped;
  int known;
  if (lua_islightuserdata(L, index)) {
    block->address = lua_touserdata(L, index);
    block->size = 4294967295u;
    return block->address != NULL;
  }
  if (!kova_is_wrapped(L, index)) {
    return 0;
  }
  wrapped = (swig_lua_userdata*)lua_touserdata(L, index);
  if (!wrapped->ptr || !wrapped->type) {
    return 0;
  }
  lua_getfield(L, LUA_REGISTRYINDEX, PLG_DATA_BLOCKS);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return 0;
  }
  lua_getfield(L, -1, wrapped->type->name);
  known = lua_isnumber(L, -1);
  if (known) {
    block->address = wrapped->ptr;
    block->size = (unsigned)lua_tonumber(L, -1);
  }
  lua_pop(L, 2);
  return known;
}
%}

%typemap(in) plg_DataBlock {
  if (!plg_get_data_block(L, $input, &$1)) {
    kova_pushferrstring(L, "Error in %s, expected a %s at argument number %d\n", "$symname", "void*",
                        $argnum);
    SWIG_fail;
  }
}

// A handle: program code binds it, scripts hand it to a controller's constructor.
%nodefaultctor plg::ControllerDelegate;
namespace plg {
class ControllerDelegate : public util::RefCount {
 protected:
  ~ControllerDelegate();
};
}

// Version: the numbers are served through the setter that refreshes the text. The stand-ins
// carry names of their own, since ignoring a member also ignores what %extend adds under its
// name.
%ignore plg::Version::major;
%ignore plg::Version::minor;
%ignore plg::Version::build;
%ignore plg::Version::text;
%ignore plg::Version::set;
%rename(major) plg::Version::kova_major;
%rename(minor) plg::Version::kova_minor;
%rename(build) plg::Version::kova_build;
%include "plg/Version.h"
%extend plg::Version {
  int kova_major;
  int kova_minor;
  int kova_build;
}
%{
static int plg_Version_kova_major_get(plg::Version* self) { return self->major; }
static int plg_Version_kova_minor_get(plg::Version* self) { return self->minor; }
static int plg_Version_kova_build_get(plg::Version* self) { return self->build; }
static void plg_Version_kova_major_set(plg::Version* self, int major) {
  self->set(major, self->minor, self->build);
}
static void plg_Version_kova_minor_set(plg::Version* self, int minor) {
  self->set(self->major, minor, self->build);
}
static void plg_Version_kova_build_set(plg::Version* self, int build) {
  self->set(self->major, self->minor, build);
}
%}
PLG_DATA_BLOCK(plg::Version, plg__Version)

// Controller
%ignore plg::Controller::DATA_DIRECTORY_SIZE;
// Out-parameters come back as extra results: (found, value), value 0 when not found, and
// (read, byte count). Declared before the class, since the %extend below joins it there.
%typemap(in, numinputs=0) double& value (double temp = 0.0) %{
  $1 = &temp;
%}
%typemap(argout) double& value %{
  lua_pushnumber(L, (lua_Number)*$1);
  SWIG_arg++;
%}
%apply unsigned int* OUTPUT { unsigned int* read };
%rename(setBoolanParameterValue) plg::Controller::setParameterValue(unsigned, bool);
%rename(setDoubleParameterValue) plg::Controller::setParameterValue(unsigned, double);
%rename(setIntParameterValue) plg::Controller::setParameterValue(unsigned, int);
%rename(setBooleanPropertyValue) plg::Controller::setPropertyValue(unsigned, bool);
%rename(setDoublePropertyValue) plg::Controller::setPropertyValue(unsigned, double);
%rename(setIntPropertyValue) plg::Controller::setPropertyValue(unsigned, int);
%ignore plg::Controller::getPropertyValue(unsigned, void*, unsigned*) const;
%ignore plg::Controller::setPropertyValue(unsigned, const void*, unsigned);
%include "plg/controller/Controller.h"

// The raw forms take a data block; the byte count is cut to what the block holds.
%extend plg::Controller {
  bool getPropertyValue(unsigned id, plg_DataBlock data, unsigned nBytes, unsigned* read) const {
    *read = std::min(nBytes, data.size);
    return self->getPropertyValue(id, data.address, read);
  }
  void setPropertyValue(unsigned id, plg_DataBlock data, unsigned nBytes) {
    self->setPropertyValue(id, data.address, std::min(nBytes, data.size));
  }
}
%clear double& value;
%clear unsigned int* read;

// Parameter descriptions and values
KOVA_READONLY_STATIC(plg::ParameterInfo, plg_ParameterInfo, unsigned, MAX_NAME_LENGTH)
%include "plg/ParameterInfo.h"
%rename(setBooleanParameterValue) plg::ParameterList::setParameterValue(unsigned, bool);
%rename(setDoubleParameterValue) plg::ParameterList::setParameterValue(unsigned, double);
%rename(setIntParameterValue) plg::ParameterList::setParameterValue(unsigned, int);
%include "plg/ParameterList.h"
%include "plg/PropertyInfo.h"

// The name limit also at module level, read-only like its class member.
%rename(MAX_NAME_LENGTH) plg_MAX_NAME_LENGTH;
%immutable plg_MAX_NAME_LENGTH;
unsigned const plg_MAX_NAME_LENGTH;
%{
static unsigned const plg_MAX_NAME_LENGTH = plg::ParameterInfo::MAX_NAME_LENGTH;
%}

// Enumerations, each also a read-only handle named like it (see KOVA_ENUM_HANDLE); the speaker
// label table is a read-only handle too, typed "char **" as SWIG spells it.
%include "plg/Category.h"
%ignore plg::get_speaker_type;
%immutable plg::SPEAKER_TYPE_LABEL;
%include "plg/ChannelLayout.h"
KOVA_ENUM_HANDLE(plg::CATEGORY, CATEGORY, plg::CATEGORY_ANALYSIS, plg::CATEGORY_EFFECT,
                 plg::CATEGORY_GENERATOR, plg::CATEGORY_MASTERING, plg::CATEGORY_OFFLINE_PROCESS,
                 plg::CATEGORY_RESTORATION, plg::CATEGORY_ROOM_FX, plg::CATEGORY_SHELL,
                 plg::CATEGORY_SPATIALIZER, plg::CATEGORY_SURROUND_FX, plg::CATEGORY_SYNTH,
                 plg::CATEGORY_UNKNOWN)
KOVA_ENUM_HANDLE(plg::CHANNEL_LAYOUT, CHANNEL_LAYOUT, plg::CHANNEL_LAYOUT_MONO, plg::CHANNEL_LAYOUT_STEREO,
                 plg::CHANNEL_LAYOUT_3_0_CINE, plg::CHANNEL_LAYOUT_3_0_LCR, plg::CHANNEL_LAYOUT_3_0_MUSIC,
                 plg::CHANNEL_LAYOUT_3_1_CINE, plg::CHANNEL_LAYOUT_3_1_MUSIC, plg::CHANNEL_LAYOUT_4_0_CINE,
                 plg::CHANNEL_LAYOUT_4_0_LCRS, plg::CHANNEL_LAYOUT_4_0_MUSIC, plg::CHANNEL_LAYOUT_4_1_CINE,
                 plg::CHANNEL_LAYOUT_4_1_MUSIC, plg::CHANNEL_LAYOUT_5_0_A, plg::CHANNEL_LAYOUT_5_0_B,
                 plg::CHANNEL_LAYOUT_5_0_C, plg::CHANNEL_LAYOUT_5_1_A, plg::CHANNEL_LAYOUT_5_1_B,
                 plg::CHANNEL_LAYOUT_5_1_C, plg::CHANNEL_LAYOUT_7_1_CINE, plg::CHANNEL_LAYOUT_UNKNOWN)
KOVA_ENUM_HANDLE(plg::PARAMETER_TYPE, PARAMETER_TYPE, plg::PARAMETER_TYPE_BOOLEAN,
                 plg::PARAMETER_TYPE_GENERIC, plg::PARAMETER_TYPE_INDEXED)
KOVA_ENUM_HANDLE(plg::SPEAKER_TYPE, SPEAKER_TYPE, plg::SPEAKER_TYPE_CENTER, plg::SPEAKER_TYPE_LEFT,
                 plg::SPEAKER_TYPE_LEFT_CENTER, plg::SPEAKER_TYPE_LOW_FREQUENCY,
                 plg::SPEAKER_TYPE_LOW_FREQUENCY_2, plg::SPEAKER_TYPE_MONO, plg::SPEAKER_TYPE_RIGHT,
                 plg::SPEAKER_TYPE_RIGHT_CENTER, plg::SPEAKER_TYPE_SIDE_LEFT, plg::SPEAKER_TYPE_SIDE_RIGHT,
                 plg::SPEAKER_TYPE_SURROUND_CENTER, plg::SPEAKER_TYPE_SURROUND_LEFT,
                 plg::SPEAKER_TYPE_SURROUND_RIGHT, plg::SPEAKER_TYPE_TOP_FRONT_CENTER,
                 plg::SPEAKER_TYPE_TOP_FRONT_LEFT, plg::SPEAKER_TYPE_TOP_FRONT_RIGHT,
                 plg::SPEAKER_TYPE_TOP_REAR_LEFT, plg::SPEAKER_TYPE_TOP_REAR_RIGHT, plg::SPEAKER_TYPE_UNKNOWN)

%wrapper %{
extern "C" int luaopen_plg(lua_State* state);

extern "C++" {
namespace plg {

bool openPlgModule(ui::ScriptState& state) {
  return ui::openScriptModule(state, luaopen_plg, "plg");
}

}  // namespace plg
}
%}
