#pragma once

#include <type_traits>
#include <utility>

namespace ferrowick {

/// What a getter returns: plain values by copy, texts, lists and shared pointers by reference.
template <class T>
using PropertyResult = std::conditional_t<std::is_trivially_copyable_v<T>, T, const T&>;

} // namespace ferrowick

/// Declares the member `Name_` and `getName()`, for a field whose setter is written by hand or that has none.
/// The arguments after the name are the start value; without any it is 0, false or empty.
/// Use it in a public section: what follows it is public.
#define READONLY_PROPERTY(Type, Name, ...)                                  \
protected:                                                                  \
    Type Name##_{__VA_ARGS__};                                              \
                                                                            \
public:                                                                     \
    ::ferrowick::PropertyResult<Type> get##Name() const { return Name##_; } \
    static_assert(true)

/// Declares the member `Name_`, `getName()` and `setName()`.
#define PROPERTY(Type, Name, ...)                                    \
    void set##Name(Type newValue) { Name##_ = std::move(newValue); } \
    READONLY_PROPERTY(Type, Name, __VA_ARGS__)
