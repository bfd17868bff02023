#pragma once

#include "content/art/image.h"
#include "content/diagnostics.h"
#include "content/sources.h"

#include <tinyxml2.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using RsvgHandle = struct _RsvgHandle;

namespace ferrowick::content {

/// Which of a drawing's variants to show, and in which colours.
struct Look {
    std::vector<std::string> variants;
    std::map<std::string, std::string> colours; ///< A palette colour, and the one that takes its place.
};

/// The area of a drawing, in its own units, y down.
struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// An SVG source made into plain SVG: the palette is applied, pieces of other files are copied in, the look is chosen
/// and `solid` shapes get their shade, highlight and outline. The content guide describes these additions.
class Drawing {
public:
    Drawing(const Sources& sources, const Source& source, const Look& look = {});

    /// Covers the source, the files it borrows from and the palette.
    static Hash inputs(const Sources& sources, const Source& source);

    tinyxml2::XMLElement& root() { return *document_.RootElement(); }
    const ViewBox& viewBox() const { return viewBox_; }
    const Location& where() const { return where_; }

    /// Gives `density` pixels to a design unit; with an id, only that element is drawn.
    /// The tree must not change after the first call.
    Image render(double density, const std::string& id = {});

private:
    void measure();

    Location where_;
    tinyxml2::XMLDocument document_;
    ViewBox viewBox_;
    double width_ = 0;
    double height_ = 0;
    std::shared_ptr<RsvgHandle> parsed_;
};

/// The numbers of an attribute, set apart by blanks or commas.
std::vector<double> numbersIn(std::string text);

/// Where a path that is written in a source leads, relative to the content folder.
std::string besideSource(const std::string& sourcePath, const std::string& relativePath);

} // namespace ferrowick::content
