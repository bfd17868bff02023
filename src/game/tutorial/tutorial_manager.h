#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "engine/scene/node.h"
#include "game/tutorial/tutorial_data.h"
#include "platform/callback_slot.h"

namespace ferrowick {

/// What the player can do that a step may wait for.
namespace tutorial_event {
inline constexpr std::string_view kTouchAnywhere = "TUTORIAL_EVENT_TOUCH_ANYWHERE";
inline constexpr std::string_view kTouchBattle = "TUTORIAL_EVENT_TOUCH_BATTLE";
inline constexpr std::string_view kTouchDeck = "TUTORIAL_EVENT_TOUCH_DECK";
inline constexpr std::string_view kTouchQuest = "TUTORIAL_EVENT_TOUCH_QUEST";
inline constexpr std::string_view kTouchSkillPoint = "TUTORIAL_EVENT_TOUCH_SKILLPOINT";
inline constexpr std::string_view kTouchTown = "TUTORIAL_EVENT_TOUCH_TOWN";
inline constexpr std::string_view kTouchUpgradeArcher = "TUTORIAL_EVENT_TOUCH_UPGRADE_ARCHER";
inline constexpr std::string_view kTouchUpgradeRobot = "TUTORIAL_EVENT_TOUCH_UPGRADE_ROBOT";
inline constexpr std::string_view kTouchSlotGadget = "TUTORIAL_EVENT_TOUCH_SLOT_GADGET";
inline constexpr std::string_view kShowListGadget = "TUTORIAL_EVENT_SHOW_LIST_GADGET";
inline constexpr std::string_view kChooseGadget = "TUTORIAL_EVENT_CHOOSE_GADGET";
inline constexpr std::string_view kShowGadgetDetail = "TUTORIAL_EVENT_SHOW_GADGET_DETAIL";
inline constexpr std::string_view kTouchBuyCharacter = "TUTORIAL_EVENT_TOUCH_BUY_CHARACTER";
inline constexpr std::string_view kTouchPromotion = "TUTORIAL_EVENT_TOUCH_PROMOTION";
inline constexpr std::string_view kUsedSkillGadget = "TUTORIAL_EVENT_USED_SKILL_GADGET";
} // namespace tutorial_event

/// The tutorials that the code starts by itself; the table of unlocked features names the others.
namespace tutorial_id {
inline constexpr int kFirstBattle = 1;
inline constexpr int kGadgetSkill = 2;
inline constexpr int kUpgrades = 3;
inline constexpr int kBuyGadget = 4;
inline constexpr int kPromotion = 7;
inline constexpr int kSkillPoints = 9;
} // namespace tutorial_id

/// A step's places, in world space, at the moment when it is shown.
struct TutorialPrompt {
    const TutorialStep& step;
    Vec2 balloonPoint;
    Rect spotlight;
    /// Where touches get through.
    Rect opening;
};

/// Runs one tutorial at a time, step by step, on the events that screens and systems report, and records the finished
/// ones so that each runs once.
///
/// A tutorial that cannot go on, because its screen or a node that it names is gone, is dropped unrecorded: it never
/// holds the player up, and can start again later.
class TutorialManager : public Singleton<TutorialManager> {
public:
    /// The screens put a step's overlays up and take them down.
    CallbackSlot<const TutorialPrompt&> showCallback;
    CallbackSlot<> hideCallback;

    /// Does nothing while another tutorial runs, or for one that is finished, unknown or empty.
    void runTutorial(engine::Node* node, int id);

    /// A node other than null becomes the one from which the steps' paths lead.
    void notifyEvent(engine::Node* node, std::string_view event);

    /// Records a tutorial as finished without running it.
    void forceSaveTutorial(int id);

    /// Abandons the running tutorial without recording it.
    void stopTutorial();

    /// Null unless a tutorial is running.
    const TutorialData* getCurrentTutorial();

private:
    void runStep();
    void showStep();
    void reset();

    std::optional<TutorialData> tutorial_;
    engine::WeakRef<engine::Node> node_;
    /// The scene on which a step's delay is running.
    engine::WeakRef<engine::Node> timer_;
};

inline bool isTutorialRunning() { return TutorialManager::instance().getCurrentTutorial() != nullptr; }

} // namespace ferrowick
