/*
 * Parses JSON with RapidJSON and answers questions about the tree through views. A view is a bare
 * pointer into the tree that the document shares ownership of; each question checks for null and
 * for the type first, so a missing value passes through a chain of lookups unharmed. A failed
 * parse leaves the document without a tree, which makes its root such a missing value.
 */
#include "engine/base/json.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace engine {
namespace {

std::string_view textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

} // namespace

bool JsonValue::isObject() const { return value_ && value_->IsObject(); }

bool JsonValue::isArray() const { return value_ && value_->IsArray(); }

// Searches the members one by one, so the cost grows with the object; of duplicate names the first
// wins.
JsonValue JsonValue::operator[](std::string_view member) const {
    if (isObject()) {
        for (const auto& candidate : value_->GetObject()) {
            if (textOf(candidate.name) == member)
                return JsonValue(&candidate.value);
        }
    }
    return {};
}

// The names are views into the tree too, so they last no longer than the document. Duplicates are
// all listed.
std::vector<std::pair<std::string_view, JsonValue>> JsonValue::members() const {
    std::vector<std::pair<std::string_view, JsonValue>> all;
    if (isObject()) {
        for (const auto& member : value_->GetObject())
            all.emplace_back(textOf(member.name), JsonValue(&member.value));
    }
    return all;
}

std::size_t JsonValue::size() const { return isArray() ? value_->Size() : 0; }

JsonValue JsonValue::at(std::size_t index) const {
    // The size is 0 for anything but an array, so this check also guards the dereference.
    return index < size() ? JsonValue(&(*value_)[static_cast<rapidjson::SizeType>(index)]) : JsonValue();
}

std::optional<bool> JsonValue::toBool() const {
    return value_ && value_->IsBool() ? std::optional(value_->GetBool()) : std::nullopt;
}

// Only a whole number within the range of int counts: 3.0 and 3000000000 both give nothing.
std::optional<int> JsonValue::toInt() const {
    return value_ && value_->IsInt() ? std::optional(value_->GetInt()) : std::nullopt;
}

std::optional<std::int64_t> JsonValue::toInt64() const {
    return value_ && value_->IsInt64() ? std::optional(value_->GetInt64()) : std::nullopt;
}

std::optional<double> JsonValue::toDouble() const {
    return value_ && value_->IsNumber() ? std::optional(value_->GetDouble()) : std::nullopt;
}

std::optional<float> JsonValue::toFloat() const {
    const auto number = toDouble();
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<std::string_view> JsonValue::toString() const {
    return value_ && value_->IsString() ? std::optional(textOf(*value_)) : std::nullopt;
}

std::optional<std::vector<float>> JsonValue::toFloats() const {
    std::vector<float> numbers;
    for (const JsonValue element : *this) {
        const auto number = element.toFloat();
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    // A value that isn't an array skips the loop, so it is told apart from an empty array only
    // here: [] gives an empty vector, 5 gives nothing, as does [1, "a"] above.
    return isArray() ? std::optional(std::move(numbers)) : std::nullopt;
}

JsonDocument JsonDocument::parse(std::string_view text, std::string_view source, Complaint complaint) {
    // The iterative parser keeps deeply nested input off the call stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;
    auto parsed = std::make_shared<rapidjson::Document>();
    // The copy supplies the closing zero that a string view may lack. It may die after this
    // statement, since this kind of parse copies the strings it keeps into the document.
    parsed->Parse<kFlags>(std::string(text).c_str());

    JsonDocument result;
    const bool isLogged = complaint == Complaint::Logged;
    // Checked before the parse error, which empty text causes as well. A missing asset also
    // arrives here as empty text.
    if (text.empty()) {
        if (isLogged)
            warn("{}: missing or empty", source);
    } else if (parsed->HasParseError()) {
        if (isLogged)
            warn("{}: {} (offset {})", source, rapidjson::GetParseError_En(parsed->GetParseError()),
                 parsed->GetErrorOffset());
    } else {
        result.document_ = std::move(parsed);
    }
    return result;
}

JsonValue JsonDocument::root() const { return JsonValue(document_.get()); }

JsonDocument loadJsonObject(std::string_view file, std::initializer_list<std::string_view> required) {
    JsonDocument document = JsonDocument::parse(files::readAsset(file), file);
    const JsonValue root = document.root();
    // A required member whose value is null counts as present, since only its place in the tree is
    // tested.
    if (root.isObject() && std::ranges::all_of(required, [root](auto member) { return root[member].exists(); }))
        return document;
    // A missing root was already logged by the parse, so this speaks only of well-formed text.
    if (root.exists())
        warn("{}: not the kind of file that was expected", file);
    return {};
}

} // namespace engine
