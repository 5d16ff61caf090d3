#pragma once

#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for a parameter that is called before the function returns and never kept.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
        requires std::is_invocable_r_v<R, const F&, Args...>
    FunctionRef(const F& function)
        : _function(&function), _call([](const void* borrowed, Args... args) -> R {
              return static_cast<R>((*static_cast<const F*>(borrowed))(std::forward<Args>(args)...));
          }) {}

    R operator()(Args... args) const { return _call(_function, std::forward<Args>(args)...); }

private:
    const void* _function;
    R (*_call)(const void*, Args...);
};

}  // namespace engine
