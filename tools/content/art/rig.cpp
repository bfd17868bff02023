/*
 * Reads rigs from YAML and turns their poses into animation frames. readAll() merges each entry
 * with the earlier rig it extends, and the constructor then lays the rig's poses over those of its
 * body types. reels() names the frames at once but leaves drawing to render functions, which cut
 * out a Puppet and film each pose with it. Rigs, and the copies those functions hold, point into
 * the Sources they were read from, so the Sources must outlive them.
 */
#include "content/art/rig.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {
namespace {

constexpr std::string_view kBodiesFile = "rigs/bodies.yaml";

/// The pose whose animation has the bare name of its rig.
const std::string kOnlyPose = "play";
const std::string kPortrait = "portrait";

/// The side of every portrait, so that one anchor and one scale suit them all.
constexpr double kPortraitSide = 128;
constexpr int kMostPortraitFrames = 4;

/// Parts are rendered this much finer than frames, so that turning them leaves them sharp.
constexpr double kOversampling = 2;

/// How deep `overlay` merges: poses and their parts; a part's motion is replaced as a whole.
constexpr int kPoseLevels = 2;

/// Lays one map over another, merging maps `levels` deep.
Yaml overlay(Yaml base, const Yaml& top, int levels) {
    if (!base.isMap())
        base = Yaml(Yaml::Type::Map, top.where());
    // With two levels, laying walk: {arm: B} over walk: {arm: A, leg: L} keeps the leg; with one
    // level the whole of walk is replaced. A value that is not a map replaces what was there at
    // any level.
    for (const auto& [key, value] : top.entries())
        base.set(key, levels > 1 && value.isMap() ? overlay(base[key.text()], value, levels - 1) : value);
    return base;
}

std::vector<std::string> keysOf(const Yaml& map) {
    std::vector<std::string> keys;
    for (const Yaml::Entry& entry : map.entries())
        keys.push_back(entry.key.text());
    return keys;
}

const Yaml& lookUp(const Yaml& map, const Yaml& name, std::string_view what) {
    // The choice is used as an index, so keysOf() must list the keys in the order of the entries.
    return map.entries()[name.choice(keysOf(map), what)].value;
}

/// A rig extends one that stands above it in the same file, and is drawn from the same picture unless it says not.
Yaml withInherited(const Yaml& key, const Yaml& own, const Yaml& earlier) {
    const Yaml* parent = own.find("extends");
    Yaml settings(Yaml::Type::Map, key.where());
    settings.set(Yaml("picture", key.where()), Yaml(key.text() + ".svg", key.where()));
    // `earlier` holds rigs that are already merged, so a chain of rigs passes its settings down
    // step by step.
    const Yaml inherited = parent ? lookUp(earlier, *parent, "earlier rig") : Yaml();
    // Later layers win: the default picture, then the inherited settings, then the rig's own. An
    // inherited rig always has a picture, so red_fox extending fox is drawn from fox.svg unless it
    // names another.
    settings = overlay(overlay(settings, inherited, 1), own, 1);
    // The merge above is one level deep and let the rig's own poses replace all the inherited
    // ones, so they are merged again here, part by part.
    if (inherited.isMap() && inherited.find("poses") && own.find("poses"))
        settings.set(Yaml("poses", key.where()), overlay(inherited["poses"], own["poses"], kPoseLevels));
    return settings;
}

bool isRemoved(const Yaml& pose) { return pose.isScalar() && pose.text() == "remove"; }

std::map<std::string, Pose> readPoses(const Yaml& settings, const Yaml& bodies) {
    Yaml merged(Yaml::Type::Map, settings.where());
    // Where several body types have the same part in the same pose, the one listed last wins; the
    // rig's own poses come after them all.
    for (const Yaml& body : settings["body"].oneOrMany())
        merged = overlay(merged, lookUp(bodies, body, "body type"), kPoseLevels);
    merged = overlay(merged, settings["poses"], kPoseLevels);

    std::map<std::string, Pose> poses;
    for (const auto& [name, pose] : merged.entries()) {
        // Dropped only after merging, as the word has to override a pose that a body type or an
        // earlier rig supplies.
        if (isRemoved(pose))
            continue;
        // The model is sought among all merged poses, so it may stand further down or come from a
        // body type. Only one step is taken: a model's own "like" is not followed.
        const Yaml* model = pose.find("like");
        poses.emplace(name.text(), Pose(model ? overlay(lookUp(merged, *model, "pose"), pose, 1) : pose));
    }
    if (poses.empty())
        settings.fail("the rig has no poses", "give it a body, or poses of its own");
    return poses;
}

/// The square that just holds the figure throughout a pose.
ViewBox frameFigure(const Puppet& puppet, const Pose& pose) {
    const ViewBox& view = puppet.viewBox();
    Box figure;
    for (int frame = 0; frame < pose.frames; ++frame)
        figure = figure.united(trimmed(puppet.draw(pose, pose.progressAt(frame), view, 1)).box());
    // At least 1, as portraitReel() divides by the side even when nothing is visible. A figure 40
    // wide and 100 high gets a side of 100, with 30 to spare left and right.
    const double side = std::max({1, figure.width, figure.height});
    return {view.x + figure.x - (side - figure.width) / 2, view.y + figure.y - (side - figure.height) / 2, side, side};
}

// Expects `animation` to be made from this same `pose`, so that there is a name for each frame.
// Frames are appended, which lets several poses share one list.
void film(const Puppet& puppet, const Pose& pose, const Animation& animation, const ViewBox& view, double density,
          Frames& frames) {
    for (int frame = 0; frame < pose.frames; ++frame)
        frames.push_back({animation.frames[frame], trimmed(puppet.draw(pose, pose.progressAt(frame), view, density))});
}

} // namespace

std::vector<Rig> Rig::readAll(const Sources& sources) {
    const Source* bodiesFile = sources.find(kBodiesFile);
    const Yaml bodies = bodiesFile ? Yaml::parse(*bodiesFile) : Yaml();
    std::vector<Rig> rigs;
    for (const Source* file : sources.below("rigs", ".yaml")) {
        if (file->path == kBodiesFile || file->path == kAnimatorsFile)
            continue;
        const Yaml entries = Yaml::parse(*file);
        // Starts empty for each file, and gains an entry before the next one is read, so a rig can
        // extend only what stands above it.
        Yaml earlier(Yaml::Type::Map, entries.where());
        for (const auto& [key, own] : entries.entries()) {
            earlier.set(key, withInherited(key, own, earlier));
            rigs.push_back(Rig(sources, *file, key.text(), earlier[key.text()], bodies));
            // Rigs without a body keep their hash when the body types change.
            if (bodiesFile && rigs.back().settings_.find("body"))
                rigs.back().inputs_.add(bodiesFile->hash);
        }
    }
    return rigs;
}

// Members are set in the order of their declaration: the picture is looked up before `settings` is
// moved from, and the poses are read from `settings_` after it. A missing picture is reported
// further down, before it is used.
Rig::Rig(const Sources& sources, const Source& file, std::string name, Yaml settings, const Yaml& bodies)
    : sources_(&sources),
      picture_(sources.find(besideSource(file.path, settings.at("picture").text()))),
      name_(std::move(name)),
      settings_(std::move(settings)),
      poses_(readPoses(settings_, bodies)) {
    settings_.allowKeys({"extends", "picture", "variant", "recolour", "scale", "body", "poses", "portrait", "animator",
                         "armature", "sheet"});
    if (!picture_)
        settings_["picture"].fail(fmt::format("there is no drawing \"{}\"", settings_["picture"].text()),
                                  "its path starts at this file's folder");
    inputs_ = Drawing::inputs(sources, *picture_).add(file.hash).add(name_);
}

// For a rig "spark", the pose "play" gives "spark" and "walk" gives "spark_walk".
std::string Rig::animationName(const std::string& pose) const { return pose == kOnlyPose ? name_ : name_ + '_' + pose; }

Animation Rig::animation(const std::string& poseName, const Pose& pose) const {
    Animation result{animationName(poseName), where(), pose.frameSeconds(), {}};
    for (int frame = 0; frame < pose.frames; ++frame)
        result.frames.push_back(fmt::format("{}_{}.png", result.name, frame));
    return result;
}

std::vector<Reel> Rig::reels() const {
    std::vector<Reel> result;
    if (!isArmature())
        result.push_back(poseReel());
    if (const Yaml* poseName = settings_.find(kPortrait))
        result.push_back(portraitReel(*poseName));
    return result;
}

Reel Rig::poseReel() const {
    Reel reel;
    for (const auto& [name, pose] : poses_)
        reel.animations.push_back(animation(name, pose));
    // Captures a copy of the rig, so the reel may outlive this object.
    reel.render = [rig = *this](double density) {
        // cutOut() multiplies by the scale itself, while film() wants pixels to a drawing unit. At
        // density 2 and scale 0.5, layers get 2 pixels to a unit and frames 1.
        const Puppet puppet = rig.cutOut(density * kOversampling);
        Frames frames;
        for (const auto& [name, pose] : rig.poses_)
            film(puppet, pose, rig.animation(name, pose), puppet.viewBox(), density * rig.scale(), frames);
        return frames;
    };
    return reel;
}

Reel Rig::portraitReel(const Yaml& poseName) const {
    if (!poses_.contains(poseName.text()))
        poseName.fail(fmt::format("the rig has no pose \"{}\"", poseName.text()));
    Pose pose = poses_.at(poseName.text());
    // This thins the motion out instead of cutting it short: with 4 frames in place of 8, progress
    // still covers the whole pose, and each frame lasts twice as long.
    pose.frames = std::min(pose.frames, kMostPortraitFrames);
    const Animation portrait = animation(kPortrait, pose);
    const auto render = [rig = *this, pose, portrait](double density) {
        // A first, coarse cut just measures the figure; the second is made at the density that the
        // measure calls for.
        const ViewBox view = frameFigure(rig.cutOut(1), pose);
        // Pixels to a drawing unit: at density 2, a view 64 units wide gets 2 * 128 / 64 = 4. The
        // scale is divided out below because cutOut() multiplies by it.
        const double fit = density * kPortraitSide / view.width;
        Frames frames;
        film(rig.cutOut(fit / rig.scale() * kOversampling), pose, portrait, view, fit, frames);
        return frames;
    };
    return {{portrait}, render, true};
}

Puppet Rig::cutOut(double density) const {
    Look look;
    for (const Yaml& variant : settings_["variant"].oneOrMany())
        look.variants.push_back(variant.text());
    for (const auto& [colour, replacement] : settings_["recolour"].entries())
        look.colours[colour.text()] = replacement.text();
    Drawing drawing(*sources_, *picture_, look);
    Puppet puppet(drawing, density * scale());
    // Part names are known only once the drawing is cut, so a wrong one comes to light here and
    // not when the rig is read.
    checkPartNames(puppet);
    return puppet;
}

/// A body type may move parts that a rig lacks; the rig's own poses may not.
void Rig::checkPartNames(const Puppet& puppet) const {
    std::vector<std::string> names;
    for (const Puppet::Part& part : puppet.parts())
        names.push_back(part.name);
    for (const Yaml::Entry& pose : settings_["poses"].entries()) {
        if (isRemoved(pose.value))
            continue;
        for (const Yaml::Entry& motion : pose.value.entries())
            if (!Pose::isSetting(motion.key.text()))
                motion.key.choice(names, "part");
    }
}

} // namespace ferrowick::content
