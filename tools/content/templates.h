#pragma once

#include "content/job.h"
#include "content/parameters.h"
#include "content/yaml.h"

#include <functional>
#include <string>
#include <vector>

namespace ferrowick::content {

/// The named definitions of one kind, from any number of files, and the three ways in which they save repetition:
/// starting from another definition, parameters under `with`, and `repeat`. content/README.md describes them.
/// Once made it never changes, so any thread may use it.
class Templates {
public:
    /// How a definition names the ones that it starts from.
    enum class Reuse {
        Extends, ///< `extends`, at its top. Deeper ones belong to other kinds of definition and are left in place.
        Use,     ///< `use`, at any depth.
    };

    /// Each file maps names to definitions. Files that do not parse and names that are taken are faults of `output`.
    Templates(const SourceList& files, Output& output, Reuse reuse = Reuse::Extends);

    /// In the order of the files, without the bases, whose names begin with an underscore.
    std::vector<const Yaml::Entry*> definitions() const;

    /// The definition written out in full. `name` is the value of `$name`, and in lower case that of `$id`.
    Yaml expand(const Yaml& definition, const Yaml& name) const;

    /// Gives each definition, written out in full, to `compile`; a fault in one does not stop the others.
    void forEach(Output& output, const std::function<void(const Yaml& name, const Yaml& definition)>& compile) const;

private:
    Yaml inherit(const Yaml& definition, const Parameters& parameters, int depth) const;
    Yaml expandValue(const Yaml& value, const Parameters& parameters, int depth) const;
    Yaml expandMap(const Yaml& map, const Parameters& outer, int depth) const;
    Parameters bind(const Yaml& with, Parameters parameters, int depth) const;
    void forEachTurn(const Yaml& value, const Parameters& parameters, int depth,
                     const std::function<void(const Parameters&)>& turn) const;

    Reuse reuse_;
    std::string keyword_;
    std::vector<Yaml::Entry> definitions_;
    std::vector<std::string> names_;
};

} // namespace ferrowick::content
