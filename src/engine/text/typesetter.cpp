/*
 * Measures characters and pictures once at full size, breaks them into lines, shrinks the result
 * until it fits its box and then places each visible item. Items and lines stay in full-size
 * units, and the block's scale is applied only when the extent and the positions are worked out. A
 * smaller scale therefore needs new line breaks but no new measuring. The y axis points up, so the
 * lines start at the top of the text and go down by subtraction.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// An open side is infinitely long, so the comparisons with it need no special case.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.97f;
// Tested after a try, so the last scale lies just below it: the 76th step of 0.97 gives about
// 0.099.
constexpr float kSmallestScale = 0.1f;
/// Keeps a text that fits exactly from being undone by rounding.
constexpr float kSlack = 0.01f;
// Being greater than a blank, it passes the test by which `typeset` keeps visible items.
constexpr char32_t kPictureMark = 0xFFFC;

/// One character or picture with its measures at full size.
struct Item {
    size_t span;
    char32_t character;
    float advance;
    float ascent;
    float descent;
};

/// The items from `begin` up to `end`, without the blank or line break that ended it.
struct Line {
    size_t begin;
    size_t end;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

std::vector<Item> measure(std::span<const TextSpan> spans) {
    std::vector<Item> items;
    for (size_t index = 0; index < spans.size(); ++index) {
        const TextSpan& span = spans[index];
        // Text without a font or a size yields no items, while a picture in such a span still
        // counts, with letters of height 0 beside it.
        const FontPtr font = span.style.size > 0 ? loadFont(span.style.font) : nullptr;
        const float ascent = font ? font->ascent() * span.style.size : 0;
        const float descent = font ? font->descent() * span.style.size : 0;
        if (span.picture) {
            // A picture is centred on the letters beside it.
            const float overhang = (span.pictureSize.height - ascent - descent) / 2;
            // With ascent 16 and descent 4, a picture 30 high overhangs by 5 and reaches from 21
            // above the baseline to 9 below. One 10 high overhangs by -5, and its lower edge lies
            // 1 above the baseline.
            items.push_back({index, kPictureMark, span.pictureSize.width, ascent + overhang, descent + overhang});
        } else if (font) {
            for (const char32_t character : span.text) {
                // Control characters, the line break among them, take no width.
                const float advance = character < U' ' ? 0 : font->advance(character) * span.style.size;
                items.push_back({index, character, advance, ascent, descent});
            }
        }
    }
    return items;
}

// Needs at least one item. `begin` may lie behind the last one, as after a closing line break, and
// the `min` then picks that break.
Line makeLine(const std::vector<Item>& items, size_t begin, size_t end) {
    // An empty line is as high as the line break that stands next to it.
    const Item& first = items[std::min(begin, items.size() - 1)];
    Line line{begin, end, 0, first.ascent, first.descent};
    for (size_t index = begin; index < end; ++index) {
        line.width += items[index].advance;
        line.ascent = std::max(line.ascent, items[index].ascent);
        line.descent = std::max(line.descent, items[index].descent);
    }
    return line;
}

/// Breaks at blanks to stay within `width`. A longer word is split if `splitsWords`, else it sticks out.
std::vector<Line> breakLines(const std::vector<Item>& items, float width, bool splitsWords) {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t lastBlank = 0;
    float used = 0;
    // Closes the line at `end` and starts the next one at `next`, skipping what lies between. The
    // result is the index at which the loop goes on.
    const auto endLine = [&](size_t end, size_t next) {
        lines.push_back(makeLine(items, begin, end));
        begin = next;
        used = 0;
        return next;
    };

    for (size_t index = 0; index < items.size();) {
        const Item& item = items[index];
        // A blank never overflows; it may hang over the edge, and the next word causes the break.
        const bool overflows = item.character != U' ' && used + item.advance > width + kSlack;
        if (item.character == U'\n') {
            index = endLine(index, index + 1);
        } else if (overflows && lastBlank > begin) {
            // Goes back to the last blank and measures the word behind it again on the new line.
            // With advances of 10 and a width of 40, "ab cd" overflows at "d", and the second line
            // starts at "c". Comparing with `begin` rules out blanks of earlier lines.
            index = endLine(lastBlank, lastBlank + 1);
        } else if (overflows && splitsWords && index > begin) {
            // The test against `begin` leaves at least one character on each line, so the loop
            // advances even when a single one is too wide.
            index = endLine(index, index);
        } else {
            if (item.character == U' ')
                lastBlank = index;
            used += item.advance;
            ++index;
        }
    }
    // The last line is closed even when it is empty, so "a\n" counts two lines.
    if (!items.empty())
        endLine(items.size(), items.size());
    return lines;
}

Size extentOf(const std::vector<Line>& lines, float lineSpacing) {
    // There is one gap fewer than there are lines: three lines of height 20 with spacing 5 give -5
    // + 3 * 25 = 70.
    Size extent{0, lines.empty() ? 0 : -lineSpacing};
    for (const Line& line : lines) {
        extent.width = std::max(extent.width, line.width);
        extent.height += line.ascent + line.descent + lineSpacing;
    }
    return extent;
}

/// How much of the spare room goes before the text. Both alignments count start, centre, end.
template <class Align>
float leadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

} // namespace

TextBlock typeset(std::span<const TextSpan> spans, const TextBox& box) {
    const std::vector<Item> items = measure(spans);
    const Size room{box.size.width > 0 ? box.size.width : kUnbounded,
                    box.size.height > 0 ? box.size.height : kUnbounded};
    const bool shrinks = box.overflow == Overflow::Shrink;

    TextBlock block;
    std::vector<Line> lines;
    for (;; block.scale *= kShrinkStep) {
        // The width is divided by the scale because items are at full size: at scale 0.5 a box 100
        // wide holds 200 units. When shrinking is allowed, a long word sticks out instead of being
        // split, which makes the fit fail and the scale drop.
        lines = breakLines(items, box.wraps ? room.width / block.scale : kUnbounded, !shrinks);
        block.textSize = extentOf(lines, box.lineSpacing) * block.scale;
        const bool fits = block.textSize.width <= room.width + kSlack && block.textSize.height <= room.height + kSlack;
        if (fits || !shrinks || block.scale < kSmallestScale)
            break;
    }
    block.lineCount = static_cast<int>(lines.size());
    block.boxSize = {box.size.width > 0 ? box.size.width : block.textSize.width,
                     box.size.height > 0 ? box.size.height : block.textSize.height};

    // A text 60 high, centred in a box of 100, starts at 100 - 40 / 2 = 80. A clipped text larger
    // than its box has negative spare room and sticks out on both sides when centred.
    float top = block.boxSize.height - (block.boxSize.height - block.textSize.height) * leadingShare(box.verticalAlign);
    block.characters.reserve(items.size());
    for (const Line& line : lines) {
        Vec2 pen{(block.boxSize.width - line.width * block.scale) * leadingShare(box.align),
                 top - line.ascent * block.scale};
        for (size_t index = line.begin; index < line.end; ++index) {
            const Item& item = items[index];
            // Letters are placed on the baseline, but a picture by its lower corner, which lies
            // its descent below.
            const float drop = spans[item.span].picture ? item.descent * block.scale : 0;
            // Blanks and control characters only move the pen, so there may be fewer placed
            // characters than items.
            if (item.character > U' ')
                block.characters.push_back({item.span, item.character, {pen.x, pen.y - drop}});
            pen.x += item.advance * block.scale;
        }
        top -= (line.ascent + line.descent + box.lineSpacing) * block.scale;
    }
    return block;
}

} // namespace engine
