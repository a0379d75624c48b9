// The raw data block of plg::Controller::getPropertyValue and setPropertyValue, the one place a
// script may hand program code an address. A script passes either
//   - a raw address (light userdata, which only C code makes): taken as it is, with the byte
//     count the script gives, since the C code that made it knows the block; or
//   - a wrapped object of a class registered as a data block (plg::Version, and the classes
//     other modules register with PLG_DATA_BLOCK, such as tamso::LoudnessHistory): the byte
//     count is cut to the object's size, so the plug-in never writes past it.
// Anything else (nil, numbers, strings, tables, other objects, foreign userdata) raises
// "Error in <operation>, expected a void* at argument number <n>".
//
// Registrations live in the interpreter's registry, shared by all modules of a state, keyed by
// script type name.

%header %{
#define PLG_DATA_BLOCKS "plg.dataBlocks"

/* Records that objects wrapped as `type` are blocks of `size` bytes. */
SWIGINTERN void plg_register_data_block(lua_State* L, swig_type_info* type, unsigned size) {
  lua_getfield(L, LUA_REGISTRYINDEX, PLG_DATA_BLOCKS);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, PLG_DATA_BLOCKS);
  }
  lua_pushnumber(L, size);
  lua_setfield(L, -2, type->name);
  lua_pop(L, 1);
}
%}

// Registers Type, a class the including module wraps, as a data block. Mangled is SWIG's name
// of the type (plg__Version for plg::Version).
%define PLG_DATA_BLOCK(Type, Mangled)
%init %{
  plg_register_data_block(L, SWIGTYPE_p_##Mangled, sizeof(Type));
%}
%enddef
