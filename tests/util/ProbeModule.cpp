// A shared object that the module-location test installs in a bundle layout and loads.
extern "C" __attribute__((visibility("default"))) int zuva_probe_symbol() {
  return 1;
}
