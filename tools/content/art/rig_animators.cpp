/*
 * Plans a job that writes an animator for each rig with an "animator" setting. The pattern it
 * names is expanded for the rig, playedBy() ties each state to one of the rig's poses, and the
 * result is compiled to JSON. The job refers to `sources`, which must live until it has run.
 */
#include "content/art/rig_animators.h"

#include "content/art/rig.h"
#include "content/data/behaviours.h"
#include "content/templates.h"

#include <fmt/format.h>

namespace ferrowick::content {
namespace {

Yaml playedBy(const Rig& rig, Yaml state) {
    // A copy, since "play" is overwritten below while its location is still needed.
    const Yaml poseName = state.at("play");
    const auto scalar = [&](const std::string& text) { return Yaml(text, poseName.where()); };
    const auto pose = rig.poses().find(poseName.text());
    if (pose == rig.poses().end())
        rig.settings()["animator"].fail(fmt::format("this animator needs the pose \"{}\"", poseName.text()));
    // On a rig "fox", a state that plays "attack" gets "fox_attack". A hit on frame 2 at 0.08
    // seconds a frame sets "triggerTime" to 0.160; without a hit, whatever the state holds stays.
    state.set(scalar("play"), scalar(rig.animationName(pose->first)));
    state.set(scalar("loop"), scalar(fmt::to_string(pose->second.loops)));
    if (const std::optional<double> hit = pose->second.hitSeconds())
        state.set(scalar("triggerTime"), scalar(fmt::format("{:.3f}", *hit)));
    return state;
}

void compileFor(const Rig& rig, const Templates& patterns, Output& output) {
    const Yaml& choice = rig.settings()["animator"];
    Yaml definition(Yaml::Type::Map, choice.where());
    definition.set(Yaml("extends", choice.where()), choice);
    Yaml animator = patterns.expand(definition, Yaml(rig.name(), rig.where()));

    Yaml states(Yaml::Type::Map, choice.where());
    for (const auto& [name, state] : animator.at("states").entries())
        states.set(name, playedBy(rig, state));
    animator.set(Yaml("states", choice.where()), states);
    const std::string path = fmt::format("animators/{}.json", rig.name());
    output.write(path, compileAnimator(animator, path, output), choice.where());
}

} // namespace

Jobs planRigAnimators(const Sources& sources) {
    const Source* file = sources.find(Rig::kAnimatorsFile);
    if (!file)
        return {};
    const auto compile = [&sources, file](Output& output) {
        const Templates patterns({file}, output);
        for (const Rig& rig : Rig::readAll(sources))
            if (rig.settings().find("animator"))
                output.attempt([&] { compileFor(rig, patterns, output); });
    };
    // Hashes all the YAML below rigs, as poses and their timing may come from body types and other
    // rigs.
    return {{file->path, hashOf(sources.below("rigs", ".yaml")), compile}};
}

} // namespace ferrowick::content
