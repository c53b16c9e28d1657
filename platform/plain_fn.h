// A callable for the tables the game registers at start (painters, kinds, placements, state keys):
// a plain function, or a lambda whose captures are a few plain values (a row pointer, a name, an
// id, the engine). It is kept as one call pointer and the captured bytes, so a lambda costs one
// small function and nothing at run time but a copy of those bytes; std::function adds a copy,
// a destroy and two type queries per lambda and copies through them.
//
// A capture that owns something (a string, a vector, a shared_ptr) or is larger than two pointers
// does not compile here: keep std::function for real per-object state (listeners, timers, tween
// completions, the services' callbacks).
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace pf {

template <class Sig>
class PlainFn;

template <class R, class... A>
class PlainFn<R(A...)> {
 public:
  // Room for the captures: two pointers (a row and a table, the engine and a reader).
  static constexpr std::size_t kCaptureBytes = 2 * sizeof(void*);

  PlainFn() = default;
  PlainFn(std::nullptr_t) {}  // NOLINT: as std::function, nullptr is the empty callable
  template <class F>
  requires(!std::is_same_v<F, PlainFn> && !std::is_same_v<F, std::nullptr_t> &&
           std::is_invocable_r_v<R, const F&, A...>)
      PlainFn(F f) {  // NOLINT: converts like std::function (a function named here arrives as its pointer)
    using D = F;
    static_assert(std::is_trivially_copyable_v<D> && std::is_trivially_destructible_v<D>,
                  "PlainFn takes plain functions and lambdas capturing plain values; use std::function");
    static_assert(sizeof(D) <= kCaptureBytes && alignof(D) <= alignof(void*),
                  "PlainFn captures at most two pointers' worth; carry a pointer to the row instead");
    if constexpr (std::is_pointer_v<D>) {
      if (!f) return;  // a null function pointer is the empty callable
    }
    ::new (static_cast<void*>(bytes_)) D(f);
    call_ = &invoke<D>;
  }

  R operator()(A... a) const { return call_(bytes_, std::forward<A>(a)...); }
  explicit operator bool() const { return call_ != nullptr; }
  friend bool operator==(const PlainFn& f, std::nullptr_t) { return f.call_ == nullptr; }

 private:
  template <class D>
  static R invoke(const unsigned char* bytes, A... a) {
    return (*std::launder(reinterpret_cast<const D*>(bytes)))(std::forward<A>(a)...);
  }

  R (*call_)(const unsigned char*, A...) = nullptr;
  alignas(void*) unsigned char bytes_[kCaptureBytes] = {};
};

}  // namespace pf
