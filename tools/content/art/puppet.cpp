/*
 * Cuts an SVG into layers that each belong to one part, and composes posed frames from them. The
 * constructor has cut() regroup the document tree and record parts and layers, then renders each
 * layer by its id. draw() works out one matrix and opacity per part, parents first, and lays the
 * layer pictures down with them. Layers and child parts refer to parts by index, so the order of
 * `parts_` must not change after cutting.
 */
#include "content/art/puppet.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <regex>

namespace ferrowick::content {
namespace {

using tinyxml2::XMLElement;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string layerId(std::size_t index) { return fmt::format("layer-{}", index); }

bool holdsPart(const XMLElement& element) {
    if (element.Attribute("part"))
        return true;
    if (std::string_view(element.Name()) == "defs")
        return false;
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        if (holdsPart(*child))
            return true;
    return false;
}

void applyTransform(cairo_matrix_t& matrix, const std::string& transform, const Location& where) {
    static const std::regex kStep(R"((\w+)\s*\(([^)]*)\))");
    for (std::sregex_iterator step(transform.begin(), transform.end(), kStep), end; step != end; ++step) {
        const std::string kind = step->str(1);
        std::vector<double> values = numbersIn(step->str(2));
        const std::size_t given = values.size();
        // Missing numbers become 0, which suits translate and the centre of rotate. For scale a 0
        // would flatten the part, so `given` tells whether the second factor was written: scale(2)
        // doubles both axes.
        values.resize(3);
        if (kind == "translate") {
            cairo_matrix_translate(&matrix, values[0], values[1]);
        } else if (kind == "scale") {
            cairo_matrix_scale(&matrix, values[0], given > 1 ? values[1] : values[0]);
        } else if (kind == "rotate") {
            // Turns about the given point: rotate(90, 10, 10) leaves (10, 10) where it is.
            cairo_matrix_translate(&matrix, values[1], values[2]);
            cairo_matrix_rotate(&matrix, values[0] * kRadiansPerDegree);
            cairo_matrix_translate(&matrix, -values[1], -values[2]);
        } else {
            throw SourceError(where, fmt::format("a part cannot be placed by \"{}\"", kind),
                              "use translate, scale and rotate");
        }
    }
}

/// Makes a group of a lone shape, so that it can hold a layer.
void wrapShape(XMLElement& shape) {
    XMLElement* inner = shape.DeepClone(shape.GetDocument())->ToElement();
    // The outer element keeps these. Left on the copy as well, the transform and opacity would
    // take effect twice. The class goes the other way and stays on the copy alone.
    for (const char* name : {"id", "part", "transform", "opacity"})
        inner->DeleteAttribute(name);
    shape.DeleteChildren();
    shape.DeleteAttribute("class");
    shape.SetName("g");
    shape.InsertEndChild(inner);
}

} // namespace

Puppet::Puppet(Drawing& drawing, double density)
    : file_(drawing.where().file), viewBox_(drawing.viewBox()), density_(density), parts_{{.name = "all"}} {
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    cut(drawing.root(), 0, identity);
    // The index must match the number that cut() put in the id, so clear layers may be dropped
    // only after all are rendered.
    for (std::size_t index = 0; index < layers_.size(); ++index)
        layers_[index].picture = trimmed(drawing.render(density, layerId(index)));
    std::erase_if(layers_, [](const Layer& layer) { return layer.picture.box().empty(); });
}

// The matrix is passed by value, so a transform reaches the children of an element but not its
// siblings.
void Puppet::cut(XMLElement& element, std::size_t part, cairo_matrix_t toDrawing) {
    if (const char* transform = element.Attribute("transform"))
        applyTransform(toDrawing, transform, {file_, element.GetLineNum()});
    if (const char* name = element.Attribute("part")) {
        std::vector<double> pivot = numbersIn(element.Attribute("pivot") ? element.Attribute("pivot") : "");
        pivot.resize(2);
        // The pivot is given inside the element's own transform: with translate(10, 0), a pivot of
        // 5, 5 lands on 15, 5. A missing coordinate counts as 0.
        cairo_matrix_transform_point(&toDrawing, &pivot[0], &pivot[1]);
        parts_.push_back({name, part, pivot[0], pivot[1], element.BoolAttribute("hidden")});
        part = parts_.size() - 1;
        if (std::string_view(element.Name()) != "g")
            wrapShape(element);
    }

    XMLElement* layer = nullptr;
    for (XMLElement* child = element.FirstChildElement(); child;) {
        // Taken before the child moves into a layer, where its next sibling would be a different
        // one.
        XMLElement* next = child->NextSiblingElement();
        if (holdsPart(*child)) {
            // Ends the run, so that shapes after a part get a new layer in front of it. Shapes A
            // and B, a part, then C give a layer for A and B, those of the part, and one for C.
            layer = nullptr;
            cut(*child, part, toDrawing);
        } else {
            if (!layer) {
                layer = element.InsertAfterChild(child, element.GetDocument()->NewElement("g"))->ToElement();
                layer->SetAttribute("id", layerId(layers_.size()).c_str());
                layers_.push_back({part, {}});
            }
            layer->InsertEndChild(child);
        }
        child = next;
    }
}

Placement Puppet::placement(const Part& part, const Pose& pose, double progress) {
    // A hidden part rests at alpha 0, so a pose reveals it with the alpha channel.
    const Placement rest{.alpha = part.hidden ? 0.0 : 1.0};
    const auto motion = pose.motions.find(part.name);
    return motion == pose.motions.end() ? rest : motion->second.at(progress, rest);
}

Image Puppet::draw(const Pose& pose, double progress, const ViewBox& view, double density) const {
    struct Posed {
        cairo_matrix_t matrix;
        double alpha;
    };
    const Posed camera{{density, 0, 0, density, -view.x * density, -view.y * density}, 1};
    std::vector<Posed> posed;
    for (const Part& part : parts_) {
        const Placement placed = placement(part, pose, progress);
        // The first part names itself as parent, so it starts from the camera instead. Children
        // take over both matrix and opacity, and so vanish with their parent.
        Posed own = posed.empty() ? camera : posed[part.parent];
        // Cairo applies the last call to a point first: the pivot moves to the origin, then come
        // scale, turn and the way back with the offset. `placed.y` is subtracted because it points
        // up, while the drawing's y points down.
        cairo_matrix_translate(&own.matrix, part.pivotX + placed.x, part.pivotY - placed.y);
        cairo_matrix_rotate(&own.matrix, placed.turn * kRadiansPerDegree);
        cairo_matrix_scale(&own.matrix, placed.scaleX, placed.scaleY);
        cairo_matrix_translate(&own.matrix, -part.pivotX, -part.pivotY);
        // Cairo gives up for good on a matrix that flattens everything.
        own.alpha *= placed.scaleX * placed.scaleY == 0 ? 0 : placed.alpha;
        posed.push_back(own);
    }

    Image image(static_cast<int>(std::lround(view.width * density)),
                static_cast<int>(std::lround(view.height * density)));
    const Canvas canvas(image);
    for (const Layer& layer : layers_) {
        const Posed& part = posed[layer.part];
        // Must come before the matrix is set, so that a flattened one does not reach Cairo.
        if (part.alpha <= 0)
            continue;
        cairo_set_matrix(canvas.context(), &part.matrix);
        // Layer pictures are in pixels from the corner of the viewBox. This brings them back to
        // drawing units, which the part's matrix expects.
        cairo_translate(canvas.context(), viewBox_.x, viewBox_.y);
        cairo_scale(canvas.context(), 1 / density_, 1 / density_);
        canvas.draw(layer.picture, part.alpha);
    }
    return image;
}

} // namespace ferrowick::content
