// Stricter object arguments for a module, included after ui/script/Kova.swg: an object
// argument must be a wrapped object or nil. A raw address (light userdata) or a userdata from
// elsewhere is refused for pointers and references alike. (A method called on nil, or on an
// expired event, is refused in every module: ui/script/Kova.swg.)
//
// A module that takes a raw address somewhere converts that argument with a typemap of its
// own; SWIG_ConvertPtr no longer accepts one.

%header %{
/* Refuses raw addresses and foreign userdata before SWIG's conversion would take them. */
SWIGINTERN int kova_strict_isptrtype(lua_State* L, int index) {
  return lua_isnil(L, index) || kova_is_wrapped(L, index);
}

SWIGINTERN int kova_strict_convertptr(lua_State* L, int index, void** ptr, swig_type_info* type, int flags) {
  if (lua_isuserdata(L, index) && !kova_is_wrapped(L, index)) {
    return SWIG_ERROR;
  }
  return SWIG_Lua_ConvertPtr(L, index, ptr, type, flags);
}

#undef SWIG_isptrtype
#define SWIG_isptrtype(L, I) kova_strict_isptrtype(L, I)
#undef SWIG_ConvertPtr
#define SWIG_ConvertPtr(L, I, P, T, F) kova_strict_convertptr(L, I, P, T, F)
%}
