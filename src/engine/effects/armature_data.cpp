#include "engine/effects/armature_data.h"

#include <algorithm>
#include <span>

#include <rapidjson/document.h>

#include "engine/actions/easing.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

NameMap<bool> dataSets;
NameMap<ArmatureDataPtr> armatures;

// Whatever is missing or of the wrong kind reads as its default, so a damaged file cannot crash.

const Json& member(const Json& object, const char* key) {
    static const Json kNothing;
    return object.IsObject() && object.HasMember(key) ? object[key] : kNothing;
}

float number(const Json& value, float fallback = 0) { return value.IsNumber() ? value.GetFloat() : fallback; }

std::string text(const Json& value) { return value.IsString() ? value.GetString() : ""; }

std::span<const Json> items(const Json& value) {
    return value.IsArray() ? std::span(value.Begin(), value.Size()) : std::span<const Json>{};
}

BonePose readPose(const Json& json) {
    return {{number(member(json, "x")), number(member(json, "y"))},
            number(member(json, "rotation")),
            {number(member(json, "scaleX"), 1), number(member(json, "scaleY"), 1)},
            number(member(json, "alpha"), 1)};
}

auto easingNamed(std::string_view name) -> float (*)(float) {
    if (name == "in")
        return [](float t) { return t * t; };
    if (name == "out")
        return ease::sineOut;
    if (name == "smooth")
        return ease::sineInOut;
    return [](float t) { return t; };
}

int indexOfBone(const ArmatureData& armature, const std::string& name) {
    const auto found = std::ranges::find(armature.bones, name, &ArmatureData::Bone::name);
    return found == armature.bones.end() ? ArmatureData::kNoParent : static_cast<int>(found - armature.bones.begin());
}

ArmatureData::Animation readAnimation(const Json& json, const ArmatureData& armature) {
    ArmatureData::Animation animation{text(member(json, "name")), number(member(json, "duration"))};
    for (const auto& bone : armature.bones) {
        auto& track = animation.tracks.emplace_back();
        for (const Json& key : items(member(member(json, "tracks"), bone.name.c_str())))
            track.push_back({number(member(key, "time")), readPose(key), easingNamed(text(member(key, "ease")))});
        std::ranges::stable_sort(track, {}, &ArmatureData::Keyframe::time);
    }
    return animation;
}

SpriteFramePtr readPicture(const Json& atlas, const std::shared_ptr<Texture>& texture, const std::string& name) {
    std::vector<float> numbers;
    for (const Json& value : items(member(member(atlas, "frames"), name.c_str())))
        numbers.push_back(number(value));
    return makeSpriteFrame(name, texture, numbers, number(member(atlas, "scale"), 1));
}

bool readDataSet(std::string_view skeletonFile, std::string_view atlasFile) {
    rapidjson::Document skeleton;
    rapidjson::Document atlas;
    skeleton.Parse(files::readAsset(skeletonFile).c_str());
    atlas.Parse(files::readAsset(atlasFile).c_str());
    if (!skeleton.IsObject() || !member(atlas, "texture").IsString()) {
        warn("cannot read the armature file {}", skeleton.IsObject() ? atlasFile : skeletonFile);
        return false;
    }
    const auto texture = loadTextureBeside(atlasFile, text(member(atlas, "texture")));
    if (!texture)
        return false;

    for (const Json& json : items(member(skeleton, "armatures"))) {
        ArmatureData armature;
        for (const Json& bone : items(member(json, "bones")))
            armature.bones.push_back(
                {text(member(bone, "name")), indexOfBone(armature, text(member(bone, "parent"))), readPose(bone)});
        for (const Json& entry : items(member(json, "parts"))) {
            const ArmatureData::Part part{indexOfBone(armature, text(member(entry, "bone"))),
                                          readPicture(atlas, texture, text(member(entry, "frame"))),
                                          readPose(entry).position};
            if (part.picture && part.bone != ArmatureData::kNoParent)
                armature.parts.push_back(part);
            else
                warn("the armature file {} has parts without a bone or a picture", skeletonFile);
        }
        for (const Json& animation : items(member(json, "animations")))
            armature.animations.push_back(readAnimation(animation, armature));
        armatures.insert_or_assign(text(member(json, "name")), std::make_shared<ArmatureData>(std::move(armature)));
    }
    return true;
}

} // namespace

bool loadArmatures(std::string_view dataName, std::string_view skeletonFile, std::string_view atlasFile) {
    return findOrLoad(dataSets, dataName, [=] { return readDataSet(skeletonFile, atlasFile); });
}

ArmatureDataPtr findArmature(std::string_view name) { return findOrEmpty(armatures, name); }

void clearArmatures() {
    dataSets.clear();
    armatures.clear();
}

} // namespace engine
