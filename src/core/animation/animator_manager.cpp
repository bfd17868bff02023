/*
 * Builds one JSON object in memory, parameters before animations, and writes it as plain text; the
 * key "anyAnimation" is left out altogether when the pointer is null.
 */
#include "core/animation/animator_manager.h"

#include "core/data/json_writer.h"

namespace ferrowick {

bool AnimatorManager::saveAnimator(std::span<const AnimateData> animations, std::span<const AnimateParam> parameters,
                                   const AnimateData* anyAnimation, const std::string& path) {
    JsonWriter json;
    json.beginObject().key("animateParams").array(parameters).key("animations").array(animations);
    if (anyAnimation)
        anyAnimation->convertToJsonObject(json.key("anyAnimation"));
    return writeAuthoredFile(path, json.endObject().text());
}

} // namespace ferrowick
