// SPDX-License-Identifier: MIT
#include "engine/base/BlockPool.h"

#include <array>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVENOR_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TAVENOR_ASAN 1
#endif
#if defined(TAVENOR_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace engine::blocks {
namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kSizes = kLargest / kStep;

void poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(TAVENOR_ASAN)
    ASAN_POISON_MEMORY_REGION(p, bytes);
#endif
}

void unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(TAVENOR_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(p, bytes);
#endif
}

// The lists live apart from the blocks, so that a kept block can be poisoned whole.
struct Lists {
    std::array<std::vector<void*>, kSizes> free;

    ~Lists();
    void trim() noexcept {
        for (std::size_t i = 0; i < kSizes; ++i) {
            for (void* p : free[i]) {
                unpoison(p, (i + 1) * kStep);
                ::operator delete(p);
            }
            free[i].clear();
        }
    }
};

// Plain flag, still readable while the thread's other objects are destroyed: a block released
// after the lists are gone goes straight back to the heap.
thread_local bool tListsGone = false;
thread_local Lists tLists;

Lists::~Lists() {
    trim();
    tListsGone = true;
}

// 1..16 bytes -> 0, 17..32 -> 1, ...
std::size_t sizeIndex(std::size_t bytes) {
    return (bytes + kStep - 1) / kStep - 1;
}

}  // namespace

void* allocate(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest || tListsGone) {
        return ::operator new(bytes);
    }
    std::size_t i = sizeIndex(bytes);
    auto& list = tLists.free[i];
    if (list.empty()) {
        return ::operator new((i + 1) * kStep);
    }
    void* p = list.back();
    list.pop_back();
    unpoison(p, (i + 1) * kStep);
    return p;
}

void release(void* p, std::size_t bytes) noexcept {
    if (!p) {
        return;
    }
    if (bytes == 0 || bytes > kLargest || tListsGone) {
        ::operator delete(p);
        return;
    }
    std::size_t i = sizeIndex(bytes);
    auto& list = tLists.free[i];
    if (list.size() >= kKeptPerSize) {
        ::operator delete(p);
        return;
    }
    if (list.capacity() == 0) {
        try {
            list.reserve(kKeptPerSize);  // once, so that keeping a block never allocates again
        } catch (const std::bad_alloc&) {
            ::operator delete(p);
            return;
        }
    }
    list.push_back(p);
    poison(p, (i + 1) * kStep);
}

std::size_t kept(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest || tListsGone) {
        return 0;
    }
    return tLists.free[sizeIndex(bytes)].size();
}

void trim() noexcept {
    if (!tListsGone) {
        tLists.trim();
    }
}

}  // namespace engine::blocks
