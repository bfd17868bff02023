/*
 * Parses an SVG source, rewrites its tree into plain SVG and renders that through librsvg. The
 * constructor does all the rewriting in a fixed order: it measures, settles variants and borrowed
 * pieces, swaps the look's colours, carves the solid shapes and puts the palette in as a style
 * element. Rendering then prints the tree once and keeps the parsed handle for later calls. A
 * separate path hashes the source with its lenders and style sheets, without building a drawing.
 */
#include "content/art/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>

namespace ferrowick::content {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using Colours = std::map<std::string, std::string>;

// Nothing records which pieces are being copied, so this limit alone ends a circle of borrowings.
// The source's own elements have depth 0 and each copy is one deeper.
constexpr int kDeepestBorrowing = 16;

/// How far the shade and the highlight of a `solid` shape reach in from its edge.
struct Relief {
    // The second class of a shape must match this name in full for the relief to apply.
    std::string_view name;
    double shade;
    double light;
    const char* outline;
};

constexpr std::array kReliefs{Relief{"solid-small", 2.6, 1.9, "line-thin"}, Relief{"solid", 4.8, 3.0, "line"},
                              Relief{"solid-large", 10, 4.6, "line"}};

std::string attribute(const XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

std::vector<std::string> wordsOf(const XMLElement& element, const char* name) {
    std::istringstream stream(attribute(element, name));
    return {std::istream_iterator<std::string>(stream), {}};
}

// A document without a root element is refused here, so code that follows can use the root
// unchecked.
void parseInto(XMLDocument& document, const Source& source) {
    if (document.Parse(source.text.data(), source.text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw SourceError({source.path, document.ErrorLineNum()}, "this is not well-formed SVG", document.ErrorName());
}

// Searches in document order, the element itself first, so the first of several equal ids wins;
// null if there is none.
const XMLElement* findById(const XMLElement& element, const std::string& id) {
    if (element.Attribute("id", id.c_str()))
        return &element;
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        if (const auto* found = findById(*child, id))
            return found;
    return nullptr;
}

/// Swaps palette colours in the classes of an element and all below it; "fur-shade" follows "fur".
void recolour(XMLElement& element, const Colours& colours) {
    if (element.Attribute("class")) {
        std::vector<std::string> classes = wordsOf(element, "class");
        for (std::string& name : classes) {
            // A name without "-" is taken whole, as the minimum turns npos into its length. With
            // fur:steel, "fur-shade" has length 3 and becomes "steel-shade". Each name is looked
            // up once, so two colours can trade places.
            const std::size_t length = std::min(name.find('-'), name.size());
            if (const auto swap = colours.find(name.substr(0, length)); swap != colours.end())
                name.replace(0, length, swap->second);
        }
        element.SetAttribute("class", fmt::to_string(fmt::join(classes, " ")).c_str());
    }
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        recolour(*child, colours);
}

/// Settles what a drawing shows: it drops other variants, copies borrowed pieces in and swaps colours.
class Composer {
public:
    Composer(const Sources& sources, const Look& look) : sources_(sources), look_(look) {}

    /// `where` stands in for the place of a copied element, which has no line of its own.
    void compose(XMLElement& element, Location where, int depth) {
        if (element.GetLineNum() > 0)
            where.line = element.GetLineNum();
        for (auto* child = element.FirstChildElement(); child;) {
            // Taken before the child may be deleted, after which it could no longer lead to its
            // sibling.
            auto* next = child->NextSiblingElement();
            if (isShown(*child))
                compose(*child, where, depth);
            else
                element.DeleteChild(child);
            child = next;
        }
        // Borrowing follows the loop over the children, because borrow() composes the copy itself,
        // with the lender's path and a greater depth; the loop would compose it again with the
        // wrong ones.
        if (isBorrowing(element))
            borrow(element, where, depth);
        // Comes last so that the swap reaches borrowed copies too. Inner swaps are done by then
        // and the outer one works on their result: fur:steel inside steel:gold ends as gold.
        if (element.Attribute("recolour"))
            recolour(element, coloursOf(element, where));
    }

private:
    // True if at least one of the look's variants is among the attribute's words; a missing or
    // empty attribute names none.
    bool namesVariant(const XMLElement& element, const char* name) const {
        return std::ranges::find_first_of(look_.variants, wordsOf(element, name)) != look_.variants.end();
    }

    // "except" wins over "only". A look without variants drops each element that has "only" and
    // keeps those that have just "except".
    bool isShown(const XMLElement& element) const {
        return (!element.Attribute("only") || namesVariant(element, "only")) && !namesVariant(element, "except");
    }

    /// A plain `use` within one file is left to the renderer.
    static bool isBorrowing(const XMLElement& element) {
        // A link into another file has to be copied in, since the renderer gets one document. A
        // local one is copied when it has "recolour", because the swap changes classes in the tree
        // and must not touch the original, or when it has "part".
        return std::string_view(element.Name()) == "use" && element.Attribute("href") &&
               (!attribute(element, "href").starts_with('#') || element.Attribute("recolour") ||
                element.Attribute("part"));
    }

    static Colours coloursOf(const XMLElement& element, const Location& where) {
        Colours colours;
        for (const std::string& pair : wordsOf(element, "recolour")) {
            const std::size_t colon = pair.find(':');
            if (colon == std::string::npos)
                throw SourceError(where, fmt::format("\"{}\" is no swap of colours", pair), "write it as fur:steel");
            // The first colon parts the two names, and a later pair for the same colour replaces
            // an earlier one.
            colours[pair.substr(0, colon)] = pair.substr(colon + 1);
        }
        return colours;
    }

    void borrow(XMLElement& use, const Location& where, int depth) {
        const std::string link = attribute(use, "href");
        const std::size_t mark = link.find('#');
        // In art/res/hud/dock.svg, "ears.svg#left" leads to art/res/hud/ears.svg and the id
        // "left". A link that begins with "#" stays in the file of the element, which inside a
        // copy is the lender.
        const std::string path = mark == 0 ? where.file : besideSource(where.file, link.substr(0, mark));
        const Source* lender = sources_.find(path);
        // The piece comes from a separately parsed tree, even for a local link, so it still has
        // all its variants and is not half rewritten.
        const XMLElement* piece =
            lender && mark != std::string::npos ? findById(rootOf(*lender), link.substr(mark + 1)) : nullptr;
        if (!piece)
            throw SourceError(where, fmt::format("there is no piece \"{}\"", link), "write it as file.svg#id");
        if (depth > kDeepestBorrowing)
            throw SourceError(where, fmt::format("\"{}\" borrows from itself", link));

        // A group ignores x and y, so they become a translation after the element's own transform,
        // as SVG defines for `use`: "scale(2)" with x = 10 and y = 5 gives "scale(2) translate(10
        // 5)".
        use.SetName("g");
        use.DeleteAttribute("href");
        if (use.Attribute("x") || use.Attribute("y"))
            use.SetAttribute("transform", fmt::format("{} translate({} {})", attribute(use, "transform"),
                                                      use.DoubleAttribute("x"), use.DoubleAttribute("y"))
                                              .c_str());
        auto* copy = use.InsertFirstChild(piece->DeepClone(use.GetDocument()))->ToElement();
        // Without this, a piece borrowed twice would put the same id into the document twice.
        copy->DeleteAttribute("id");
        compose(*copy, {path, piece->GetLineNum()}, depth + 1);
    }

    // Parses each lender once. A map leaves its entries in place as it grows, so a piece found
    // earlier stays valid while nested borrowings add more lenders.
    const XMLElement& rootOf(const Source& lender) {
        auto [entry, isNew] = lenders_.try_emplace(lender.path);
        if (isNew)
            parseInto(entry->second, lender);
        return *entry->second.RootElement();
    }

    const Sources& sources_;
    const Look& look_;
    std::map<std::string, XMLDocument> lenders_;
};

/// Turns a shape into a group: the shade, then the highlight and the colour, each moved and clipped, then the outline.
void carve(XMLElement& shape, const std::string& colour, const Relief& relief, int serial) {
    XMLDocument& document = *shape.GetDocument();
    // Keeps only the geometry and other plain attributes. Those removed here stay on the group,
    // apart from the class, so that a transform or an opacity applies once to the whole and not
    // again to each layer.
    XMLElement& bare = *shape.ShallowClone(&document)->ToElement();
    for (const char* name : {"id", "class", "transform", "opacity", "clip-path", "part", "pivot", "hidden"})
        bare.DeleteAttribute(name);
    shape.SetName("g");
    shape.DeleteAttribute("class");

    const auto addCopy = [&](XMLElement& parent, const std::string& paint, double shift) {
        constexpr double kSideways = 0.7;
        XMLElement& copy = *parent.InsertEndChild(bare.ShallowClone(&document))->ToElement();
        copy.SetAttribute("class", paint.c_str());
        copy.SetAttribute("transform", fmt::format("translate({} {})", shift * kSideways, shift).c_str());
    };
    const auto addClipped = [&](XMLElement& parent, std::string_view role, double shift) -> XMLElement& {
        // Clip paths are found by id, so the serial must differ for each carved shape of a
        // drawing.
        const std::string id = fmt::format("solid-{}-{}", serial, role);
        XMLElement& clip = *parent.InsertNewChildElement("clipPath");
        clip.SetAttribute("id", id.c_str());
        addCopy(clip, {}, shift);
        XMLElement& group = *parent.InsertNewChildElement("g");
        group.SetAttribute("clip-path", fmt::format("url(#{})", id).c_str());
        return group;
    };
    // Later layers cover earlier ones. For "solid" the lit area is the shape moved by (-3.36,
    // -4.8), which leaves shade along the lower right edge. Within it the colour lies (2.1, 3) off
    // the highlight, which leaves light along the upper left. The outline comes last and covers
    // the seams.
    addCopy(shape, colour + "-shade", 0);
    XMLElement& lit = addClipped(addClipped(shape, "whole", 0), "lit", -relief.shade);
    addCopy(lit, colour + "-light", 0);
    addCopy(lit, colour, relief.light);
    addCopy(shape, relief.outline, 0);
    // The template was never put into the tree, so it is released by hand.
    document.DeleteNode(&bare);
}

void carveSolids(XMLElement& element, int& serial) {
    // Just two classes count, the colour first: "fur solid" is carved, "solid fur" is not. The
    // return keeps the walk out of the layers just made.
    if (const std::vector<std::string> classes = wordsOf(element, "class"); classes.size() == 2)
        if (const auto* relief = std::ranges::find(kReliefs, classes[1], &Relief::name); relief != kReliefs.end())
            return carve(element, classes[0], *relief, ++serial);
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        carveSolids(*child, serial);
}

SourceList styleSheets(const Sources& sources) { return sources.below("art", ".css"); }

// Scans the text for links instead of parsing it, and follows each lender in turn. A path is
// entered only once, which ends circles; local links and files that are not among the sources are
// passed over.
void addLenders(const Sources& sources, const Source& source, std::set<std::string>& paths) {
    constexpr std::string_view kLink = "href=\"";
    const std::string& text = source.text;
    for (std::size_t at = text.find(kLink); at != std::string::npos; at = text.find(kLink, at)) {
        at += kLink.size();
        const std::string file = text.substr(at, text.find_first_of("#\"", at) - at);
        const Source* lender = file.empty() ? nullptr : sources.find(besideSource(source.path, file));
        if (lender && paths.insert(lender->path).second)
            addLenders(sources, *lender, paths);
    }
}

[[noreturn]] void throwRendererFault(const Location& where, GError* error) {
    // Owns the error so that it is freed after its message has gone into the exception; a null
    // error is allowed.
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw SourceError(where, "this SVG cannot be drawn", error ? error->message : "");
}

} // namespace

Drawing::Drawing(const Sources& sources, const Source& source, const Look& look) : where_{source.path, 1} {
    parseInto(document_, source);
    measure();
    // Pieces are copied in before the look's colours and the carving, so that both apply to them
    // as well.
    Composer(sources, look).compose(root(), where_, 0);
    recolour(root(), look.colours);
    int serial = 0;
    carveSolids(root(), serial);

    std::string palette;
    for (const Source* sheet : styleSheets(sources))
        palette += sheet->text;
    XMLElement* style = document_.NewElement("style");
    style->SetText(palette.c_str());
    root().InsertFirstChild(style);
    root().SetAttribute("xmlns", "http://www.w3.org/2000/svg");
}

void Drawing::measure() {
    // A viewBox without exactly four numbers counts as absent. The size in design units may differ
    // from it: a viewBox of 100 by 50 with a width of 200 and a height of 100 renders as 200 by
    // 100 pixels at density 1.
    if (const std::vector<double> box = numbersIn(attribute(root(), "viewBox")); box.size() == 4)
        viewBox_ = {box[0], box[1], box[2], box[3]};
    else
        viewBox_ = {0, 0, root().DoubleAttribute("width"), root().DoubleAttribute("height")};
    if (viewBox_.width <= 0 || viewBox_.height <= 0)
        throw SourceError(where_, "the picture has no size", "give <svg> a viewBox, or a width and a height");
    width_ = root().DoubleAttribute("width", viewBox_.width);
    height_ = root().DoubleAttribute("height", viewBox_.height);
    root().SetAttribute("viewBox",
                        fmt::format("{} {} {} {}", viewBox_.x, viewBox_.y, viewBox_.width, viewBox_.height).c_str());
    // With these gone, the viewport passed at rendering alone decides the size.
    root().DeleteAttribute("width");
    root().DeleteAttribute("height");
}

// The source must be among `sources`, since its own path is looked up again below. The set is
// sorted, so the order in which lenders are found does not change the hash.
Hash Drawing::inputs(const Sources& sources, const Source& source) {
    std::set<std::string> paths{source.path};
    addLenders(sources, source, paths);
    Hash hash = hashOf(styleSheets(sources)).add(source.path);
    for (const std::string& path : paths)
        hash.add(sources.find(path)->hash);
    return hash;
}

Image Drawing::render(double density, const std::string& id) {
    GError* error = nullptr;
    if (!parsed_) {
        tinyxml2::XMLPrinter printer(nullptr, true);
        // The printer's size counts the closing zero byte, which must not reach the parser.
        document_.Print(&printer);
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(printer.CStr()), printer.CStrSize() - 1, &error);
        if (!handle)
            throwRendererFault(where_, error);
        parsed_.reset(handle, g_object_unref);
    }
    const RsvgRectangle viewport{0, 0, width_ * density, height_ * density};
    // The image is rounded to whole pixels, at least one each way, while the viewport keeps the
    // exact size: 33.3 units at density 2 give 67 pixels for a viewport of 66.6.
    Image image(std::max(1, static_cast<int>(std::lround(viewport.width))),
                std::max(1, static_cast<int>(std::lround(viewport.height))));
    const std::string link = "#" + id;
    // A single element is drawn where it sits in the whole picture, so layers rendered one by one
    // line up.
    if (!rsvg_handle_render_layer(parsed_.get(), Canvas(image).context(), id.empty() ? nullptr : link.c_str(),
                                  &viewport, &error))
        throwRendererFault(where_, error);
    return image;
}

// Reading stops at the first word that is no number: "10 auto 5" gives 10 alone.
std::vector<double> numbersIn(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<double>(stream), {}};
}

std::string besideSource(const std::string& sourcePath, const std::string& relativePath) {
    return (std::filesystem::path(sourcePath).parent_path() / relativePath).lexically_normal().generic_string();
}

} // namespace ferrowick::content
