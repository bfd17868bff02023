#include "engine/ui/layout_entry.h"

#include <rapidjson/document.h>

#include <charconv>

namespace engine {
namespace {

constexpr float kWholePercent = 100;

float leadingNumber(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

LayoutEntry LayoutEntry::operator[](std::string_view key) const {
    if (!value_ || !value_->IsObject())
        return LayoutEntry();
    const auto found = value_->FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    return LayoutEntry(found == value_->MemberEnd() ? nullptr : &found->value);
}

LayoutEntry LayoutEntry::at(unsigned index) const {
    if (!value_ || !value_->IsArray())
        return *this;
    return LayoutEntry(index < value_->Size() ? &(*value_)[index] : nullptr);
}

std::vector<LayoutEntry> LayoutEntry::elements() const {
    std::vector<LayoutEntry> elements;
    if (value_ && value_->IsArray())
        for (const auto& element : value_->GetArray())
            elements.emplace_back(&element);
    return elements;
}

std::vector<std::pair<std::string_view, LayoutEntry>> LayoutEntry::members() const {
    std::vector<std::pair<std::string_view, LayoutEntry>> members;
    if (value_ && value_->IsObject())
        for (const auto& member : value_->GetObject())
            members.emplace_back(member.name.GetString(), LayoutEntry(&member.value));
    return members;
}

std::string_view LayoutEntry::text(std::string_view fallback) const {
    return value_ && value_->IsString() ? value_->GetString() : fallback;
}

float LayoutEntry::number(float fallback) const { return value_ && value_->IsNumber() ? value_->GetFloat() : fallback; }

bool LayoutEntry::flag(bool fallback) const { return value_ && value_->IsBool() ? value_->GetBool() : fallback; }

Color LayoutEntry::color(Color fallback) const { return Color::parse(text()).value_or(fallback); }

Vec2 LayoutEntry::pair(Vec2 fallback) const { return {at(0).number(fallback.x), at(1).number(fallback.y)}; }

Vec2 LayoutEntry::lengths(Size whole) const { return {at(0).length(whole.width), at(1).length(whole.height)}; }

float LayoutEntry::length(float whole) const {
    const std::string_view formula = text();
    const size_t percentSign = formula.find('%');
    if (percentSign == std::string_view::npos)
        return number();
    return whole * leadingNumber(formula) / kWholePercent + leadingNumber(formula.substr(percentSign + 1));
}

} // namespace engine
