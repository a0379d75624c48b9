#include "tests/support/RealtimeGuard.h"

#include <atomic>
#include <cstddef>
#include <pthread.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZUVA_SANITIZER_HOOKS 1
// GCC ships the sanitizer runtime without its interface headers.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

thread_local int g_realtimeDepth = 0;
std::atomic<std::int64_t> g_allocations{0};
std::atomic<std::int64_t> g_locks{0};

inline void noteAllocation() {
  if (g_realtimeDepth > 0) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

namespace test {

RealtimeScope::RealtimeScope() { ++g_realtimeDepth; }
RealtimeScope::~RealtimeScope() { --g_realtimeDepth; }

RealtimeViolations realtimeViolations() {
  return {g_allocations.load(), g_locks.load()};
}

void resetRealtimeViolations() {
  g_allocations = 0;
  g_locks = 0;
}

bool canCountLocks() {
#if defined(__SANITIZE_THREAD__)
  return false;
#else
  return true;
#endif
}

}  // namespace test

#if ZUVA_SANITIZER_HOOKS

namespace {
void mallocHook(const volatile void*, std::size_t) { noteAllocation(); }
void freeHook(const volatile void*) {}
[[maybe_unused]] const int g_hooksInstalled = __sanitizer_install_malloc_and_free_hooks(mallocHook, freeHook);
}  // namespace

#else

// glibc keeps its allocator reachable under these names, so the process-wide
// allocator can be wrapped without dlsym (which itself may allocate).
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t size) {
  noteAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  noteAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  noteAllocation();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  noteAllocation();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  noteAllocation();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  noteAllocation();
  *out = __libc_memalign(alignment, size);
  return *out ? 0 : 12;
}
}

#endif

#if !defined(__SANITIZE_THREAD__)
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer wraps the lock itself; chain to its wrapper.
extern "C" int __interceptor_pthread_mutex_lock(pthread_mutex_t*);
#define ZUVA_NEXT_MUTEX_LOCK __interceptor_pthread_mutex_lock
#else
// glibc still exports its lock under an old versioned name; binding to it directly
// avoids dlsym, which takes locks of its own.
extern "C" int zuvaRealMutexLock(pthread_mutex_t*);
__asm__(".symver zuvaRealMutexLock,__pthread_mutex_lock@GLIBC_2.2.5");
#define ZUVA_NEXT_MUTEX_LOCK zuvaRealMutexLock
#endif

extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) {
  if (g_realtimeDepth > 0) g_locks.fetch_add(1, std::memory_order_relaxed);
  return ZUVA_NEXT_MUTEX_LOCK(mutex);
}
#endif
