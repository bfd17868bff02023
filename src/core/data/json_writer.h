#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ferrowick {

/// Builds compact JSON text from front to back. Every call returns the writer, so calls chain.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(bool flag);
    JsonWriter& value(int number);
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(double number); ///< JSON has no infinity and no NaN: they are written as 0.
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }

    template <class T>
    JsonWriter& member(std::string_view name, const T& content) {
        return key(name).value(content);
    }

    /// Writes a list of plain values, or of records that have `convertToJsonObject`, as an array.
    template <class List>
    JsonWriter& array(const List& list) {
        beginArray();
        for (const auto& element : list) {
            if constexpr (requires { element.convertToJsonObject(*this); })
                element.convertToJsonObject(*this);
            else
                value(element);
        }
        return endArray();
    }

    std::string text() const;

private:
    struct Output;
    std::unique_ptr<Output> output_;
};

} // namespace ferrowick
