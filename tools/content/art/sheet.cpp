/*
 * Packs frames into texture pages and describes a page as a plist. pack() gives each distinct
 * picture a bordered rectangle and fills page after page until none is waiting. fillPage() then
 * copies the pixels and adds a slot for each frame, so frames that look alike share one place. The
 * `id` of a rectangle is the index of its frame, which ties the two together after the rectangles
 * are reordered.
 */
#include "content/art/sheet.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <optional>

namespace ferrowick::content {
namespace {

// Edge pixels are repeated around each picture, so that filtering at its edge does not blend in a
// neighbour. copyWithBorder() writes a single column on either side and counts on this being 1.
constexpr int kBorder = 1;

/// For each frame, the first frame with the same pixels.
std::vector<std::size_t> findOriginals(const Frames& frames) {
    // The width is part of the key because 2 by 3 and 3 by 2 pixels can have equal bytes. The
    // views point into `frames`, so nothing is copied.
    std::map<std::pair<int, std::string_view>, std::size_t> seen;
    std::vector<std::size_t> originals;
    for (const Frame& frame : frames) {
        const Image& image = frame.picture.image;
        const std::string_view bytes(reinterpret_cast<const char*>(image.pixels.data()),
                                     image.pixels.size() * sizeof(image.pixels[0]));
        // The first index stays when the key is already there: pictures A, B, A give 0, 1, 0.
        originals.push_back(seen.try_emplace({image.width, bytes}, originals.size()).first->second);
    }
    return originals;
}

/// Places what fits into a page `width` wide; the rest stays unplaced.
void placeAt(std::vector<stbrp_rect>& rects, int width, int largestPage) {
    // With a node for each pixel of width, the packer need not round widths up. The packer points
    // to the nodes, so they must live until it is done.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, largestPage, nodes.data(), width);
    stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));
}

/// The area of the page that holds all of `rects`, or nothing when some do not fit.
std::optional<double> pageArea(const std::vector<stbrp_rect>& rects) {
    Box extent;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed)
            return std::nullopt;
        extent = extent.united({rect.x, rect.y, rect.w, rect.h});
    }
    return static_cast<double>(extent.width) * extent.height;
}

/// The width whose page holds all of `rects` in the least area, tried in steps; the widest page when none holds all.
/// Each page costs its whole area in memory, so a few percent here is megabytes on a large sheet.
int bestWidth(const std::vector<stbrp_rect>& rects, int largestPage) {
    constexpr int kWidthStep = 16;
    // No page can be narrower than its widest rectangle. `rects` must not be empty here, which the
    // loop in pack() ensures.
    const int widest = std::ranges::max(rects, {}, &stbrp_rect::w).w;
    int best = largestPage;
    std::optional<double> leastArea;
    // Runs past the end by less than a step and is cut back below, so that the largest width is
    // tried too: from 100 to 130 it tries 100, 116 and 130.
    for (int width = widest; width < largestPage + kWidthStep; width += kWidthStep) {
        // Placing changes the rectangles, so each width gets its own copy.
        std::vector<stbrp_rect> trial = rects;
        placeAt(trial, std::min(width, largestPage), largestPage);
        const std::optional<double> area = pageArea(trial);
        if (area && (!leastArea || *area < *leastArea)) {
            leastArea = area;
            best = std::min(width, largestPage);
        }
    }
    return best;
}

/// Takes the rectangles that fit one page out of `waiting`.
std::vector<stbrp_rect> placeSome(std::vector<stbrp_rect>& waiting, int largestPage) {
    placeAt(waiting, bestWidth(waiting, largestPage), largestPage);
    // Moves the placed ones to the end and keeps the rest in order for the next page.
    const auto fitting =
        std::stable_partition(waiting.begin(), waiting.end(), [](const stbrp_rect& rect) { return !rect.was_packed; });
    std::vector<stbrp_rect> placed(fitting, waiting.end());
    waiting.erase(fitting, waiting.end());
    return placed;
}

void copyWithBorder(const Image& from, Image& page, const stbrp_rect& place) {
    // A clear frame has no rows to copy from; its place is left as the new page has it.
    if (from.pixels.empty())
        return;
    for (int y = 0; y < place.h; ++y) {
        // Clamping repeats the first and last rows: for a picture 3 high, the 5 rows of its place
        // read 0, 0, 1, 2, 2.
        const std::uint32_t* source = from.row(std::clamp(y - kBorder, 0, from.height - 1));
        std::uint32_t* target = page.row(place.y + y) + place.x;
        std::copy_n(source, from.width, target + kBorder);
        target[0] = source[0];
        target[place.w - 1] = source[from.width - 1];
    }
}

Page fillPage(const Frames& frames, const std::vector<std::size_t>& originals, const std::vector<stbrp_rect>& placed) {
    // The page shrinks to what was placed, so it can be smaller than the width that was tried.
    Box extent;
    for (const stbrp_rect& rect : placed)
        extent = extent.united({rect.x, rect.y, rect.w, rect.h});
    Page page{Image(extent.width, extent.height), {}};
    std::map<std::size_t, const stbrp_rect*> places;
    for (const stbrp_rect& rect : placed) {
        copyWithBorder(frames[rect.id].picture.image, page.image, rect);
        places[rect.id] = &rect;
    }
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Frames whose picture went to another page get no slot on this one.
        const auto place = places.find(originals[index]);
        if (place == places.end())
            continue;
        const stbrp_rect& rect = *place->second;
        // The trim offsets come from the frame itself, not from its original: equal pixels may
        // have been cut from different spots. The slot leaves out the border, so a 12 by 8 place
        // at 0, 0 gives 1, 1, 10, 6.
        const Cutout& picture = frames[index].picture;
        page.slots.push_back({frames[index].name,
                              {rect.x + kBorder, rect.y + kBorder, rect.w - 2 * kBorder, rect.h - 2 * kBorder,
                               picture.left, picture.top, picture.fullWidth, picture.fullHeight}});
    }
    return page;
}

} // namespace

std::vector<Page> pack(const Frames& frames, const Location& where, int largestPage) {
    const std::vector<std::size_t> originals = findOriginals(frames);
    std::vector<stbrp_rect> waiting;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (originals[index] != index)
            continue;
        // A clear frame still gets a pixel: a sprite with no area would count as having no picture.
        stbrp_rect rect{};
        rect.id = static_cast<int>(index);
        rect.w = std::max(1, frames[index].picture.image.width) + 2 * kBorder;
        rect.h = std::max(1, frames[index].picture.image.height) + 2 * kBorder;
        // Checked with the border included. It also lets the loop below end, since any rectangle
        // that passes fits an empty page.
        if (rect.w > largestPage || rect.h > largestPage)
            throw SourceError(where, fmt::format("\"{}\" is too large for a sheet", frames[index].name),
                              "list it under \"whole\"");
        waiting.push_back(rect);
    }
    std::vector<Page> pages;
    while (!waiting.empty())
        pages.push_back(fillPage(frames, originals, placeSome(waiting, largestPage)));
    return pages;
}

Page packOnePage(const Frames& frames, const Location& where) {
    std::vector<Page> pages = pack(frames, where);
    // An empty list of frames yields no page and is refused here as well.
    if (pages.size() != 1)
        throw SourceError(where, fmt::format("this must fill one texture, not {}", pages.size()));
    return std::move(pages.front());
}

std::string describeSheet(const Page& page, const std::string& texture, double density, bool whenShown) {
    tinyxml2::XMLPrinter xml;
    const auto element = [&](const char* name, const std::string& text) {
        xml.OpenElement(name);
        xml.PushText(text.c_str());
        xml.CloseElement();
    };
    xml.OpenElement("plist");
    xml.OpenElement("dict");
    element("key", "texture");
    element("string", texture);
    element("key", "scale");
    element("real", fmt::to_string(density));
    if (whenShown) {
        element("key", "whenShown");
        xml.OpenElement("true");
        xml.CloseElement();
    }
    // Each name is followed by eight numbers: place and size on the page, then the trim offsets
    // and the full size of the frame. A reader has to take them in this order.
    element("key", "frames");
    xml.OpenElement("dict");
    for (const Page::Slot& slot : page.slots) {
        element("key", slot.name);
        element("string", fmt::to_string(fmt::join(slot.numbers, " ")));
    }
    xml.CloseElement();
    xml.CloseElement();
    xml.CloseElement();
    return xml.CStr();
}

} // namespace ferrowick::content
