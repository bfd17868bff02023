#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A loosely typed value, as property lists hold them. Reading never fails: flags, numbers and texts convert to each
/// other, and everything else reads as 0, false or empty.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap>;

    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(int number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(ValueList list) : data_(std::move(list)) {}
    Value(ValueMap map) : data_(std::move(map)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    const Variant& variant() const { return data_; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// A map's member; a null value when there is none.
    const Value& operator[](std::string_view key) const;

private:
    Variant data_;
};

/// The root value of an XML property list; null when the text is not one.
Value parsePropertyList(std::string_view xml);
std::string writePropertyList(const Value& root);

} // namespace engine
