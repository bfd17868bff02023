#include "content/data/preload.h"

#include "content/json.h"

namespace ferrowick::content {

namespace {

enum class Resource { Prefab, Sheet, Animations, Animator, Sound, System };

Json item(Resource type, const std::string& resource) {
    return Json::object({{"resource", resource}, {"type", static_cast<int>(type)}});
}

} // namespace

void writePreloadLists(const Index& index, Output& output) {
    const auto write = [&](const std::string& path, const Json::Array& items) {
        output.write(path, Json(items).text(), {path});
    };

    Json::Array resources;
    for (const std::string& path : index.names(Kind::Sheet))
        resources.push_back(item(Resource::Sheet, path));
    for (const std::string& path : index.names(Kind::AnimationFile))
        resources.push_back(item(Resource::Animations, path));
    for (const std::string& path : index.names(Kind::File))
        if (path.starts_with("animators/"))
            resources.push_back(item(Resource::Animator, path));
    for (const std::string& name : index.names(Kind::Sound))
        resources.push_back(item(Resource::Sound, name));
    write("preload/loading.json", resources);

    // A system named here moves ahead of the others, which would change the order of the damage chain; yet a restart
    // loads this list alone, and an empty queue never finishes. The first system of the fixed order does no harm.
    write("preload/system_loading.json", {item(Resource::System, "ActionSystem")});

    Json::Array prefabs;
    for (const std::string& name : index.names(Kind::Prefab))
        prefabs.push_back(item(Resource::Prefab, index.find(Kind::Prefab, name)->detail));
    write("preload/prefab_loading.json", prefabs);
}

} // namespace ferrowick::content
