#pragma once

#include "content/art/drawing.h"
#include "content/art/image.h"
#include "content/art/pose.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ferrowick::content {

/// A drawing cut into its parts, ready to be posed. Each piece is rendered once, finer than it will be shown, and a
/// frame is those pieces laid over one another, which is far quicker than rendering the SVG for every frame.
class Puppet {
public:
    /// An element with a `part` name. The first is the whole drawing, "all"; parents come before their children.
    struct Part {
        std::string name;
        std::size_t parent = 0;
        double pivotX = 0; ///< In the units of the drawing, y down.
        double pivotY = 0;
        bool hidden = false;
    };

    /// Shapes that follow one another in the drawing and move with the same part.
    struct Layer {
        std::size_t part = 0;
        Cutout picture;
    };

    /// `density` is the number of pixels that a unit of the drawing gets in the layers.
    Puppet(Drawing& drawing, double density);

    const std::vector<Part>& parts() const { return parts_; }
    /// Back to front.
    const std::vector<Layer>& layers() const { return layers_; }
    const ViewBox& viewBox() const { return viewBox_; }

    static Placement placement(const Part& part, const Pose& pose, double progress);

    /// Shows the area `view` of the posed drawing, with `density` pixels to a unit.
    Image draw(const Pose& pose, double progress, const ViewBox& view, double density) const;

private:
    void cut(tinyxml2::XMLElement& element, std::size_t part, cairo_matrix_t toDrawing);

    std::string file_;
    ViewBox viewBox_;
    double density_;
    std::vector<Part> parts_;
    std::vector<Layer> layers_;
};

} // namespace ferrowick::content
