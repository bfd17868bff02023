#pragma once

#include "content/art/image.h"
#include "content/diagnostics.h"

#include <string>
#include <vector>

namespace ferrowick::content {

/// A named picture on its way into a sheet.
struct Frame {
    std::string name;
    Cutout picture;
};

using Frames = std::vector<Frame>;

/// One texture, and where its frames lie.
struct Page {
    struct Slot {
        std::string name;
        /// x, y, width and height in the page; left, top, width and height of the untrimmed picture.
        std::vector<int> numbers;
    };

    Image image;
    std::vector<Slot> slots;
};

/// The longest side of a texture that every device we run on accepts.
constexpr int kLargestPage = 4096;

/// Packs frames into as few pages as hold them, none larger than it must be. Equal pictures share their pixels, and
/// each has its edge repeated around it, so that filtering never reads a neighbour. `where` is blamed for a frame that
/// fits no page.
std::vector<Page> pack(const Frames& frames, const Location& where, int largestPage = kLargestPage);

/// Like pack(), for formats that have room for one texture only.
Page packOnePage(const Frames& frames, const Location& where);

/// The property list that describes a page to the sprite-frame cache. A page `whenShown` is read when one of its
/// frames is first drawn rather than as soon as its sheet is loaded.
std::string describeSheet(const Page& page, const std::string& texture, double density, bool whenShown = false);

} // namespace ferrowick::content
