/*
 * Converts loosely typed values between their held types and to and from XML property lists.
 * Parsing walks the element tree recursively and builds nested lists and maps; writing visits the
 * same variant and sends each alternative to a printer as the matching element. The readers share
 * one fallback, an empty object of the wanted type, so chained lookups through missing members
 * still end in a usable value.
 */
#include "engine/base/value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <tinyxml2.h>

namespace engine {
namespace {

template <class T>
const T& heldOrEmpty(const Value::Variant& data) {
    // Static because callers pass the reference on; one empty object for each type outlives every
    // value that was asked.
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

std::string textOf(const tinyxml2::XMLElement& element) { return element.GetText() ? element.GetText() : ""; }

Value readElement(const tinyxml2::XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict") {
        ValueMap map;
        // Keys and members are siblings, so each key takes the element right after it. A key at
        // the very end has none and is dropped, and a repeated key keeps its last member.
        for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
            if (const auto* member = key->NextSiblingElement())
                map[textOf(*key)] = readElement(*member);
        return map;
    }
    if (kind == "array") {
        ValueList list;
        for (auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement())
            list.push_back(readElement(*item));
        return list;
    }
    if (kind == "true" || kind == "false")
        return kind == "true";
    if (kind == "integer")
        return element.IntText();
    if (kind == "real")
        return element.DoubleText();
    // Strings and all kinds not named above are kept as their text.
    return textOf(element);
}

struct Writer {
    tinyxml2::XMLPrinter& out;

    void leaf(const char* kind, const std::string& text = {}) const {
        out.OpenElement(kind);
        if (!text.empty())
            out.PushText(text.c_str());
        out.CloseElement();
    }

    // A null has no element of its own here and is written as an empty string, so it reads back as
    // empty text and no longer as null.
    void operator()(std::monostate) const { leaf("string"); }
    void operator()(bool flag) const { leaf(flag ? "true" : "false"); }
    void operator()(int number) const { leaf("integer", fmt::to_string(number)); }
    void operator()(double number) const { leaf("real", fmt::to_string(number)); }
    void operator()(const std::string& text) const { leaf("string", text); }

    void operator()(const ValueList& list) const {
        out.OpenElement("array");
        for (const Value& item : list)
            std::visit(*this, item.variant());
        out.CloseElement();
    }

    void operator()(const ValueMap& map) const {
        out.OpenElement("dict");
        for (const auto& [key, member] : map) {
            leaf("key", key);
            std::visit(*this, member.variant());
        }
        out.CloseElement();
    }
};

} // namespace

// Text counts as true when it is exactly "true" or starts with a number other than zero: "0.5" is
// true, "yes" is false.
bool Value::asBool() const { return heldOrEmpty<std::string>(data_) == "true" || asDouble() != 0; }

int Value::asInt() const {
    const double number = asDouble();
    // Converting a double outside the int range is undefined, hence the clamp first; it would let
    // NaN through, hence the separate test. 3.9 becomes 3, and 1e12 becomes INT_MAX.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double Value::asDouble() const {
    if (const auto* real = std::get_if<double>(&data_))
        return *real;
    if (const auto* whole = std::get_if<int>(&data_))
        return *whole;
    if (const auto* flag = std::get_if<bool>(&data_))
        return *flag ? 1 : 0;
    // Takes the leading number of the text: "12px" gives 12, and "abc" gives 0.
    return std::strtod(heldOrEmpty<std::string>(data_).c_str(), nullptr);
}

std::string Value::asString() const {
    if (const auto* flag = std::get_if<bool>(&data_))
        return fmt::to_string(*flag);
    if (std::holds_alternative<int>(data_) || std::holds_alternative<double>(data_))
        return fmt::to_string(asDouble());
    return heldOrEmpty<std::string>(data_);
}

const ValueList& Value::asList() const { return heldOrEmpty<ValueList>(data_); }

const ValueMap& Value::asMap() const { return heldOrEmpty<ValueMap>(data_); }

const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const auto member = asMap().find(key);
    return member == asMap().end() ? null : member->second;
}

Value parsePropertyList(std::string_view xml) {
    tinyxml2::XMLDocument document;
    document.Parse(xml.data(), xml.size());
    // The handle passes a null along, so a missing plist element or an empty one ends in a null
    // root without a test at each step.
    const auto* root = tinyxml2::XMLConstHandle(document).FirstChildElement("plist").FirstChildElement().ToElement();
    return root ? readElement(*root) : Value();
}

std::string writePropertyList(const Value& root) {
    tinyxml2::XMLPrinter out;
    out.PushHeader(false, true);
    out.OpenElement("plist");
    std::visit(Writer{out}, root.variant());
    out.CloseElement();
    return out.CStr();
}

} // namespace engine
