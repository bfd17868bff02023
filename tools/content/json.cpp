/*
 * Builds JSON text directly: each public constructor or factory leaves a complete value in text_,
 * and containers join the finished texts of their parts. from walks a Yaml tree depth first, so
 * children are converted before the list or object that holds them.
 */
#include "content/json.h"

#include "content/yaml.h"
#include "core/data/json_writer.h"

#include <fmt/format.h>

namespace ferrowick::content {

Json::Json(double value) : text_(fmt::to_string(value)) {}

Json::Json(std::string_view value) : text_(JsonWriter().value(value).text()) {}

Json::Json(const Array& items) : text_("[") {
    // Once an item is in, the text is longer than the bracket, so a comma goes first; no items
    // give [].
    for (const Json& item : items)
        text_.append(text_.size() > 1 ? "," : "").append(item.text_);
    text_ += ']';
}

Json Json::object(const Members& members) {
    Json json;
    json.text_ = "{";
    for (const auto& [key, value] : members)
        json.text_.append(json.text_.size() > 1 ? "," : "").append(Json(key).text_).append(":").append(value.text_);
    json.text_ += '}';
    return json;
}

Json Json::from(const Yaml& value) {
    if (value.isList()) {
        Array items;
        for (const Yaml& item : value.items())
            items.push_back(from(item));
        return items;
    }
    if (!value.isScalar()) {
        Members members;
        for (const auto& [key, member] : value.entries())
            members.emplace_back(key.text(), from(member));
        return object(members);
    }
    // Quotes are tested before parseNumber: a quoted "12" stays text, while a bare 12 becomes a
    // number.
    if (value.isQuoted())
        return value.text();
    if (const std::optional<double> number = parseNumber(value.text()))
        return *number;
    return value.text() == "true" || value.text() == "false" ? Json(value.flag()) : Json(value.text());
}

} // namespace ferrowick::content
