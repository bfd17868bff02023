/*
 * Turns each answer of the platform bridge into a line of text that a test can compare. The
 * constructor binds listeners to slots of the one shared bridge, and a call of such a slot appends
 * a line to a list. `take` hands that list over after it has run the game thread's queue. The
 * listeners hold this object's address, so it must stay in one place while they are bound.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/ranges.h>

#include "engine/base/game_thread.h"
#include "platform/platforms_helper.h"

namespace ferrowick::test {

/// Fills the bridge's slots and writes down what reaches them, as "slot(argument, argument)".
class HeardAnswers {
public:
    HeardAnswers() {
        PlatformsHelper& bridge = PlatformsHelper::instance();
        listen("purchaseSuccess", bridge.purchaseSuccessCallback);
        listen("purchaseFail", bridge.purchaseFailCallback);
        listen("notifyRank", bridge.notifyRankCallback);
        listen("topPlayer", bridge.topPlayerCallback);
        listen("postScore", bridge.postScoreCallback);
        listen("changeName", bridge.changeNameCallback);
        listen("infoRank", bridge.infoRankCallback);
        listen("rewardedVideo", bridge.rewardedVideoCallback);
        listen("resetRewardVideo", bridge.resetRewardVideoCallback);
        listen("signInAuth", bridge.signInAuthCallback);
        listen("loadSave", bridge.loadSaveDataCloudCallback);
        listen("upSave", bridge.upSaveDataCloudCallback);
        listen("failUpSave", bridge.failUpSaveDataCloudCallback);
        listen("failLoadSave", bridge.failLoadSaveDataCloudCallback);
        listen("loadTooMuch", bridge.loadTooMuchCallback);
        listen("giftForReceiver", bridge.giftForReceiverCallback);
        listen("giftForInviter", bridge.giftForInviterCallback);
        listen("notify", bridge.notifyFromPlatformCallback);
        listen("increaseReceiverLink", bridge.increaseReceiverLinkCallback);
        listen("checkInternet", bridge.checkInternetConnectionCallback);
    }

    /// Lets the game thread work off its queue, and gives what was heard since the last time.
    std::vector<std::string> take() {
        engine::drainGameThreadQueue();
        // The exchange leaves an empty list behind, so no answer is given out twice.
        return std::exchange(heard_, {});
    }

private:
    // The argument types are deduced from the slot, so one template serves any signature whose
    // arguments fmt can format. A slot listed as "x" and called with 3 and "ab" gives "x(3, ab)";
    // one without arguments gives "x()".
    template <class... Arguments>
    void listen(const char* name, CallbackSlot<Arguments...>& slot) {
        bindings_.push_back(slot.bind([this, name](Arguments... arguments) {
            const std::vector<std::string> texts{fmt::to_string(arguments)...};
            heard_.push_back(fmt::format("{}({})", name, fmt::join(texts, ", ")));
        }));
    }

    // Declared before the bindings so that it outlives them, as members are destroyed in reverse
    // order.
    std::vector<std::string> heard_;
    std::vector<SlotBinding> bindings_;
};

} // namespace ferrowick::test
