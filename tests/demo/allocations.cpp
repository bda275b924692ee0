// Every form is replaced, since the sanitizer's own do not pass through the plain one.
#include "demo/allocations.h"

#include <cstdlib>
#include <new>

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    tavok::allocations++;
    return std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new[](size_t size) { return operator new(size); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t /*size*/) noexcept { std::free(memory); }
