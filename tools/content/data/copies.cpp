/*
 * Plans jobs that pass files through unchanged. Each source under shaders goes out under its own
 * path, a shader without a .vsh partner gets the generic vertex shader under the missing name, and
 * each entry of the system file list copies a file from the disk.
 */
#include "content/data/copies.h"

#include "content/disk.h"
#include "content/yaml.h"

#include <fmt/format.h>

namespace ferrowick::content {

namespace {

constexpr std::string_view kSystemFileList = "system_files.yaml";
constexpr std::string_view kGenericVertexShader = "shaders/generic.vsh";

// The file is read while planning, so its bytes count in the hash and a missing package fails
// here. The action copies the bytes and the path node, since the parsed list is gone by the time
// it runs.
Job planSystemFile(const Yaml& path, const Yaml& origin) {
    origin.allowKeys({"from", "package"});
    const std::optional<std::string> bytes = readFile(origin.at("from").text());
    if (!bytes)
        origin.fail(fmt::format("cannot read {}", origin["from"].text()),
                    fmt::format("install the package {}", origin.at("package").text()));
    return {path.text(), Hash().add(*bytes), [=](Output& output) { output.write(path.text(), *bytes, path.where()); }};
}

/// The game asks for a pair of files, so a fragment shader that stands alone gets a copy of the generic vertex shader.
void planVertexShaders(const Sources& sources, Jobs& jobs) {
    const Source* generic = sources.find(kGenericVertexShader);
    for (const Source* shader : sources.below("shaders")) {
        const std::string partner = std::filesystem::path(shader->path).replace_extension(".vsh");
        // shaders/glow.fsh looks for shaders/glow.vsh; a .vsh file finds itself and is skipped.
        // The action keeps pointers to both shaders, so the sources must outlive the jobs.
        if (generic && !sources.find(partner))
            jobs.push_back({partner, Hash().add(generic->text),
                            [=](Output& output) { output.write(partner, generic->text, {shader->path}); }});
    }
}

} // namespace

Jobs planCopies(const Sources& sources) {
    Jobs jobs = jobPerFile(sources.below("shaders"), [](const Source& source, Output& output) {
        output.write(source.path, source.text, {source.path});
    });
    planVertexShaders(sources, jobs);
    if (const Source* source = sources.find(kSystemFileList)) {
        const Yaml list = Yaml::parse(*source);
        for (const auto& [path, origin] : list.entries())
            jobs.push_back(planSystemFile(path, origin));
    }
    return jobs;
}

} // namespace ferrowick::content
