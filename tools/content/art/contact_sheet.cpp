/*
 * Renders the pictures and animation frames whose names fit the patterns and paints them,
 * captioned, on one sheet. Drawings and reels are worked on in parallel, each giving its own list
 * of strips; the lists are then joined in order, laid out in rows and painted. The layout must
 * come before the painting, because it settles the crop and place of each strip and the size of
 * the sheet.
 */
#include "content/art/contact_sheet.h"

#include "content/art/art_step.h"
#include "content/art/drawing.h"
#include "content/art/rig.h"
#include "content/job.h"

#include <algorithm>
#include <stdexcept>

namespace ferrowick::content {
namespace {

constexpr int kSheetWidth = 1900;
constexpr int kGap = 14;
constexpr int kCaptionSize = 11;
constexpr int kCaptionLetterWidth = 7;
constexpr int kCaptionHeight = 16;

/// A picture, or frames side by side, all cropped alike so that their motion shows.
struct Strip {
    std::string caption;
    std::vector<Cutout> pictures;
    Box crop = {};
    Box place = {};
};

using Strips = std::vector<Strip>;
using Filter = std::function<bool(const std::string&)>;

// A pattern that fits the animation's name takes all of its frames; otherwise each frame is tested
// by itself, and an animation left without frames gives no strip.
Strips stripsOf(const Reel& reel, const Filter& wanted, double zoom) {
    Strips strips;
    Frames frames;
    for (const Animation& animation : reel.animations) {
        Strip strip{animation.name, {}};
        for (const std::string& name : animation.frames) {
            if (!wanted(animation.name) && !wanted(name))
                continue;
            // Rendering waits for the first wanted frame, so a reel that nothing fits costs no
            // drawing, and one that fits is rendered once for all its animations.
            if (frames.empty())
                frames = reel.render(zoom);
            strip.pictures.push_back(std::ranges::find(frames, name, &Frame::name)->picture);
        }
        if (!strip.pictures.empty())
            strips.push_back(std::move(strip));
    }
    return strips;
}

/// Fills rows from left to right, and gives the area that they cover.
Box layOut(Strips& strips) {
    Box covered;
    int x = kGap;
    int y = kGap;
    for (Strip& strip : strips) {
        for (const Cutout& picture : strip.pictures)
            strip.crop = strip.crop.united(picture.box());
        // The caption's width is an estimate from its length in bytes; it keeps a long name over a
        // narrow picture from running into the next strip.
        const int width = std::max(strip.crop.width * static_cast<int>(strip.pictures.size()),
                                   kCaptionLetterWidth * static_cast<int>(strip.caption.size()));
        // After a strip 1000 wide, x is 1028, so one 900 wide would end at 1928 and starts a new
        // row. The test of x keeps a strip wider than the sheet from leaving an empty row above
        // it.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            y = covered.y + covered.height + kGap;
        }
        strip.place = {x, y, width, strip.crop.height + kCaptionHeight};
        covered = covered.united(strip.place);
        x += width + kGap;
    }
    return covered;
}

Image paint(Strips& strips) {
    const Box covered = layOut(strips);
    Image sheet(covered.width + 2 * kGap, covered.height + 2 * kGap);
    const Canvas canvas(sheet);
    cairo_t* context = canvas.context();
    cairo_set_source_rgb(context, 0.72, 0.76, 0.66); // A dull green, against which both light and dark art shows.
    cairo_paint(context);
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_set_font_size(context, kCaptionSize);
    for (const Strip& strip : strips) {
        cairo_identity_matrix(context);
        cairo_move_to(context, strip.place.x, strip.place.y + kCaptionSize);
        cairo_show_text(context, strip.caption.c_str());
        // Brings the crop's corner under the caption: with a crop at x = 30 and a place at x = 14
        // the shift is -16. The matrix is reset for each strip because these shifts add up.
        cairo_translate(context, strip.place.x - strip.crop.x, strip.place.y + kCaptionHeight - strip.crop.y);
        for (const Cutout& picture : strip.pictures) {
            canvas.draw(picture);
            cairo_translate(context, strip.crop.width, 0);
        }
    }
    return sheet;
}

} // namespace

Image drawContactSheet(const Sources& sources, const std::vector<std::string>& patterns, double zoom) {
    const Filter wanted = [&](const std::string& name) {
        return std::ranges::any_of(patterns, [&](const std::string& pattern) { return fitsPattern(name, pattern); });
    };
    const SourceList pictures = pictureSources(sources);
    std::vector<Reel> reels;
    for (const Rig& rig : Rig::readAll(sources))
        std::ranges::move(rig.reels(), std::back_inserter(reels));
    // Sized beforehand, so that each parallel call writes to its own element without a lock.
    // Pictures come first: with 5 of them, index 7 stands for reel 2.
    std::vector<Strips> found(pictures.size() + reels.size());
    parallelFor(found.size(), [&](std::size_t index) {
        if (index >= pictures.size())
            found[index] = stripsOf(reels[index - pictures.size()], wanted, zoom);
        else if (const Source& source = *pictures[index]; wanted(pictureName(source)))
            found[index] = {{source.baseName(), {untrimmed(Drawing(sources, source).render(zoom))}}};
    });

    Strips strips;
    for (Strips& some : found)
        std::ranges::move(some, std::back_inserter(strips));
    if (strips.empty())
        throw std::runtime_error("no picture, animation or frame has such a name");
    return paint(strips);
}

} // namespace ferrowick::content
