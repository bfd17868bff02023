#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrowick::content {

class Yaml;

/// A finished JSON value. Stored forms are only ever written, so it is its text and nothing more.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json(bool value) : text_(value ? "true" : "false") {}
    template <std::integral Whole>
    Json(Whole value) : text_(std::to_string(value)) {}
    Json(double value);
    Json(std::string_view value);
    Json(const char* value) : Json(std::string_view(value)) {}
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const Array& items);

    static Json object(const Members& members);
    /// The same tree, in the same order; unquoted numbers and truth values get their own types.
    static Json from(const Yaml& value);

    const std::string& text() const { return text_; }

private:
    Json() = default;

    std::string text_;
};

} // namespace ferrowick::content
