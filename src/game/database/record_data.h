#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ferrowick {

/// One column of a result row. NULL is empty text, and a whole REAL is its digits and ".0", however large it is.
struct Field {
    std::string name;
    std::string value;
};

/// One result row: its columns in the order of the statement. Names match exactly, and the first match wins.
class RecordData {
public:
    RecordData() = default;
    explicit RecordData(std::vector<Field> fields) : fields_(std::move(fields)) {}

    const std::vector<Field>& getFields() const { return fields_; }
    bool isHasMember(std::string_view name) const;

    /// The column's text; empty when the row lacks the column.
    const std::string& getValueMember(std::string_view name) const;

    /// The column as a text, number, flag or enumeration; 0 when it doesn't begin with a number.
    template <class Type>
    Type get(std::string_view name) const {
        if constexpr (std::is_same_v<Type, std::string>)
            return getValueMember(name);
        else if constexpr (std::is_floating_point_v<Type>)
            return getReal(name);
        else
            return static_cast<Type>(getInteger(name));
    }

private:
    float getReal(std::string_view name) const;
    std::int64_t getInteger(std::string_view name) const;

    std::vector<Field> fields_;
};

using Rows = std::vector<RecordData>;

/// A value bound to a placeholder of a statement. Flags and enumerations travel as integers.
struct SqlValue {
    template <class Type>
    requires std::is_integral_v<Type> || std::is_enum_v<Type> SqlValue(Type integer)
        : value(static_cast<std::int64_t>(integer)) {}
    SqlValue(double real) : value(real) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(const char* text) : value(std::string(text)) {}

    std::variant<std::int64_t, double, std::string> value;
};

using SqlValues = std::vector<SqlValue>;

} // namespace ferrowick
