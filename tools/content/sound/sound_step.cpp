/*
 * Plans the jobs that turn the recipe files below "sounds" into MP3s, each recipe being mixed with
 * the one shared set of instruments.
 */
#include "content/sound/sound_step.h"

#include "content/sound/encoder.h"
#include "content/sound/recipe.h"

namespace ferrowick::content {

namespace {

constexpr std::string_view kInstruments = "sounds/instruments.yaml";

void compileSound(const Yaml::Entry& recipe, const Yaml& instruments, Output& output) {
    const Mix mix = mixRecipe(recipe.value, instruments);
    const std::string name = "sound/" + recipe.key.text();
    output.write(name + ".mp3", encodeMp3(mix), recipe.key.where());
    if (!mix.isMusic)
        output.declare(Kind::Sound, name, recipe.key.where());
}

} // namespace

Jobs planSounds(const Sources& sources) {
    const Source* shared = sources.find(kInstruments);
    const Yaml instruments = shared ? Yaml::parse(*shared) : Yaml();
    SourceList files = sources.below("sounds", ".yaml");
    // The instruments file lies in the same folder but holds no recipes. If it is absent, `shared`
    // is null and matches nothing here.
    std::erase(files, shared);

    const auto compileFile = [instruments](const Source& source, Output& output) {
        const Yaml recipes = Yaml::parse(source);
        for (const Yaml::Entry& recipe : recipes.entries())
            output.attempt([&] { compileSound(recipe, instruments, output); });
    };
    // A recipe's sound depends on the instruments too, so their hash goes along with the recipe
    // files.
    Jobs jobs = jobPerFile(files, compileFile, shared ? shared->hash : Hash());
    for (Job& job : jobs)
        job.slow = true;
    return jobs;
}

} // namespace ferrowick::content
