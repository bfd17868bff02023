#pragma once

#include "content/diagnostics.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrowick::content {

struct Source;

/// A YAML value that knows where it was written. It is a plain tree: copies are independent, maps keep the order of
/// the file, and any thread may read it. Asking for what is not there throws a SourceError that points at the place.
class Yaml {
public:
    enum class Type { Null, Scalar, List, Map };
    struct Entry;

    Yaml();
    Yaml(Type type, Location where);
    Yaml(std::string scalar, Location where, bool quoted = false);

    /// A key that is written twice in one map is a fault.
    static Yaml parse(const Source& source);

    const Location& where() const { return where_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isScalar() const { return type_ == Type::Scalar; }
    bool isList() const { return type_ == Type::List; }
    bool isMap() const { return type_ == Type::Map; }
    bool isQuoted() const { return quoted_; }

    const std::string& text() const;
    double number() const;
    int integer() const;
    bool flag() const;
    /// A list of exactly `count` numbers.
    std::vector<double> numbers(std::size_t count) const;
    /// The position of this text among the choices; `what` names them in the fault.
    std::size_t choice(const std::vector<std::string>& choices, std::string_view what) const;

    /// The items of a list; null is an empty list.
    const std::vector<Yaml>& items() const;
    /// Like items(), but a single value counts as a list of one.
    std::vector<Yaml> oneOrMany() const;
    /// The entries of a map; null is an empty map.
    const std::vector<Entry>& entries() const;

    const Yaml* find(std::string_view key) const;
    const Yaml& at(std::string_view key) const;
    /// The value of a key, or null.
    const Yaml& operator[](std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    /// Rejects any other key, so that a typing error is not silently ignored.
    void allowKeys(const std::vector<std::string>& keys) const;

    void moveTo(Location where) { where_ = std::move(where); }
    void append(Yaml item);
    /// Replaces the key's value in its place, or adds it at the end.
    void set(const Yaml& key, Yaml value);
    void erase(std::string_view key);

    [[noreturn]] void fail(const std::string& message, std::string hint = {}) const;

private:
    Type type_ = Type::Null;
    Location where_;
    bool quoted_ = false;
    std::string scalar_;
    std::vector<Yaml> items_;
    std::vector<Entry> entries_;
};

struct Yaml::Entry {
    Yaml key;
    Yaml value;
};

/// The number that the whole text spells, if any.
std::optional<double> parseNumber(std::string_view text);

} // namespace ferrowick::content
