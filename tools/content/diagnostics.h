#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

/// A place in the sources. The file is relative to the content folder; line 0 means the whole file.
struct Location {
    std::string file;
    int line = 0;

    auto operator<=>(const Location&) const = default;
};

/// One fault in the sources, with a hint on how to mend it. Any fault fails the build.
struct Diagnostic {
    Location where;
    std::string message;
    std::string hint;

    auto operator<=>(const Diagnostic&) const = default;
};

/// Thrown to give up on one source; the build reports it and carries on with the others.
class SourceError : public std::runtime_error {
public:
    SourceError(Location where, const std::string& message, std::string hint = {});

    const Diagnostic& diagnostic() const { return diagnostic_; }

private:
    Diagnostic diagnostic_;
};

/// "folder/file:line: error: message (hint)", the form that editors jump to.
std::string describe(const Diagnostic& diagnostic, std::string_view folder = {});

/// A hint for a name that is not among the known ones: the closest of them, or all when they are few.
std::string suggest(std::string_view name, const std::vector<std::string>& known);

} // namespace ferrowick::content
