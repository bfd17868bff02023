#pragma once

#include <string_view>

namespace ferrowick {

/// Appends a class to a factory. A row whose class the table does not include only reserves its name and place.
template <class T, class Factory>
void addTableRow(Factory& factory, std::string_view name) {
    if constexpr (requires { sizeof(T); })
        factory.template add<T>(name);
    else
        factory.reserve(name);
}

} // namespace ferrowick

#define TABLE_ROW(factory, Class) addTableRow<class Class>(factory, #Class)
