/*
 * Turns markup into styled spans in a single pass. At each position the reader first tries a tag;
 * if that is well-formed and has a meaning, reading goes on behind it, otherwise one entity or one
 * byte joins the pending text. A stack of open tags carries the style, and its top applies to the
 * pending text, which is why that is flushed before the stack changes. Tag names and attributes
 * are views into the markup, so it has to outlive the reading.
 */
#include "engine/text/markup.h"

#include "engine/text/utf8.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::array<std::pair<std::string_view, char>, 5> kEntities{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}}};

struct Tag {
    std::string_view name;
    bool closes = false;
    std::map<std::string_view, std::string_view> attributes;

    std::string_view text(std::string_view attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? std::string_view() : found->second;
    }

    // `from_chars` leaves its target alone when it finds no number, so a missing or unreadable
    // value yields the fallback. What follows the number is ignored: "24px" gives 24.
    float number(std::string_view attribute, float fallback) const {
        const std::string_view digits = text(attribute);
        std::from_chars(digits.data(), digits.data() + digits.size(), fallback);
        return fallback;
    }

    Color color(Color fallback) const { return Color::parse(text("color")).value_or(fallback); }
};

/// Takes from the front of `text` everything before the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // Without a stop, `find_first_of` returns `npos` and the whole rest is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// The `min` turns `npos` into the full length, so a text of nothing but blanks becomes empty.
void skipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size())); }

bool take(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Takes a well-formed tag from the front of `text`. Without one, `text` is left anywhere.
std::optional<Tag> takeTag(std::string_view& text) {
    constexpr std::string_view kNameEnds = " \t\r\n=/<>";
    if (!take(text, "<"))
        return std::nullopt;
    Tag tag;
    tag.closes = take(text, "/");
    tag.name = takeUntil(text, kNameEnds);
    // Each round takes one attribute. At the end of the text the missing "=" gives the tag up, so
    // the loop cannot run on.
    for (skipBlanks(text); !take(text, ">") && !take(text, "/>"); skipBlanks(text)) {
        const std::string_view attribute = takeUntil(text, kNameEnds);
        skipBlanks(text);
        if (!take(text, "="))
            return std::nullopt;
        skipBlanks(text);
        // Anything but a double quote is expected to be a single one, so an unquoted value fails
        // at the next `take`.
        const std::string_view quote = text.starts_with('"') ? "\"" : "'";
        if (!take(text, quote))
            return std::nullopt;
        // A repeated attribute keeps its last value.
        tag.attributes[attribute] = takeUntil(text, quote);
        if (!take(text, quote))
            return std::nullopt;
    }
    return tag;
}

class MarkupReader {
public:
    // The entry at the bottom holds the base style and is never closed, so `open_.back()` is
    // always there.
    explicit MarkupReader(const TextStyle& base) : open_{{"", base}} {}

    // Callable on a temporary only, because the spans are moved out at the end.
    std::vector<TextSpan> read(std::string_view markup) && {
        while (!markup.empty()) {
            // The tag is tried on a copy, so `markup` stays put when it fails. In "a<b" the "<"
            // then prints as a byte of its own.
            std::string_view afterTag = markup;
            if (const auto tag = takeTag(afterTag); tag && apply(*tag))
                markup = afterTag;
            else
                pending_ += takeByte(markup);
        }
        flush();
        return std::move(spans_);
    }

private:
    struct OpenTag {
        std::string_view name;
        TextStyle style;
    };

    // Each entity is decoded once: "&amp;lt;" prints as "&lt;". Bytes of longer UTF-8 characters
    // are collected singly and decoded together in `flush`.
    static char takeByte(std::string_view& markup) {
        for (const auto& [entity, character] : kEntities)
            if (take(markup, entity))
                return character;
        const char byte = markup.front();
        markup.remove_prefix(1);
        return byte;
    }

    /// False for a tag that means nothing here.
    bool apply(const Tag& tag) {
        // Pending text still belongs to the style before the tag. The cut falls at a "<", so it
        // splits no valid UTF-8 sequence.
        flush();
        TextStyle style = open_.back().style;
        if (tag.closes) {
            // Only the innermost tag can be closed. The size test protects the base entry, whose
            // empty name "</>" would match.
            if (open_.size() == 1 || open_.back().name != tag.name)
                return false;
            open_.pop_back();
        } else if (tag.name == "font") {
            style.color = tag.color(style.color);
            style.size = tag.number("size", style.size);
            open_.push_back({tag.name, std::move(style)});
        } else if (tag.name == "outline") {
            // Without a colour, a nested outline keeps that of the style around it.
            style.outline = {tag.number("size", 1), tag.color(style.outline.color)};
            open_.push_back({tag.name, std::move(style)});
        } else if (tag.name == "img") {
            // A tag whose picture is not found is swallowed and adds nothing.
            if (const SpriteFramePtr picture = findPicture(tag.text("src"))) {
                const Size size{tag.number("width", picture->size.width), tag.number("height", picture->size.height)};
                spans_.push_back({{}, std::move(style), picture, size});
            }
        } else if (tag.name == "br") {
            pending_ += '\n';
        } else {
            return false;
        }
        return true;
    }

    void flush() {
        if (!pending_.empty())
            spans_.push_back({decodeUtf8(pending_), open_.back().style});
        pending_.clear();
    }

    std::vector<OpenTag> open_;
    std::string pending_;
    std::vector<TextSpan> spans_;
};

} // namespace

std::vector<TextSpan> parseMarkup(std::string_view markup, const TextStyle& base) {
    return MarkupReader(base).read(markup);
}

} // namespace engine
