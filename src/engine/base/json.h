#pragma once

#include <rapidjson/fwd.h>
#include <initializer_list>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A checked view of one value of a `JsonDocument`, valid while the document lives.
///
/// No question can fail: a member or element that isn't there is a missing value, whose own members are missing too,
/// and reading a value of the wrong type gives nothing (`to...`) or the fallback (`as...`).
class JsonValue {
public:
    /// Walks the elements of an array.
    class Iterator {
    public:
        Iterator(const rapidjson::Value* array, std::size_t index) : array_(array), index_(index) {}
        JsonValue operator*() const { return JsonValue(array_).at(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const rapidjson::Value* array_;
        std::size_t index_;
    };

    JsonValue() = default;
    explicit JsonValue(const rapidjson::Value* value) : value_(value) {}

    bool exists() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    JsonValue operator[](std::string_view member) const;

    /// The members of an object, in file order.
    std::vector<std::pair<std::string_view, JsonValue>> members() const;

    /// The length of an array; anything else has no elements.
    std::size_t size() const;
    JsonValue at(std::size_t index) const;
    Iterator begin() const { return {value_, 0}; }
    Iterator end() const { return {value_, size()}; }

    std::optional<bool> toBool() const;
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const; ///< Whole numbers count too.
    std::optional<float> toFloat() const;
    std::optional<std::string_view> toString() const;

    /// The elements of an array of numbers; nothing for anything else.
    std::optional<std::vector<float>> toFloats() const;

    bool asBool(bool fallback = false) const { return toBool().value_or(fallback); }
    int asInt(int fallback = 0) const { return toInt().value_or(fallback); }
    std::int64_t asInt64(std::int64_t fallback = 0) const { return toInt64().value_or(fallback); }
    double asDouble(double fallback = 0) const { return toDouble().value_or(fallback); }
    float asFloat(float fallback = 0) const { return toFloat().value_or(fallback); }
    std::string asString(std::string_view fallback = {}) const { return std::string(toString().value_or(fallback)); }

private:
    const rapidjson::Value* value_ = nullptr;
};

/// Whether a text that cannot be read is written to the log.
enum class Complaint { Logged, Silent };

/// A parsed JSON text. Copies share the parsed tree.
class JsonDocument {
public:
    JsonDocument() = default;

    /// An empty or malformed text is logged under the name of its source, unless `complaint` says otherwise, and gives
    /// a document whose root is missing.
    static JsonDocument parse(std::string_view text, std::string_view source, Complaint complaint = Complaint::Logged);

    JsonValue root() const;
    JsonValue operator[](std::string_view member) const { return root()[member]; }

private:
    std::shared_ptr<const rapidjson::Document> document_;
};

/// Reads an asset that is a JSON object with the required members. Any other file gives one log line and a document
/// whose root is missing.
JsonDocument loadJsonObject(std::string_view file, std::initializer_list<std::string_view> required = {});

} // namespace engine
