/*
 * Counts the program's calls of operator new by replacing it globally, so that a benchmark can
 * subtract two readings around the work it measures.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> count;

}  // namespace

std::size_t edgewise::AllocationCount() {
  return count;
}

void* operator new(std::size_t size) {
  ++count;
  // malloc(0) may return null, which the next line would mistake for exhausted memory.
  void* memory = std::malloc(size ? size : 1);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
