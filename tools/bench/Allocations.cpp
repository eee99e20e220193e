// Replaces the global allocator with one that counts.

#include "Bench.h"

#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no synchronisation, and work on other threads does not disturb a
// measurement.
thread_local long count = 0;

} // namespace

long zelvit::bench::allocationCount()
{
    return count;
}

#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size)
{
    ++count;
    // malloc may return null for 0 bytes, which would look like a failure.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

#endif
