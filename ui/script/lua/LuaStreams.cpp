// The C streams as the linked-in Lua library reads them (see CMakeLists.txt): its objects
// refer to these in place of stdin, stdout and stderr. They take the C library's streams when
// the module loads, before any script can run.

#include <cstdio>

extern "C" {

__attribute__((visibility("hidden"))) std::FILE* zuva_lua_stdin = stdin;
__attribute__((visibility("hidden"))) std::FILE* zuva_lua_stdout = stdout;
__attribute__((visibility("hidden"))) std::FILE* zuva_lua_stderr = stderr;

}
