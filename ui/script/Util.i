// The "util" script module: logging, property lists, strings, tokenizing, identifiers,
// index maps, paths, binary files and the clock.
//
// Left out: what scripts cannot hold (FILE*, output streams, wide-character text, raw data
// blocks, out-parameter vectors, variadic field lists, IFF callbacks) and RefCount itself,
// which scripts meet only through the classes that derive from it.
%module util

%include "ui/script/Kova.swg"

%{
#include "ui/script/ScriptState.h"
#include "ui/script/ScriptModules.h"
#include "util/CString.h"
#include "util/FileBase.h"
#include "util/FileReader.h"
#include "util/FileWriter.h"
#include "util/Guid.h"
#include "util/IndexMap.h"
#include "util/Log.h"
#include "util/Paths.h"
#include "util/PropertyList.h"
#include "util/PropertyReader.h"
#include "util/Stopwatch.h"
#include "util/Strings.h"
#include "util/System.h"
#include "util/Tokenizer.h"
%}

%include <stdint.i>

// Log
%ignore util::Log::getOutputStream;
%ignore util::Log::setFile;
%ignore util::Log::getFile;
%ignore util::Log::setSink;
%ignore util::Log::writeToSystemLog;
%ignore util::LogSink;
%ignore util::get_thread_id;
%include "util/Log.h"

// Property lists: the array setters take raw arrays.
%ignore util::PropertyList::setProperty(const char*, const real*, unsigned);
%ignore util::PropertyList::setBooleanVectorProperty;
%ignore util::PropertyList::setIntVectorProperty;
%ignore util::PropertyList::setStringVectorProperty;
%include "util/PropertyList.h"
%newobject util::PropertyReader::parse;
%include "util/PropertyReader.h"

// Strings: every helper here returns a new C string, except the line ending lookups.
%ignore util::append;
%ignore util::append_w;
%ignore util::explode;
%ignore util::explode_w;
%ignore util::explode_s;
%ignore util::join;
%ignore util::join_w;
%ignore util::replace_w;
%ignore util::insert_w;
%ignore util::trim_w;
%ignore util::is_empty_w;
%ignore util::is_whitespace_w;
%ignore util::get_line_ending_w;
%ignore util::strdup_w;
%newobject util::replace;
%newobject util::insert;
%newobject util::trim;
%include "util/Strings.h"

%ignore util::CString::operator=;
%ignore util::CString::CString(CString&&);
%rename(__eq) util::CString::operator==;
%rename(__lt) util::CString::operator<;
%include "util/CString.h"

%ignore util::Guid::getData4;
%rename(__eq) util::Guid::operator==;
%rename(__lt) util::Guid::operator<;
%include "util/Guid.h"

KOVA_READONLY_STATIC(util::IndexMap, util_IndexMap, unsigned, INVALID_INDEX)
%include "util/IndexMap.h"
%include "util/Tokenizer.h"
%include "util/Stopwatch.h"
%include "util/System.h"

// Paths: results are new C strings; raw data blocks and module registration stay with
// program code.
%ignore util::register_module;
%ignore util::get_file_contents;
%newobject util::get_file_part;
%newobject util::get_path_part;
%newobject util::get_module_file_name;
%newobject util::get_user_application_data_path;
%newobject util::get_temp_file_name;
%newobject util::get_font_path;
%include "util/Paths.h"

// Binary files: opened through open(), never built around a FILE*.
%ignore util::FileBase::FileBase;
%ignore util::FileReader::FileReader;
%ignore util::FileWriter::FileWriter;
%ignore util::FileReader::readBytes;
%ignore util::FileReader::readFields;
%ignore util::FileWriter::writeBytes;
%ignore util::FileWriter::writeFields;
%newobject util::FileReader::open;
%newobject util::FileWriter::open;
%newobject util::FileReader::readString;
%include "util/FileBase.h"
%include "util/FileReader.h"
%include "util/FileWriter.h"

// Each enumeration is also a read-only handle named like it in capitals, its values in
// declaration order (see KOVA_ENUM_HANDLE); nested ones are named Class_NAME.
KOVA_ENUM_HANDLE(util::LogLevel, LOG_LEVEL, util::LOG_LEVEL_ERROR, util::LOG_LEVEL_WARNING,
                 util::LOG_LEVEL_INFO, util::LOG_LEVEL_DEBUG, util::LOG_LEVEL_DEBUG1,
                 util::LOG_LEVEL_DEBUG2, util::LOG_LEVEL_DEBUG3, util::LOG_LEVEL_DEBUG4)
KOVA_ENUM_HANDLE(util::Endianness, ENDIANNESS, util::Endianness::Big, util::Endianness::Little)
KOVA_ENUM_HANDLE(util::FileBase::SeekOrigin, FileBase_SEEK_ORIGIN,
                 util::FileBase::SeekOrigin::Beginning, util::FileBase::SeekOrigin::Current,
                 util::FileBase::SeekOrigin::End)

// The one door program code has into the shared class records (see ScriptModules.h). It
// lives in this wrapper (in C++ linkage: the wrapper section is extern "C") because the records' runtime is private to the generated code, and
// "util" is the first module every state opens.
%wrapper %{
extern "C++" {
namespace ui {

bool bindGlobalObject(ScriptState& state, char const* name, char const* scriptTypeName, void* object) {
  lua_State* L = state.getLuaState();
  swig_module_info* module = L ? SWIG_Lua_GetModule(L) : nullptr;
  swig_type_info* type = module && name && scriptTypeName ? SWIG_TypeQueryModule(module, module, scriptTypeName) : nullptr;
  if (!type || !type->clientdata) {
    return false;
  }
  SWIG_NewPointerObj(L, object, type, 0);
  lua_setglobal(L, name);
  return true;
}

}  // namespace ui
}
%}
