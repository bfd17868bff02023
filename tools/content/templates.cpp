/*
 * Gathers named definitions from many files and writes each out in full on request. The
 * constructor fills names_ and definitions_ in step, so a position found in the one indexes the
 * other. expand() first merges the bases under a definition with inherit(), then walks the result
 * with expandValue(), which substitutes parameters, unrolls repeats and recurses through
 * expandMap(). With Reuse::Use, expandMap() also calls inherit() for the pieces it meets on the
 * way down. Each scope extends its own copy of the parameters, so nothing leaks back to the scope
 * around it.
 */
#include "content/templates.h"

#include "core/text/strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

constexpr int kDeepestNesting = 64;
constexpr std::string_view kWith = "with";
constexpr std::string_view kRepeat = "repeat";
constexpr std::string_view kRemove = "remove";

/// Maps merge key by key, an empty value changes nothing, and anything else replaces.
Yaml merge(Yaml base, const Yaml& over) {
    if (over.isNull() && !base.isNull())
        return base;
    if (!base.isMap() || !over.isMap())
        return over;
    // A key that the base lacks reads as null, and merging onto null yields the new value, so
    // additions need no case of their own.
    for (const auto& [key, value] : over.entries())
        base.set(key, merge(base[key.text()], value));
    return base;
}

/// Whether a `$` anywhere in the value is followed, in the same scalar, by the text.
bool mentions(const Yaml& value, std::string_view text) {
    // Without a `$` the inner search gives npos, and a search from npos finds nothing. Text that
    // stands only before the first `$` does not count either.
    if (value.isScalar())
        return value.text().find(text, value.text().find('$')) != std::string::npos;
    if (value.isList())
        return std::ranges::any_of(value.items(), [&](const Yaml& item) { return mentions(item, text); });
    return std::ranges::any_of(value.entries(), [&](const Yaml::Entry& entry) {
        return mentions(entry.key, text) || mentions(entry.value, text);
    });
}

void rejectIdleParameters(const Yaml& definition, const Yaml& base) {
    std::vector<std::string> declared;
    for (const auto& [name, value] : base[kWith].entries())
        declared.push_back(name.text());
    // A parameter passes if the definition itself mentions it after a `$`; otherwise a base must
    // declare it under `with`, or choice() throws. This catches a misspelt name that would have no
    // effect.
    for (const auto& [name, value] : definition[kWith].entries())
        if (!mentions(definition, name.text()))
            name.choice(declared, "parameter");
}

} // namespace

Templates::Templates(const SourceList& files, Output& output, Reuse reuse)
    : reuse_(reuse), keyword_(reuse == Reuse::Use ? "use" : "extends") {
    // Each file has its own slot, so names keep the order of the files whatever order they are
    // parsed in. A file that fails leaves its slot null, which has no entries to add below.
    std::vector<Yaml> trees(files.size());
    output.attemptAll(files.size(), [&](std::size_t i, Output&) {
        Yaml tree = Yaml::parse(*files[i]);
        if (!tree.isMap() && !tree.isNull())
            tree.fail("expected names with definitions");
        trees[i] = std::move(tree);
    });
    for (const Yaml& tree : trees) {
        for (const Yaml::Entry& entry : tree.entries()) {
            if (const auto taken = std::ranges::find(names_, entry.key.text()); taken != names_.end()) {
                const Location& other = definitions_[static_cast<std::size_t>(taken - names_.begin())].key.where();
                output.fail(entry.key.where(), fmt::format("'{}' is defined twice", *taken),
                            fmt::format("also in {}:{}", other.file, other.line));
                continue;
            }
            names_.push_back(entry.key.text());
            definitions_.push_back(entry);
        }
    }
}

std::vector<const Yaml::Entry*> Templates::definitions() const {
    std::vector<const Yaml::Entry*> shown;
    for (const Yaml::Entry& entry : definitions_)
        if (!entry.key.text().starts_with('_'))
            shown.push_back(&entry);
    return shown;
}

Yaml Templates::expand(const Yaml& definition, const Yaml& name) const {
    const Parameters parameters{{"name", name}, {"id", Yaml(toLower(name.text()), name.where())}};
    try {
        // Bases are merged before anything is substituted, so that formulas and repeats inherited
        // from a base see the values that the definition puts in their place.
        return expandValue(inherit(definition, parameters, 0), parameters, 0);
    } catch (const SourceError& error) {
        // The fault may lie in a base that many definitions share.
        const Diagnostic& fault = error.diagnostic();
        throw SourceError(fault.where, fmt::format("{}, in {}", fault.message, name.text()), fault.hint);
    }
}

void Templates::forEach(Output& output, const std::function<void(const Yaml&, const Yaml&)>& compile) const {
    for (const Yaml::Entry* entry : definitions())
        output.attempt([&] { compile(entry->key, expand(entry->value, entry->key)); });
}

Yaml Templates::inherit(const Yaml& definition, const Parameters& parameters, int depth) const {
    const Yaml* bases = definition.isMap() ? definition.find(keyword_) : nullptr;
    if (!bases)
        return definition;
    // The depth counts the links of one chain of bases, not the bases side by side. A cycle would
    // otherwise recurse without end.
    if (depth > kDeepestNesting)
        bases->fail("this definition is built from itself");
    Yaml merged;
    // Later bases go over earlier ones, and the definition's own keys go over them all.
    for (const Yaml& base : bases->oneOrMany()) {
        const Yaml& found = definitions_[substitute(base, parameters).choice(names_, "definition")].value;
        merged = merge(std::move(merged), inherit(found, parameters, depth + 1));
    }
    Yaml own = definition;
    own.erase(keyword_);
    // Merging the empty map that is left over a list would replace the list, so a definition that
    // adds nothing hands the list on as it is.
    if (own.entries().empty() && merged.isList())
        return merged;
    rejectIdleParameters(own, merged);
    merged = merge(std::move(merged), own);
    // Only the outermost value moves, so that a fault in the whole points at the definition; the
    // keys and values inside keep the places where they were written.
    merged.moveTo(definition.where());
    return merged;
}

Yaml Templates::expandValue(const Yaml& value, const Parameters& parameters, int depth) const {
    if (value.isScalar())
        return substitute(value, parameters);
    if (value.isMap())
        return expandMap(value, parameters, depth);
    if (value.isNull())
        return value;
    Yaml list(Yaml::Type::List, value.where());
    for (const Yaml& item : value.items())
        forEachTurn(item, parameters, depth,
                    [&](const Parameters& turn) { list.append(expandValue(item, turn, depth)); });
    return list;
}

Yaml Templates::expandMap(const Yaml& map, const Parameters& outer, int depth) const {
    const Yaml* bases = map.find(keyword_);
    const Yaml* with = map.find(kWith);
    if (bases && reuse_ == Reuse::Use) {
        if (depth > kDeepestNesting)
            bases->fail("this piece contains itself");
        // The arguments belong to the place of use: the piece's own parameters must not hide those around it.
        Yaml use = map;
        // An argument `n: $n`, used where n is 3, becomes `n: 3` before the piece is merged in.
        // Left alone, it would refer to the piece's own n.
        if (with)
            use.set({std::string(kWith), with->where()}, expandValue(*with, outer, depth));
        // inherit() has taken the keyword out, so the next pass treats the piece as ordinary data.
        // The larger depth is what ends a piece that contains itself further down.
        return expandValue(inherit(use, outer, 0), outer, depth + 1);
    }

    const Parameters bound = with ? bind(*with, outer, depth) : Parameters();
    const Parameters& parameters = with ? bound : outer;
    Yaml result(Yaml::Type::Map, map.where());
    for (const Yaml::Entry& entry : map.entries()) {
        // A quoted "remove" is ordinary text. Where `bases` is still set at this point, the map
        // extends another kind of definition, so its `with` and its removals are kept in the
        // result.
        const bool isRemoved = entry.value.isScalar() && !entry.value.isQuoted() && entry.value.text() == kRemove;
        if (entry.key.text() == kRepeat || (entry.key.text() == kWith && !bases))
            continue;
        forEachTurn(entry.value, parameters, depth, [&](const Parameters& turn) {
            // Entries may share a key once it is substituted. A key `$i` repeated three times
            // gives 1, 2 and 3; a later entry 2 merges over the second, or drops it if its value
            // is `remove`.
            const Yaml key = substitute(entry.key, turn);
            if (isRemoved && !bases)
                result.erase(key.text());
            else if (const Yaml* earlier = result.find(key.text()))
                result.set(key, merge(*earlier, expandValue(entry.value, turn, depth)));
            else
                result.set(key, expandValue(entry.value, entry.key.text() == kWith ? outer : turn, depth));
        });
    }
    return result;
}

// The copy starts with the surrounding parameters, and names bound here hide those. Formulas are
// bound in written order, so one that uses another must stand after it.
Parameters Templates::bind(const Yaml& with, Parameters parameters, int depth) const {
    // Plain values go first, so that a formula may use one that stands after it.
    for (const bool formulas : {false, true})
        for (const auto& [name, value] : with.entries())
            if (mentions(value, "$") == formulas)
                parameters[name.text()] = expandValue(value, parameters, depth);
    return parameters;
}

void Templates::forEachTurn(const Yaml& value, const Parameters& parameters, int depth,
                            const std::function<void(const Parameters&)>& turn) const {
    const Yaml* written = value.isMap() ? value.find(kRepeat) : nullptr;
    if (!written)
        return turn(parameters);
    const Yaml repeat = expandValue(*written, parameters, depth);
    // A number gives that many turns and a list one turn per item. Zero, a negative number or an
    // empty list gives none, which leaves the entry out.
    const auto count = repeat.isScalar() ? repeat.integer() : static_cast<int>(repeat.items().size());
    for (int i = 0; i < count; ++i) {
        Parameters inner = parameters;
        inner["i"] = Yaml(std::to_string(i + 1), repeat.where());
        inner["i0"] = Yaml(std::to_string(i), repeat.where());
        // Over [red, blue] the second turn has i = 2, i0 = 1 and item = blue. The members of a map
        // item also become parameters under their own names, and hide outer ones.
        if (repeat.isList()) {
            const Yaml& item = inner["item"] = repeat.items()[static_cast<std::size_t>(i)];
            if (item.isMap())
                for (const auto& [name, member] : item.entries())
                    inner[name.text()] = member;
        }
        turn(inner);
    }
}

} // namespace ferrowick::content
