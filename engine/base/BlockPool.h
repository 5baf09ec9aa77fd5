// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Keeps the memory of small objects that the game makes and drops all the time (actions,
// scheduler entries, nodes, their child lists) for the next object of the same size, instead
// of asking the heap each time. Each thread has its own lists. A block is only ever handed out
// again after its last owner gave it back, and the object built in it is constructed afresh;
// under AddressSanitizer a kept block is poisoned, so a stale pointer into it is still caught.
namespace blocks {

// Sizes above this go straight to the heap.
inline constexpr std::size_t kLargest = 1024;
// Blocks kept per size; more than that go back to the heap.
inline constexpr std::size_t kKeptPerSize = 256;

void* allocate(std::size_t bytes);
void release(void* p, std::size_t bytes) noexcept;
// How many blocks of this size wait for reuse on this thread.
std::size_t kept(std::size_t bytes);
// Gives every kept block of this thread back to the heap.
void trim() noexcept;

}  // namespace blocks

// A standard allocator over the block lists, for containers and std::allocate_shared.
template <class T>
struct BlockAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "blocks have the heap's alignment");

    BlockAllocator() noexcept = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    // As an array of one, so that a list of pointers (a hash table's buckets) reads plainly.
    static constexpr std::size_t kItemBytes = sizeof(T[1]);

    T* allocate(std::size_t n) { return static_cast<T*>(blocks::allocate(n * kItemBytes)); }
    void deallocate(T* p, std::size_t n) noexcept { blocks::release(p, n * kItemBytes); }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
