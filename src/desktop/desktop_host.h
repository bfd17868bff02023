#pragma once

#include <filesystem>

#include "desktop/leaderboard.h"
#include "platform/host.h"

namespace ferrowick {

/// Stands in for the phone's store and online services, so that the whole game can be played on a desktop: the store
/// is closed and says so, a video rewards at once, and the cloud save and the leaderboard are files.
///
/// Every request that has an answer gets one, also when it fails, because the screens wait for it without a time-out.
/// Answers come through the game thread's queue, never inside the call.
class DesktopHost final : public Host {
public:
    /// The cloud save lies in `saveFolder`, which also identifies the player; the leaderboard lies in `machineFolder`.
    DesktopHost(const std::filesystem::path& saveFolder, const std::filesystem::path& machineFolder);

    std::optional<HostValue> call(const HostCall& call) override;

private:
    void postScore(const HostCall& call) const;
    void sendBoard(std::string_view name) const;
    void uploadSave(std::string_view saveJson) const;
    void downloadSave() const;

    std::filesystem::path cloudSave_;
    Leaderboard leaderboard_;
};

} // namespace ferrowick
