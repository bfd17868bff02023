/*
 * Finds unused classes by elimination: it gathers the names of components and AI states, collects
 * those that are referenced or excused in coverage.yaml, and erases these from the list.
 */
#include "content/data/coverage.h"

#include "content/yaml.h"

#include <set>

namespace ferrowick::content {

std::vector<std::string> unusedClasses(const Index& index, const Sources& sources) {
    std::vector<std::string> classes = index.names(Kind::Component);
    for (std::string& state : index.names(Kind::AiState))
        classes.push_back(std::move(state));

    std::set<std::string> accounted;
    for (const Symbol& reference : index.references())
        if (reference.kind == Kind::Component || reference.kind == Kind::AiState)
            accounted.insert(reference.name);
    if (const Source* source = sources.find("coverage.yaml"))
        for (const Yaml reasons = Yaml::parse(*source); const auto& [reason, names] : reasons.entries())
            for (const Yaml& name : names.oneOrMany())
                accounted.insert(classes[name.choice(classes, "class")]);

    // Erasing comes last because choice() gives a position in the full list. A class that is both
    // used and excused must still be found there.
    std::erase_if(classes, [&](const std::string& name) { return accounted.contains(name); });
    return classes;
}

} // namespace ferrowick::content
