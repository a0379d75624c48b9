// A program for LeakCheckTest: draws through a GL context of the toolkit's and returns from
// main, so that the GL driver is loaded and the toolkit's exit handlers close its connections
// before LeakSanitizer's check at exit. With "leak" it also loses a block of its own.
// Last, it prints whether Mesa's driver was still loaded once the toolkit's handlers had run.

#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "ui/graphics/Context.h"
#include "util/Ref.h"

namespace {

int findDriver(dl_phdr_info* info, size_t, void* found) {
  if (std::strstr(info->dlpi_name, "_dri.so") != nullptr) {
    *static_cast<bool*>(found) = true;
  }
  return 0;
}

// Registered before the toolkit registers its own: runs after them.
void reportDriver() {
  bool found = false;
  dl_iterate_phdr(&findDriver, &found);
  std::printf("GL driver %s\n", found ? "held" : "unloaded");
  std::fflush(stdout);
}

void* volatile lost = nullptr;

__attribute__((noinline)) void plantLeak() {
  lost = std::malloc(4242);
  lost = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::atexit(&reportDriver);
  {
    util::Ref<ui::Context> const context = ui::Context::createOffscreen(ui::Context::PANEL_ATTRIBUTES, 8, 8);
    if (context == nullptr) {
      std::fprintf(stderr, "no GL context\n");
      return 2;
    }
    std::lock_guard lock(*context);
    context->makeCurrent();
    ui::Context::clearCurrent();
  }
  if (argc > 1 && std::strcmp(argv[1], "leak") == 0) {
    plantLeak();
  }
  return 0;
}
