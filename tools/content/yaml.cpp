/*
 * Turns YAML text into a tree whose values remember their file and line, and reads typed values
 * out of it. parse() loads the text with yaml-cpp, and convert() copies the nodes into Yaml values
 * that no longer depend on the library. The readers build on each other: integer() calls number(),
 * which calls text(), so a value of the wrong kind fails at the lowest check. Faults, including
 * the library's own, leave as a SourceError with a place in the source.
 */
#include "content/yaml.h"

#include "content/sources.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ferrowick::content {

namespace {

Yaml convert(const YAML::Node& node, const Location& parent) {
    // An empty value is marked where the next one begins, which may be lines away.
    const Location where{parent.file, node.IsNull() ? parent.line : node.Mark().line + 1};
    // yaml-cpp tags a quoted scalar without an explicit tag as "!", which is how "remove" in
    // quotes can be told from the bare word.
    if (node.IsScalar())
        return {node.Scalar(), where, node.Tag() == "!"};
    if (node.IsSequence()) {
        Yaml list(Yaml::Type::List, where);
        for (const YAML::Node& item : node)
            list.append(convert(item, where));
        return list;
    }
    if (!node.IsMap())
        return {Yaml::Type::Null, where};
    Yaml map(Yaml::Type::Map, where);
    for (const auto& entry : node) {
        const Yaml key = convert(entry.first, where);
        // yaml-cpp hands over both entries of a repeated key, and set() would silently keep the
        // later one. text() also rejects a key that is empty, a list or a map.
        if (map.find(key.text()))
            key.fail(fmt::format("'{}' is written twice", key.text()));
        map.set(key, convert(entry.second, key.where()));
    }
    return map;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    // from_chars does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" reads as 12 and is refused
    // only because the end was not reached. It also accepts "inf" and "nan", which the last test
    // turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Yaml::Yaml() = default;

Yaml::Yaml(Type type, Location where) : type_(type), where_(std::move(where)) {}

Yaml::Yaml(std::string scalar, Location where, bool quoted)
    : type_(Type::Scalar), where_(std::move(where)), quoted_(quoted), scalar_(std::move(scalar)) {}

Yaml Yaml::parse(const Source& source) {
    try {
        return convert(YAML::Load(source.text), {source.path, 1});
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0, and places here count from 1.
        throw SourceError({source.path, error.mark.line + 1}, "this is not YAML: " + error.msg);
    }
}

const std::string& Yaml::text() const {
    if (!isScalar())
        fail("expected a single value", isNull() ? "a value that begins with # needs quotes" : "");
    return scalar_;
}

double Yaml::number() const {
    const std::optional<double> value = parseNumber(text());
    if (!value)
        fail(fmt::format("expected a number, not '{}'", scalar_));
    return *value;
}

int Yaml::integer() const {
    const double value = number();
    // The range is tested on the double because casting one that does not fit an int is undefined.
    // "3.0" and "1e3" pass, "2.5" does not.
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max())
        fail(fmt::format("expected a whole number, not '{}'", scalar_));
    return static_cast<int>(value);
}

bool Yaml::flag() const {
    if (text() != "true" && scalar_ != "false")
        fail(fmt::format("expected true or false, not '{}'", scalar_));
    return scalar_ == "true";
}

std::vector<double> Yaml::numbers(std::size_t count) const {
    if (!isList() || items_.size() != count)
        fail(fmt::format("expected a list of {} numbers", count));
    std::vector<double> values;
    for (const Yaml& item : items_)
        values.push_back(item.number());
    return values;
}

std::size_t Yaml::choice(const std::vector<std::string>& choices, std::string_view what) const {
    const auto found = std::ranges::find(choices, text());
    if (found == choices.end())
        fail(fmt::format("unknown {} '{}'", what, scalar_), suggest(scalar_, choices));
    return static_cast<std::size_t>(found - choices.begin());
}

const std::vector<Yaml>& Yaml::items() const {
    if (!isList() && !isNull())
        fail("expected a list");
    return items_;
}

// Null gives an empty list, not a list of one null.
std::vector<Yaml> Yaml::oneOrMany() const { return isList() || isNull() ? items_ : std::vector{*this}; }

const std::vector<Yaml::Entry>& Yaml::entries() const {
    if (!isMap() && !isNull())
        fail("expected keys with values");
    return entries_;
}

const Yaml* Yaml::find(std::string_view key) const {
    // A linear search, as the entries keep the order of the file. On a scalar or a list, entries()
    // throws, so null means only that the key is absent.
    for (const Entry& entry : entries())
        if (entry.key.scalar_ == key)
            return &entry.value;
    return nullptr;
}

const Yaml& Yaml::at(std::string_view key) const {
    const Yaml* value = find(key);
    if (!value)
        fail(fmt::format("'{}' is missing", key));
    return *value;
}

const Yaml& Yaml::operator[](std::string_view key) const {
    // Static because a reference to it is returned. It has no place of its own, so a fault raised
    // on it cannot point at the map.
    static const Yaml kNull;
    const Yaml* value = find(key);
    return value ? *value : kNull;
}

// The fallback is for an absent key only: a key written with an empty value fails in text(). The
// three overloads below work alike.
std::string Yaml::text(std::string_view key, std::string_view fallback) const {
    const Yaml* value = find(key);
    return value ? value->text() : std::string(fallback);
}

double Yaml::number(std::string_view key, double fallback) const {
    const Yaml* value = find(key);
    return value ? value->number() : fallback;
}

int Yaml::integer(std::string_view key, int fallback) const {
    const Yaml* value = find(key);
    return value ? value->integer() : fallback;
}

bool Yaml::flag(std::string_view key, bool fallback) const {
    const Yaml* value = find(key);
    return value ? value->flag() : fallback;
}

void Yaml::allowKeys(const std::vector<std::string>& keys) const {
    for (const Entry& entry : entries())
        entry.key.choice(keys, "key");
}

void Yaml::append(Yaml item) {
    type_ = Type::List;
    items_.push_back(std::move(item));
}

void Yaml::set(const Yaml& key, Yaml value) {
    // Makes a null value a map, so one can be built up from nothing.
    type_ = Type::Map;
    for (Entry& entry : entries_) {
        if (entry.key.scalar_ == key.text()) {
            // The key is replaced along with the value, so that later faults point at the newer
            // place.
            entry = {key, std::move(value)};
            return;
        }
    }
    entries_.push_back({key, std::move(value)});
}

void Yaml::erase(std::string_view key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key.scalar_ == key; });
}

void Yaml::fail(const std::string& message, std::string hint) const {
    throw SourceError(where_, message, std::move(hint));
}

} // namespace ferrowick::content
