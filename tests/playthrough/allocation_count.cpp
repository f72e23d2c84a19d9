#include "playthrough/allocation_count.h"

#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// NOLINTBEGIN: the names are those of the C library and the sanitizer.
#ifdef __SANITIZE_ADDRESS__

// The sanitizer owns the heap, and calls this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

// An executable's own definitions take the place of glibc's, in every library too.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
  ++allocations;
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  ++allocations;
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
  ++allocations;
  return __libc_realloc(block, size);
}
}

#endif
// NOLINTEND

std::size_t hedgelight::AllocationCount() { return allocations; }
