// What every script module of the toolkit shares: included first by each module's interface.
//
// - Every call into program code is a protected boundary: a C++ exception becomes a script
//   error at the calling line, never an unwind through the interpreter's C frames.
// - Collecting a script-owned object of a reference-counted class drops the script's
//   reference instead of deleting it, so program code that retained it keeps a live object.
//   A returned object never outlives its wrapper (see kova_push_object below).
// - Returned C strings of functions marked %newobject were made with malloc.
// - The two global helpers are kova_type and kova_equals (defined below, safe with any value);
//   each module's init removes the runtime's own swig_type and swig_equals globals, so no
//   swig_ name is left to scripts. The modules share one type table, so classes of one module
//   are accepted by the others.
//
// Known limits: SWIG registers class metatables under the class name without its namespace,
// so two exposed classes of one name in different namespaces would collide. Disowning an
// object of a reference-counted class hands its creation reference to nobody: program code
// that retained it keeps it alive for good, so scripts should leave such objects owned.

%{
#include <exception>

#include "util/RefCount.h"
%}

%exception {
  try {
    $action
  } catch (std::exception const& e) {
    SWIG_Lua_pushferrstring(L, "Error in %s: %s", "$decl", e.what());
    SWIG_fail;
  } catch (...) {
    SWIG_Lua_pushferrstring(L, "Error in %s: unknown exception", "$decl");
    SWIG_fail;
  }
}

// RefCount is known to SWIG, not wrapped: scripts meet it only through derived classes, whose
// collection then releases (the feature is inherited).
%feature("unref") util::RefCount "util::release($this);"
%warnfilter(401) util::RefCount;
%import "util/RefCount.h"

%typemap(newfree) char* "free($1);"


// The object of a method call is never null: nil, or an event whose callback has returned.
%typemap(check) SWIGTYPE* self %{
  if (!$1) {
    SWIG_Lua_pushferrstring(L, "Error in %s (arg 1), expected '%s' got '%s'", "$symname", "$1_type",
                            kova_typename(L, 1));
    SWIG_fail;
  }
%}

// Numbers for integer and enumeration parameters: SWIG's own typemaps cast the script's
// number unchecked, and a NaN or a number beyond the type's range makes that cast undefined.
// Such a number is refused with a script error (a negative one for an unsigned type, as SWIG
// does); a fraction is cut toward zero as before.
%{
#include <cmath>
#include <limits>

template <typename T>
static bool kova_fits(lua_Number number) {
  typedef std::numeric_limits<T> limits;
  lua_Number const whole = std::trunc(number);
  lua_Number const end = std::ldexp(1.0, limits::digits);
  return whole >= (limits::is_signed ? -end : 0) && whole < end;
}
%}

%define KOVA_CHECKED_NUMBER(Type, Check)
%typemap(in, checkfn="lua_isnumber") Type
%{SWIG_contract_assert(std::numeric_limits<Check>::is_signed || !(lua_tonumber(L, $input) < 0), "number must not be negative");
  if (!kova_fits<Check>(lua_tonumber(L, $input))) {
    SWIG_Lua_pushferrstring(L, "Error in %s (arg %d), number out of range for '%s'", "$symname", $argnum, "$1_type");
    SWIG_fail;
  }
  $1 = ($1_ltype)(Check)lua_tonumber(L, $input);%}
%typemap(in, checkfn="lua_isnumber") Type const& ($*1_ltype temp)
%{SWIG_contract_assert(std::numeric_limits<Check>::is_signed || !(lua_tonumber(L, $input) < 0), "number must not be negative");
  if (!kova_fits<Check>(lua_tonumber(L, $input))) {
    SWIG_Lua_pushferrstring(L, "Error in %s (arg %d), number out of range for '%s'", "$symname", $argnum, "$1_type");
    SWIG_fail;
  }
  temp = ($*1_ltype)(Check)lua_tonumber(L, $input);
  $1 = &temp;%}
%enddef

// A char is a string's first byte. SWIG's own map lets nil through and then reads the null
// pointer lua_tostring gives for it.
%typemap(in, checkfn="lua_isstring") char
%{$1 = (lua_tostring(L, $input))[0];%}

KOVA_CHECKED_NUMBER(signed char, signed char)
KOVA_CHECKED_NUMBER(unsigned char, unsigned char)
KOVA_CHECKED_NUMBER(short, short)
KOVA_CHECKED_NUMBER(unsigned short, unsigned short)
KOVA_CHECKED_NUMBER(int, int)
KOVA_CHECKED_NUMBER(unsigned int, unsigned int)
KOVA_CHECKED_NUMBER(long, long)
KOVA_CHECKED_NUMBER(unsigned long, unsigned long)
KOVA_CHECKED_NUMBER(long long, long long)
KOVA_CHECKED_NUMBER(unsigned long long, unsigned long long)
// The enumerations scripts see have int as their fixed underlying type.
KOVA_CHECKED_NUMBER(enum SWIGTYPE, int)

// Serves a static constant member as a read-only variable (Class.NAME in the class table and
// Class_NAME in the module) that refuses assignment, instead of a plain number that a script
// could overwrite. SWIG folds members with a visible value into constants, so the member is
// ignored and a valueless stand-in under the same script name takes its place.
// Mangled is the class's qualified name with "::" spelled "_" (util_IndexMap).
%define KOVA_READONLY_STATIC(Class, Mangled, Type, Name)
%ignore Class::Name;
%rename(Name) Class::kova_##Name;
%extend Class {
  static Type const kova_##Name;
}
%{
static inline Type Mangled##_kova_##Name##_get() { return Class::Name; }
%}
%enddef

// A class whose objects program code owns (a panel's services, the run loop): scripts reach
// them through getters only, so neither a constructor nor a destructor is wrapped and no
// script can make, own or delete one. Name is the class name without its namespace.
%define KOVA_PROGRAM_OWNED(Class, Name)
%nodefaultctor Class;
%nodefaultdtor Class;
%ignore Class::Name;
%ignore Class::~Name;
%enddef

// Serves an enumeration's values, in declaration order, as the read-only module variable NAME
// (the enumeration's name in capitals): an opaque handle of a static array typed as the
// enumeration ("ui::Easing *"), which refuses assignment like the statics above. The array
// lives in the wrapper under kova_NAME, away from the program's own names.
%define KOVA_ENUM_HANDLE(Type, NAME, ...)
%rename(NAME) kova_##NAME;
%immutable kova_##NAME;
%inline %{
Type const kova_##NAME[] = {__VA_ARGS__};
%}
%enddef

// SWIG's runtime takes any userdata for a wrapped object and reads its own header from it,
// so a file handle of the io library (or a newproxy() block) passed to a binding, to the type
// and equality helpers or to a metamethod fetched with getmetatable was read and written out
// of bounds. Here a wrapped object is recognised before it is read: argument checks,
// conversions and error texts go through kova_isptrtype, kova_convertptr and kova_typename, the
// helpers are our own, and the class metatables are sealed (getmetatable answers false) with a
// checking __disown.
%header %{
/* The position of the nearest calling script line ("chunk:line: "). SWIG's own texts take the
   caller's frame, which for a constructor is the C proxy behind the class table's __call and
   gives no position at all. */
SWIGINTERN void kova_where(lua_State* L) {
  lua_Debug frame;
  int level;
  for (level = 1; lua_getstack(L, level, &frame); ++level) {
    lua_getinfo(L, "Sl", &frame);
    if (frame.currentline > 0) {
      lua_pushfstring(L, "%s:%d: ", frame.short_src, frame.currentline);
      return;
    }
  }
  lua_pushliteral(L, "");
}

SWIGINTERN void kova_pusherrstring(lua_State* L, const char* text) {
  kova_where(L);
  lua_pushstring(L, text);
  lua_concat(L, 2);
}

SWIGINTERN void kova_pushferrstring(lua_State* L, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  kova_where(L);
  lua_pushvfstring(L, format, arguments);
  va_end(arguments);
  lua_concat(L, 2);
}

/* A full userdata made by the bindings: big enough for SWIG's header, and either without a
   metatable (an opaque pointer type) or with the class metatable SWIG registered under the
   class name that metatable carries. Scripts cannot forge either. */
SWIGINTERN int kova_is_wrapped(lua_State* L, int index) {
  int wrapped = 0;
  if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(swig_lua_userdata)) {
    return 0;
  }
  if (!lua_getmetatable(L, index)) {
    return 1;
  }
  lua_pushstring(L, ".type");
  lua_rawget(L, -2);
  if (lua_type(L, -1) == LUA_TSTRING) {
    SWIG_Lua_get_class_metatable(L, lua_tostring(L, -1));
    wrapped = lua_rawequal(L, -1, -3);
    lua_pop(L, 1);
  }
  lua_pop(L, 2);
  return wrapped;
}

/* What a pointer parameter accepts: a wrapped object, a raw address or nil. */
SWIGINTERN int kova_isptrtype(lua_State* L, int index) {
  return lua_isnil(L, index) || lua_islightuserdata(L, index) || kova_is_wrapped(L, index);
}

/* SWIG spells some types with their equivalent names after a '|' ("ui::Easing *|enum
   ui::Easing *"); the first is the readable one, pushed as a string of its own, which stays
   on the stack (the callers are about to answer or raise). */
SWIGINTERN const char* kova_typename(lua_State* L, int index) {
  if (kova_is_wrapped(L, index)) {
    const char* name = SWIG_Lua_typename(L, index);
    const char* bar = strchr(name, '|');
    if (!bar) {
      return name;
    }
    lua_pushlstring(L, name, (size_t)(bar - name));
    return lua_tostring(L, -1);
  }
  return lua_isuserdata(L, index) ? "userdata (unknown type)" : lua_typename(L, lua_type(L, index));
}

/* The address a userdata stands for: the wrapped object's, a raw address, or the block of a
   userdata from elsewhere (which then equals only itself). */
SWIGINTERN void* kova_address(lua_State* L, int index) {
  return kova_is_wrapped(L, index) ? ((swig_lua_userdata*)lua_touserdata(L, index))->ptr : lua_touserdata(L, index);
}

/* Keeps the wrapped object at `index` alive while the wrapper on top of the stack lives: the
   wrapper's environment table (which SWIG leaves unused) holds it. */
SWIGINTERN void kova_pin(lua_State* L, int index) {
  if (lua_type(L, -1) != LUA_TUSERDATA || !kova_is_wrapped(L, index)) {
    return;
  }
  lua_createtable(L, 1, 0);
  lua_pushvalue(L, index);
  lua_rawseti(L, -2, 1);
  lua_setfenv(L, -2);
}

SWIGINTERN int kova_type(lua_State* L) {
  lua_pushstring(L, kova_typename(L, 1));
  return 1;
}

SWIGINTERN int kova_equals(lua_State* L) {
  if (!lua_isuserdata(L, 1) || !lua_isuserdata(L, 2)) {
    return 0;
  }
  lua_pushboolean(L, kova_address(L, 1) == kova_address(L, 2));
  return 1;
}

SWIGINTERN int kova_disown(lua_State* L) {
  if (!kova_is_wrapped(L, 1)) {
    kova_pushferrstring(L, "Error in __disown (arg 1), expected a wrapped object got '%s'", kova_typename(L, 1));
    return lua_error(L);
  }
  ((swig_lua_userdata*)lua_touserdata(L, 1))->own = 0;
  return 0;
}

/* Seals every class metatable registered so far; opening each module seals its own. */
SWIGINTERN void kova_seal_classes(lua_State* L) {
  SWIG_Lua_get_class_registry(L);
  lua_pushnil(L);
  while (lua_next(L, -2)) {
    if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1) && lua_tostring(L, -2)[0] != '.') {
      lua_pushstring(L, "__metatable");
      lua_pushboolean(L, 0);
      lua_rawset(L, -3);
      lua_pushstring(L, ".fn");
      lua_rawget(L, -2);
      if (lua_istable(L, -1)) {
        lua_pushstring(L, "__disown");
        lua_pushcfunction(L, kova_disown);
        lua_rawset(L, -3);
      }
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
  lua_pop(L, 1);
}

/* Every error text the wrappers make from here on starts at the script's line. */
#define SWIG_Lua_pusherrstring kova_pusherrstring
#define SWIG_Lua_pushferrstring kova_pushferrstring
#undef SWIG_isptrtype
#define SWIG_isptrtype(L, I) kova_isptrtype(L, I)

/* A reference parameter is checked with lua_isuserdata alone, so the conversion itself
   refuses a userdata from elsewhere. */
SWIGINTERN int kova_convertptr(lua_State* L, int index, void** ptr, swig_type_info* type, int flags) {
  if (lua_type(L, index) == LUA_TUSERDATA && !kova_is_wrapped(L, index)) {
    return SWIG_ERROR;
  }
  return SWIG_Lua_ConvertPtr(L, index, ptr, type, flags);
}
#undef SWIG_ConvertPtr
#define SWIG_ConvertPtr(L, I, P, T, F) kova_convertptr(L, I, P, T, F)
#undef SWIG_fail_arg
#define SWIG_fail_arg(func_name, argnum, type)                                                            \
  {                                                                                                       \
    kova_pushferrstring(L, "Error in %s (arg %d), expected '%s' got '%s'", func_name, argnum, type, \
                        kova_typename(L, argnum));                                                    \
    goto fail;                                                                                            \
  }
%}

// What a call returns by pointer or reference without handing it over (a getter's result)
// must not outlive the wrapper's object:
// - an object of a reference-counted class gets a reference of its wrapper's own, dropped when
//   the wrapper is collected (that needs a wrapped destructor, which releases);
// - any other object (a member, a service of a panel, an object of a class without a wrapped
//   destructor, or one whose count is already 0, inside its destructor) is served unowned and
//   its wrapper keeps the wrapper of the call's first argument alive, the object it most
//   likely belongs to: a script holding a frame's document holds the frame.
%{
#include <type_traits>

/* `address` is where the wrapper points: the object itself, or the same object seen as its
   own class when `type` is a derived one. */
template <typename T>
static void kova_push_object(lua_State* L, T* object, swig_type_info* type, int owner, void const* address) {
  typedef typename std::remove_cv<T>::type Plain;
  if constexpr (std::is_base_of<util::RefCount, Plain>::value) {
    swig_lua_class const* wrapped = type ? static_cast<swig_lua_class const*>(type->clientdata) : nullptr;
    if (object != nullptr && !owner && wrapped && wrapped->destructor && object->getRefCount() > 0) {
      util::retain(const_cast<Plain*>(object));
      owner = 1;
    }
  }
  SWIG_NewPointerObj(L, const_cast<void*>(address), type, owner);
  if (!owner) {
    kova_pin(L, 1);
  }
}

template <typename T>
static void kova_push_object(lua_State* L, T* object, swig_type_info* type, int owner) {
  kova_push_object(L, object, type, owner, static_cast<void const*>(object));
}
%}
%typemap(out) SWIGTYPE*, SWIGTYPE&
%{kova_push_object(L, $1, $descriptor, $owner); SWIG_arg++;%}
%typemap(out) SWIGTYPE* const&
%{kova_push_object(L, *$1, $*descriptor, $owner); SWIG_arg++;%}

// A factory's util::Ref or std::unique_ptr result is handed to the script whole, as %newobject
// hands over a raw pointer: the script owns the reference (or the object) and collecting its
// wrapper releases (or deletes) it. Name the result's class with KOVA_NEW_REF or
// KOVA_NEW_UNIQUE before its header is included, and mark each such factory %newobject as
// well: the mark is how tests find every factory to count its references, so a factory left
// unmarked fails to compile here.
%define KOVA_HANDED_OVER(Result, Type, take)
%typemap(out) Result %{
  static_assert($owner, "$symname hands over a new object: mark it %newobject");
  SWIG_NewPointerObj(L, $1.take(), $descriptor(Type*), 1);
  SWIG_arg++;
%}
%enddef
%define KOVA_NEW_REF(Type)
KOVA_HANDED_OVER(util::Ref<Type>, Type, detach)
%enddef
%define KOVA_NEW_UNIQUE(Type)
KOVA_HANDED_OVER(std::unique_ptr<Type>, Type, release)
%enddef

%init %{
  lua_pushcfunction(L, kova_type);
  lua_setglobal(L, "kova_type");
  lua_pushcfunction(L, kova_equals);
  lua_setglobal(L, "kova_equals");
  lua_pushnil(L);
  lua_setglobal(L, "swig_type");
  lua_pushnil(L);
  lua_setglobal(L, "swig_equals");
  kova_seal_classes(L);
%}
