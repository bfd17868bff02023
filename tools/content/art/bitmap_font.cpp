/*
 * Draws each character of a font entry as a small SVG, packs the trimmed pictures onto one page,
 * and writes a JSON table of glyphs beside the PNG that it names. Frames and page slots are
 * matched by index, so the frames must keep their order between packing and writing.
 */
#include "content/art/bitmap_font.h"

#include "content/art/drawing.h"
#include "content/art/sheet.h"
#include "content/json.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>
#include <filesystem>

namespace ferrowick::content {
namespace {

// All in shares of the font's size.
constexpr double kLineHeight = 1.3;
constexpr double kOutline = 0.2;
constexpr double kSpace = 0.3;

// Steps by whole UTF-8 characters, so the text must be valid UTF-8; an empty text gives an empty
// list.
std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at))
        characters.emplace_back(at, g_utf8_next_char(at) - at);
    return characters;
}

Cutout drawGlyph(const Sources& sources, const Yaml& font, const std::string& character) {
    const double size = font.at("size").number();
    // At size 40 the view box is 80 by 52 with the baseline at 40, which leaves 12 for descenders.
    // The stroke is 8 wide and painted first, so the letter covers its inner half and 4 show
    // outside. The numeric reference spares characters like "<" any escaping.
    const std::string svg = fmt::format(
        R"(<svg viewBox="0 0 {0} {1}"><text x="50%" y="{2}" text-anchor="middle" font-family="{3}" font-weight="bold" )"
        R"(font-size="{2}" class="{4} outline" style="stroke-width: {5}; paint-order: stroke">&#{6};</text></svg>)",
        2 * size, std::round(size * kLineHeight), size, font.at("family").text(), font.at("colour").text(),
        size * kOutline, g_utf8_get_char(character.c_str()));
    return trimmed(Drawing(sources, {font.where().file, svg, {}}).render(1));
}

} // namespace

void compileBitmapFont(const Sources& sources, const Yaml& path, const Yaml& font, Output& output) {
    font.allowKeys({"family", "size", "colour", "characters"});
    const auto share = [&](double part) { return static_cast<int>(std::lround(font.at("size").number() * part)); };

    Frames frames;
    for (const std::string& character : charactersOf(font.at("characters").text()))
        frames.push_back({character, drawGlyph(sources, font, character)});
    const Page page = packOnePage(frames, font.where());

    Json::Members glyphs;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const std::vector<int>& place = page.slots[index].numbers;
        // At size 40 a box 30 wide advances by 30 - 8 = 22, while a blank, whose box is empty,
        // advances by 12.
        const Box box = frames[index].picture.box();
        // Neighbours share an outline, which makes a number read as one shape.
        const int advance = box.empty() ? share(kSpace) : box.width - share(kOutline);
        glyphs.emplace_back(frames[index].name,
                            Json::Array{place[0], place[1], box.width, box.height, 0, box.y, advance});
    }
    // The table gives the picture's name without its folder, so the two must stay side by side.
    const std::filesystem::path picture = std::filesystem::path(path.text()).replace_extension(".png");
    const Json description = Json::object({{"texture", picture.filename().string()},
                                           {"lineHeight", share(kLineHeight)},
                                           {"glyphs", Json::object(glyphs)}});
    output.write(path.text(), description.text(), path.where());
    output.write(picture.generic_string(), encodePng(page.image), path.where());
}

} // namespace ferrowick::content
