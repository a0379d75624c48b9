// What LeakSanitizer's check at exit must know of the system libraries. Linked into every test
// and fuzz executable.

#include <dlfcn.h>
#include <limits.h>

#include <cstdlib>
#include <string>

// fontconfig keeps a few hundred bytes from FcInit that only FcFini would free, and a
// plug-in must not call FcFini under a host that may use fontconfig itself.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

#if defined(__SANITIZE_ADDRESS__)
#define ZUVA_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUVA_LEAK_CHECK 1
#endif
#endif

#ifdef ZUVA_LEAK_CHECK
namespace {

// Mesa loads its GL driver with the first context and unloads it when the last X connection
// that drew closes, at exit at the latest, before the leak check. What the driver allocates
// once and holds in its own globals (on some processors, their cache topology) would then look
// leaked, from frames no module names any more. Held for the whole process, the driver keeps
// those blocks reachable, while leaks of our own still show. Its file is one under many names
// (hard links), so holding one holds it under every name.
__attribute__((constructor)) void holdGlDriver() {
  void* glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
  if (glx == nullptr) {
    return;
  }
  std::string folder;
  if (char const* paths = std::getenv("LIBGL_DRIVERS_PATH"); paths != nullptr && *paths != '\0') {
    folder = std::string(paths).substr(0, std::string(paths).find(':'));
  } else {
    char origin[PATH_MAX] = {};
    if (dlinfo(glx, RTLD_DI_ORIGIN, origin) != 0) {
      return;
    }
    folder = std::string(origin) + "/dri";
  }
  dlopen((folder + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
}

}  // namespace
#endif
