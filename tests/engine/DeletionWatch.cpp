/*
 * Keeps a fixed table of watched addresses, one slot for each live DeletionWatch. The replaced
 * operator delete marks a slot when it frees that slot's address. Under AddressSanitizer the table
 * only holds addresses, and Deleted reads their poisoning instead.
 */
#include "tests/engine/DeletionWatch.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

const int SLOTS = 32;

// A plain table: operator delete must not allocate.
struct Watched {
    void const* address;
    bool deleted;
};
Watched watched[SLOTS];

}  // namespace

DeletionWatch::DeletionWatch(void const* address) : slot_(0)
{
    // Takes the first free slot. When all 32 slots are taken, the last one is reused and
    // overwrites that watch.
    while (slot_ < SLOTS - 1 && watched[slot_].address != nullptr) {
        ++slot_;
    }
    watched[slot_] = {address, false};
}

DeletionWatch::~DeletionWatch()
{
    watched[slot_] = {nullptr, false};
}

#if defined(__SANITIZE_ADDRESS__)

// Freed memory stays poisoned while it waits in the sanitizer's quarantine.
bool DeletionWatch::Deleted() const
{
    return __asan_address_is_poisoned(watched[slot_].address) != 0;
}

#else

bool DeletionWatch::Deleted() const
{
    return watched[slot_].deleted;
}

namespace {

void Report(void const* address)
{
    for (Watched& entry : watched) {
        // A null delete must match nothing, because free slots also hold null.
        if (address != nullptr && entry.address == address) {
            entry.deleted = true;
        }
    }
}

}  // namespace

void* operator new(std::size_t size)
{
    // malloc(0) may return null, so a zero-size request asks for one byte and keeps new's non-null
    // result.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept
{
    Report(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    Report(memory);
    std::free(memory);
}

#endif
