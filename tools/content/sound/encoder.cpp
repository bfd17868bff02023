#include "content/sound/encoder.h"

#include "content/disk.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace ferrowick::content {

namespace {

using Arguments = std::vector<std::string>;

/// sox clips what passes full scale between two effects, so the samples go in well below it.
constexpr float kWorkingPeak = 0.25F;
/// Room after an effect for its reverberation to die away.
constexpr double kTailSecondsPerPercent = 0.015;
/// Only with a variable bit rate does sox write the header that lets a player loop without a gap.
constexpr const char* kVariableBitRate = "-3.2";

std::string rawBytes(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float scale = kWorkingPeak / std::max(-lowest, highest);
    for (float& sample : samples)
        sample *= scale;
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

Arguments roomEffects(const Mix& mix) {
    const std::string reverb = fmt::to_string(mix.reverb);
    // Music is played twice and the second round is kept, which starts with the echo of its own end.
    if (mix.isMusic)
        return {"repeat", "1", "channels", "2", "reverb", reverb, "trim", fmt::format("{}s", mix.samples.size())};
    if (mix.reverb > 0)
        return {"pad", "0", fmt::to_string(mix.reverb * kTailSecondsPerPercent), "reverb", reverb, "channels", "1"};
    return {};
}

bool run(Arguments command) {
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

std::string encodeMp3(const Mix& mix) {
    const ScratchFolder scratch;
    const std::string raw = scratch.path() / "mix.f32";
    const std::string mp3 = scratch.path() / "mix.mp3";
    writeFile(raw, rawBytes(mix.samples));

    // -R seeds the dither, so that the same recipe gives the same file.
    Arguments command = {"sox", "-R", "-r", fmt::to_string(kSampleRate), "-c", "1", raw, "-C", kVariableBitRate, mp3};
    std::ranges::copy(roomEffects(mix), std::back_inserter(command));
    command.insert(command.end(), {"gain", "-n", fmt::to_string(mix.peak)});

    const std::optional<std::string> bytes = run(command) ? readFile(mp3) : std::nullopt;
    if (!bytes)
        throw std::runtime_error("sox made no MP3; are the packages sox and libsox-fmt-mp3 installed?");
    return *bytes;
}

} // namespace ferrowick::content
