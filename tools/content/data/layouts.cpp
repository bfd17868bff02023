/*
 * Checks the layout files and writes them as JSON with their pieces expanded. planLayouts() splits
 * the sources into screens, which get a job each, and pieces, which share one job that writes
 * those usable without arguments. Both ways lead through checkedNode(), which walks the tree of
 * nodes, checks every key against kNodeKeys and builds a checked copy. A screen may also have a
 * timeline, which is checked against the tree and put back beside it.
 */
#include "content/data/layouts.h"

#include "content/data/meanings.h"
#include "content/data/words.h"
#include "content/json.h"
#include "content/templates.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

constexpr std::string_view kPiecesPrefix = "layouts/pieces";

// Says which check a value gets in checkedValue(). Free means that the value itself is not
// checked, apart from any list of choices.
enum class Form { Free, Number, Flag, Lengths, Color, EndsInColor, Picture, Text, File };

struct NodeKey {
    std::string name;
    Form form = Form::Free;
    // If this is not empty, the value must be one of these words, whatever the form.
    std::vector<std::string> choices = {};
};

const std::vector<NodeKey> kNodeKeys{
    {"type",
     Form::Free,
     {"node", "sprite", "image", "panel", "button", "text", "rich", "bar", "checkbox", "slider", "scroll", "edit"}},
    {"children"},
    {"pos", Form::Lengths},
    {"size", Form::Lengths},
    {"anchor", Form::Lengths},
    {"scale"},
    {"rotation", Form::Number},
    {"z", Form::Number},
    {"tag", Form::Number},
    {"visible", Form::Flag},
    {"opacity", Form::Number},
    {"color", Form::Color},
    {"touch", Form::Flag},
    {"enabled", Form::Flag},
    {"picture", Form::Picture},
    {"slice"},
    {"flipX", Form::Flag},
    {"fill", Form::Color},
    {"clip", Form::Flag},
    {"pressed", Form::Picture},
    {"disabled", Form::Picture},
    {"text"},
    {"key", Form::Text},
    {"upper", Form::Flag},
    {"font", Form::File},
    {"fontSize", Form::Number},
    {"textColor", Form::Color},
    {"outline", Form::EndsInColor},
    {"shadow", Form::EndsInColor},
    {"align", Form::Free, {"left", "center", "right"}},
    {"valign", Form::Free, {"top", "center", "bottom"}},
    {"lineSpacing", Form::Number},
    {"wrap", Form::Flag},
    {"percent", Form::Number},
    {"mark", Form::Picture},
    {"selected", Form::Flag},
    {"bar", Form::Picture},
    {"thumb", Form::Picture},
    {"inner", Form::Lengths},
    {"zoom", Form::Flag},
    {"maxLength", Form::Number},
};

/// A number, or a share of the parent with an offset: "50%", "100%-20".
bool isLength(std::string_view text) {
    // "100%-20" splits into the share 100 and the offset -20. "50%" has an empty offset and
    // passes, while "50%20" fails because an offset needs a sign.
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos)
        return parseNumber(text).has_value();
    const std::string_view offset = text.substr(percent + 1);
    const bool isSigned = offset.starts_with('+') || offset.starts_with('-');
    return parseNumber(text.substr(0, percent)) && (offset.empty() || (isSigned && parseNumber(offset)));
}

/// Tidies the "50%+-20" that arithmetic leaves behind.
Yaml checkedLengths(const Yaml& pair) {
    if (!pair.isList() || pair.items().size() != 2)
        pair.fail("expected [x, y]");
    // A new list is built because the text may change; each length keeps its own location, so
    // later faults still point at the right place.
    Yaml tidy(Yaml::Type::List, pair.where());
    for (const Yaml& length : pair.items()) {
        std::string text = length.text();
        // Drops the plus sign, so "50%+-20" becomes "50%-20". This has to happen before the check,
        // which would refuse the two signs.
        if (const std::size_t signs = text.find("+-"); signs != std::string::npos)
            text.erase(signs, 1);
        if (!isLength(text))
            length.fail(fmt::format("'{}' is not a length", text), "write 120, 50% or 100%-20");
        tidy.append({text, length.where()});
    }
    return tidy;
}

Yaml checkedValue(const NodeKey& key, const Yaml& value, Output& output) {
    if (!key.choices.empty())
        value.choice(key.choices, key.name);
    // Most calls here are made for their check alone and their result is dropped, so the value
    // goes on as it was written. Lengths are the exception, as they come back tidied. The path
    // from refer() can be dropped too, since pictures, texts and plain files keep their names
    // unchanged.
    switch (key.form) {
    case Form::Free: break;
    case Form::Number: value.number(); break;
    case Form::Flag: value.flag(); break;
    case Form::Lengths: return checkedLengths(value);
    case Form::Color: checkColor(value); break;
    // In a list such as [2, color] the last item is checked as the color. A value without items is
    // checked as a color itself.
    case Form::EndsInColor: checkColor(value.items().empty() ? value : value.items().back()); break;
    case Form::Picture: refer(Meaning::Picture, value.text(), value.where(), output); break;
    case Form::Text: refer(Meaning::Text, value.text(), value.where(), output); break;
    case Form::File: refer(Meaning::File, value.text(), value.where(), output); break;
    }
    return value;
}

Yaml checkedNode(const Yaml& node, Output& output) {
    // The names stand in the same order as kNodeKeys, so the position that choice() gives for a
    // key is also the position of its row.
    static const std::vector<std::string> kNames = namesOf(kNodeKeys);
    Yaml checked(Yaml::Type::Map, node.where());
    for (const auto& [key, value] : node.entries()) {
        if (key.text() != "children") {
            checked.set(key, checkedValue(kNodeKeys[key.choice(kNames, "key")], value, output));
            continue;
        }
        // Children are a map from name to node. Each is attempted by itself, and one that fails is
        // left out, because set() is not reached when the inner check throws.
        Yaml children(Yaml::Type::Map, value.where());
        for (const Yaml::Entry& child : value.entries())
            output.attempt([&] { children.set(child.key, checkedNode(child.value, output)); });
        checked.set(key, std::move(children));
    }
    return checked;
}

void checkTimeline(const Yaml& timeline, const Yaml& root) {
    for (const auto& [path, tracks] : timeline.entries()) {
        // Follows the path down from the root: menu/title looks for menu among the root's children
        // and then for title among the children of menu. The first name that is missing ends the
        // search with a fault at the path.
        const Yaml* node = &root;
        for (const std::string& name : split(path.text(), "/"))
            if (node = (*node)["children"].find(name); !node)
                path.fail(fmt::format("there is no node '{}'", path.text()));
        tracks.allowKeys({"x", "y", "scale", "rotation", "opacity"});
    }
}

void compileLayout(const Source& source, const Templates& pieces, Output& output) {
    const Yaml root = pieces.expand(Yaml::parse(source), {source.baseName(), {source.path}});
    Yaml nodes = root;
    // The timeline belongs to the screen and is not a key of a node, so checkedNode() would refuse
    // it. It is taken out of a copy, and root keeps it for the steps below.
    nodes.erase("timeline");
    Yaml layout = checkedNode(nodes, output);
    if (const Yaml* timeline = root.find("timeline")) {
        // Checked against root and not against the checked layout, where a child with a fault is
        // missing and would be reported a second time as an unknown node.
        checkTimeline(*timeline, root);
        layout.set({"timeline", timeline->where()}, *timeline);
    }
    output.write(source.nameBelow("") + ".json", Json::from(layout).text(), {source.path});
}

/// For code that makes a piece while the game runs. One that needs arguments exists only where it is used.
void compilePieces(const Templates& pieces, Output& output) {
    Json::Members members;
    for (const Yaml::Entry* piece : pieces.definitions()) {
        output.attempt([&] {
            // A parameter with a null value has no default. With "width:" left empty and "height:
            // 20" the piece needs a width, so it is left out of this file.
            const auto isRequired = [](const Yaml::Entry& parameter) { return parameter.value.isNull(); };
            if (std::ranges::none_of(piece->value["with"].entries(), isRequired))
                members.emplace_back(piece->key.text(),
                                     Json::from(checkedNode(pieces.expand(piece->value, piece->key), output)));
        });
    }
    output.write(fmt::format("{}.json", kPiecesPrefix), Json::object(members).text(), {std::string(kPiecesPrefix)});
}

} // namespace

Jobs planLayouts(const Sources& sources) {
    SourceList screens;
    SourceList pieceFiles;
    // The split goes by the start of the path, so layouts/pieces/button.yaml is a piece and
    // layouts/menu.yaml a screen.
    for (const Source* source : sources.below("layouts", ".yaml"))
        (source->path.starts_with(kPiecesPrefix) ? pieceFiles : screens).push_back(source);

    // The hash of the pieces is handed to every screen's job, since a screen contains the expanded
    // pieces. A change to one piece therefore rebuilds all screens, including those that do not
    // use it.
    Jobs jobs = jobPerFile(
        screens,
        [pieceFiles](const Source& source, Output& output) {
            compileLayout(source, Templates(pieceFiles, output, Templates::Reuse::Use), output);
        },
        hashOf(pieceFiles));
    // The pieces are planned once more as a job of their own, with the prefix serving as both its
    // name and the name of the file.
    jobs.push_back({std::string(kPiecesPrefix), hashOf(pieceFiles), [pieceFiles](Output& output) {
                        compilePieces(Templates(pieceFiles, output, Templates::Reuse::Use), output);
                    }});
    return jobs;
}

} // namespace ferrowick::content
