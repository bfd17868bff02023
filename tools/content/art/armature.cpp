/*
 * Compiles rigs into a file of skeletons, one atlas picture for all their parts, and a table of
 * where each part lies in it. The rigs are handled one after another, and partsOf adds to the
 * shared atlas on the way, so packing has to wait for the last rig. Bone and part positions are
 * multiplied by the rig's scale and have y turned to point up.
 */
#include "content/art/armature.h"

#include "content/json.h"

#include <fmt/format.h>

namespace ferrowick::content {
namespace {

const std::string kFolder = "res/enemy/";
const std::string kTexture = "boss_tex.png";

/// Parts are turned while the game runs, and stay sharp only if they are finer than the screen.
constexpr double kDensity = 2;

/// The eased motion of a pose is stored as this many straight steps for each of its frames.
constexpr int kKeysPerFrame = 3;

/// Parts may share a name; bones may not.
std::string boneName(const Puppet& puppet, std::size_t part) {
    // The index makes the name unique: part 3, named arm, becomes arm_3. Bones, parts and tracks
    // all take their names from here, and so refer to each other correctly.
    return fmt::format("{}_{}", puppet.parts()[part].name, part);
}

Json::Array bonesOf(const Puppet& puppet, double scale) {
    Json::Array bones;
    for (const Puppet::Part& part : puppet.parts()) {
        // Each part adds exactly one bone, so the count so far is the index of this part.
        Json::Members bone{{"name", boneName(puppet, bones.size())}};
        // The first part is the root and has neither parent nor offset. Others are placed from the
        // pivot of their parent: pivots at y 40 for the parent and 30 for the part give, at scale
        // 0.5, a y of 5.
        if (!bones.empty()) {
            const Puppet::Part& parent = puppet.parts()[part.parent];
            bone.insert(bone.end(), {{"parent", boneName(puppet, part.parent)},
                                     {"x", (part.pivotX - parent.pivotX) * scale},
                                     {"y", (parent.pivotY - part.pivotY) * scale}});
        }
        bones.push_back(Json::object(bone));
    }
    return bones;
}

/// Adds the pictures of the parts to the atlas.
Json::Array partsOf(const Rig& rig, const Puppet& puppet, Frames& atlas) {
    Json::Array parts;
    for (const Puppet::Layer& layer : puppet.layers()) {
        const Puppet::Part& part = puppet.parts()[layer.part];
        const Box box = layer.picture.box();
        // The number starts from 0 for each rig, and the rig's name keeps the frames apart in the
        // shared atlas.
        atlas.push_back({fmt::format("{}/{}", rig.name(), parts.size()), untrimmed(layer.picture.image)});
        // x and y lead from the pivot to the lower left corner of the picture. The box is in
        // pixels of the finer density, so it is divided back: with a pivot 50 below the top at
        // scale 1, and a box from 20 to 60, y is 50 - 60 / 2 = 20.
        parts.push_back(Json::object({
            {"bone", boneName(puppet, layer.part)},
            {"frame", atlas.back().name},
            {"x", (puppet.viewBox().x - part.pivotX) * rig.scale() + box.x / kDensity},
            {"y", (part.pivotY - puppet.viewBox().y) * rig.scale() - (box.y + box.height) / kDensity},
        }));
    }
    return parts;
}

Json::Array keysOf(const Puppet::Part& part, const Pose& pose, double scale) {
    Json::Array keys;
    // The end of the pose gets a key too: 4 frames give 13 keys, at frames 0, 1/3, 2/3 and so on
    // up to 4.
    for (int key = 0; key <= pose.frames * kKeysPerFrame; ++key) {
        const double frame = static_cast<double>(key) / kKeysPerFrame;
        const Placement placed = Puppet::placement(part, pose, pose.progressAt(frame));
        keys.push_back(Json::object({{"time", frame * pose.frameSeconds()},
                                     {"x", placed.x * scale},
                                     {"y", placed.y * scale},
                                     {"rotation", placed.turn},
                                     {"scaleX", placed.scaleX},
                                     {"scaleY", placed.scaleY},
                                     {"alpha", placed.alpha}}));
    }
    return keys;
}

Json::Array animationsOf(const Rig& rig, const Puppet& puppet, Output& output) {
    Json::Array animations;
    for (const auto& [poseName, pose] : rig.poses()) {
        Json::Members tracks;
        // A hidden part gets a track even in a pose that does not move it, since the bones and
        // parts written above carry no mark of being hidden. Motions are found by name, so parts
        // that share a name move alike.
        for (std::size_t index = 0; index < puppet.parts().size(); ++index)
            if (const Puppet::Part& part = puppet.parts()[index]; part.hidden || pose.motions.contains(part.name))
                tracks.emplace_back(boneName(puppet, index), keysOf(part, pose, rig.scale()));
        const std::string name = rig.animationName(poseName);
        animations.push_back(
            Json::object({{"name", name}, {"duration", pose.seconds}, {"tracks", Json::object(tracks)}}));
        output.declare(Kind::Animation, name, rig.where(), fmt::to_string(pose.seconds));
    }
    return animations;
}

} // namespace

void compileArmatures(const std::vector<Rig>& rigs, Output& output) {
    Frames atlas;
    Json::Array armatures;
    for (const Rig& rig : rigs) {
        output.declare(Kind::Armature, rig.name(), rig.where());
        const Puppet puppet = rig.cutOut(kDensity);
        armatures.push_back(Json::object({{"name", rig.name()},
                                          {"bones", bonesOf(puppet, rig.scale())},
                                          {"parts", partsOf(rig, puppet, atlas)},
                                          {"animations", animationsOf(rig, puppet, output)}}));
    }

    // The list must not be empty, as its first rig gives the place that faults and files are tied
    // to.
    const Location& where = rigs.front().where();
    const Page page = packOnePage(atlas, where);
    Json::Members frames;
    for (const Page::Slot& slot : page.slots)
        frames.emplace_back(slot.name, Json::Array(slot.numbers.begin(), slot.numbers.end()));
    output.write(kFolder + "boss_ske.json", Json::object({{"armatures", armatures}}).text(), where);
    output.write(kFolder + "boss_tex.json",
                 Json::object({{"texture", kTexture}, {"scale", kDensity}, {"frames", Json::object(frames)}}).text(),
                 where);
    output.write(kFolder + kTexture, encodePng(page.image), where);
}

} // namespace ferrowick::content
