// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/base/BlockPool.h"

namespace engine {

template <class Signature>
class Callback;

namespace detail {
template <class T>
inline constexpr bool kIsStdFunction = false;
template <class S>
inline constexpr bool kIsStdFunction<std::function<S>> = true;
}  // namespace detail

// A call-back that holds small captures in itself and larger ones in a pooled block, so that
// handing one to an action or a timer does not reach the heap. It moves but does not copy.
template <class R, class... Args>
class Callback<R(Args...)> {
  public:
    // Room for six pointers, or three shared pointers, in place.
    static constexpr std::size_t kInPlace = 6 * sizeof(void*);

    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Callback> &&
                                       std::is_invocable_r_v<R, D&, Args...>>>
    Callback(F&& f) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      detail::kIsStdFunction<D>) {
            if (!f) {
                return;  // a null function or an empty std::function: no call-back
            }
        }
        if constexpr (fitsInPlace<D>()) {
            ::new (static_cast<void*>(mStorage)) D(std::forward<F>(f));
            mOps = &kInPlaceOps<D>;
        } else {
            static_assert(alignof(D) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                          "blocks have the heap's alignment");
            void* block = blocks::allocate(sizeof(D));
            try {
                ::new (block) D(std::forward<F>(f));
            } catch (...) {
                blocks::release(block, sizeof(D));
                throw;
            }
            ::new (static_cast<void*>(mStorage)) void*(block);
            mOps = &kPooledOps<D>;
        }
    }

    Callback(Callback&& other) noexcept { take(other); }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            reset();
            take(other);
        }
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { reset(); }

    explicit operator bool() const noexcept { return mOps != nullptr; }

    R operator()(Args... args) const {
        if (!mOps) {
            throw std::bad_function_call();
        }
        return mOps->call(const_cast<unsigned char*>(mStorage), std::forward<Args>(args)...);
    }

    void reset() noexcept {
        if (mOps) {
            const Ops* ops = mOps;
            mOps = nullptr;
            ops->destroy(mStorage);
        }
    }

  private:
    struct Ops {
        R (*call)(void* storage, Args&&... args);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    template <class D>
    static constexpr bool fitsInPlace() {
        constexpr bool fits = sizeof(D) <= kInPlace;
        constexpr bool aligned = alignof(D) <= alignof(std::max_align_t);
        return fits && aligned && std::is_nothrow_move_constructible_v<D>;
    }

    template <class D>
    static D& inPlace(void* storage) {
        return *std::launder(static_cast<D*>(storage));
    }
    template <class D>
    static D& pooled(void* storage) {
        return *static_cast<D*>(*std::launder(static_cast<void**>(storage)));
    }

    template <class D>
    static constexpr Ops kInPlaceOps{
        [](void* s, Args&&... args) -> R {
            return std::invoke(inPlace<D>(s), std::forward<Args>(args)...);
        },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(inPlace<D>(from)));
            inPlace<D>(from).~D();
        },
        [](void* s) noexcept { inPlace<D>(s).~D(); },
    };

    template <class D>
    static constexpr Ops kPooledOps{
        [](void* s, Args&&... args) -> R {
            return std::invoke(pooled<D>(s), std::forward<Args>(args)...);
        },
        [](void* from, void* to) noexcept {
            ::new (to) void*(*std::launder(static_cast<void**>(from)));
        },
        [](void* s) noexcept {
            D* object = &pooled<D>(s);
            object->~D();
            blocks::release(object, sizeof(D));
        },
    };

    void take(Callback& other) noexcept {
        if (other.mOps) {
            other.mOps->move(other.mStorage, mStorage);
            mOps = other.mOps;
            other.mOps = nullptr;
        }
    }

    alignas(std::max_align_t) unsigned char mStorage[kInPlace];
    const Ops* mOps = nullptr;
};

}  // namespace engine
