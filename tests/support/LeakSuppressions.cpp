// Leaks that belong to system libraries, not to us. Linked into every test executable.
//
// fontconfig keeps a few hundred bytes from FcInit that only FcFini would free, and a
// plug-in must not call FcFini under a host that may use fontconfig itself.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
