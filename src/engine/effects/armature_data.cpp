/*
 * Reads skeleton and atlas files into shared armature data and keeps it under the armature's own
 * name. Bones are read first, because parts and animation tracks refer to them by index. A second
 * table remembers the data sets by name, apart from the armatures that came out of them.
 */
#include "engine/effects/armature_data.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"

namespace engine {
namespace {

NameMap<bool> dataSets;
NameMap<ArmatureDataPtr> armatures;

// Absent fields are neutral, as poses are combined by adding positions and rotations and
// multiplying scales and alphas.
BonePose readPose(JsonValue json) {
    return {{json["x"].asFloat(), json["y"].asFloat()},
            json["rotation"].asFloat(),
            {json["scaleX"].asFloat(1), json["scaleY"].asFloat(1)},
            json["alpha"].asFloat(1)};
}

// An unknown name gives the same answer as no parent: a bone becomes a root, while a part is left
// out.
int indexOfBone(const ArmatureData& armature, const std::string& name) {
    const auto found = std::ranges::find(armature.bones, name, &ArmatureData::Bone::name);
    return found == armature.bones.end() ? ArmatureData::kNoParent : static_cast<int>(found - armature.bones.begin());
}

ArmatureData::Animation readAnimation(JsonValue json, const ArmatureData& armature) {
    ArmatureData::Animation animation{json["name"].asString(), json["duration"].asFloat()};
    for (const auto& bone : armature.bones) {
        // Every bone gets a track, even an empty one, so that a track's index is always its bone's
        // index.
        auto& track = animation.tracks.emplace_back();
        for (const JsonValue key : json["tracks"][bone.name])
            track.push_back({key["time"].asFloat(), readPose(key), ease::named(key["ease"].asString())});
        // Sampling searches the track by time and needs it sorted; keyframes at equal times keep
        // their order in the file.
        std::ranges::stable_sort(track, {}, &ArmatureData::Keyframe::time);
    }
    return animation;
}

SpriteFramePtr readPicture(JsonValue atlas, const std::shared_ptr<Texture>& texture, const std::string& name) {
    const auto numbers = atlas["frames"][name].toFloats();
    return numbers ? makeSpriteFrame(name, texture, *numbers, atlas["scale"].asFloat(1)) : nullptr;
}

bool readDataSet(std::string_view skeletonFile, std::string_view atlasFile) {
    const JsonDocument skeleton = loadJsonObject(skeletonFile, {"armatures"});
    if (!skeleton.root().exists())
        return false;
    const JsonDocument atlas = loadJsonObject(atlasFile, {"texture"});
    // The texture is settled before any armature is stored, so a failure here leaves the table as
    // it was.
    const auto texture = atlas.root().exists() ? loadTextureBeside(atlasFile, atlas["texture"].asString()) : nullptr;
    if (!texture)
        return false;

    for (const JsonValue json : skeleton["armatures"]) {
        ArmatureData armature;
        // The lookup sees only the bones added so far. A bone listed before its parent therefore
        // finds none and becomes a root, which keeps every parent index below its child's.
        for (const JsonValue bone : json["bones"])
            armature.bones.push_back(
                {bone["name"].asString(), indexOfBone(armature, bone["parent"].asString()), readPose(bone)});
        for (const JsonValue entry : json["parts"]) {
            const ArmatureData::Part part{indexOfBone(armature, entry["bone"].asString()),
                                          readPicture(atlas.root(), texture, entry["frame"].asString()),
                                          readPose(entry).position};
            if (part.picture && part.bone != ArmatureData::kNoParent)
                armature.parts.push_back(part);
            else
                warn("the armature file {} has parts without a bone or a picture", skeletonFile);
        }
        for (const JsonValue animation : json["animations"])
            armature.animations.push_back(readAnimation(animation, armature));
        // A later armature of the same name takes the place of the earlier one; nodes that hold
        // the earlier data keep it.
        armatures.insert_or_assign(json["name"].asString(), std::make_shared<ArmatureData>(std::move(armature)));
    }
    return true;
}

} // namespace

bool loadArmatures(std::string_view dataName, std::string_view skeletonFile, std::string_view atlasFile) {
    return findOrLoad(dataSets, dataName, [=] { return readDataSet(skeletonFile, atlasFile); });
}

ArmatureDataPtr findArmature(std::string_view name) { return findOrEmpty(armatures, name); }

// Both tables go together: a data set still marked as loaded would not be read again, and its
// armatures would stay missing. Nodes that share the data keep it alive.
void clearArmatures() {
    dataSets.clear();
    armatures.clear();
}

} // namespace engine
