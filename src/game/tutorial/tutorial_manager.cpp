/*
 * Drives one tutorial through its steps. A step starts by itself or on its begin event, waits out
 * its delay on a scene, is located and handed to showCallback, and ends on its end event, which
 * hides it and moves on to the next. After the last step the id goes into the save, and a row
 * there keeps the tutorial from running again. The node from which paths lead is held weakly, and
 * losing it drops the tutorial.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/runtime/stage.h"
#include "game/database/tables.h"

namespace ferrowick {
namespace {

constexpr int kDelayTag = 11111;

std::optional<Rows> findTutorial(Database database, int id) {
    return SQLiteManager::instance().tryQuery(database, "SELECT * FROM Tutorial WHERE Id = ?", {id});
}

/// A save that cannot be read tells of no tutorial still to run.
bool isPending(int id) {
    const std::optional<Rows> records = findTutorial(Database::Save, id);
    return records && records->empty();
}

// notifyEvent tests the begin event first, so with an empty end event this accepts whatever else
// is reported.
bool completes(const TutorialStep& step, std::string_view event) {
    return step.endEvent.empty() || event == step.endEvent ||
           (step.isAllowTouchAnyWhere && event == tutorial_event::kTouchAnywhere);
}

std::optional<TutorialPrompt> locate(const TutorialStep& step, engine::Node& node) {
    const std::optional<Rect> spotlight = step.beginTouch.locate(node);
    const std::optional<Rect> balloon = step.toolTip.locate(node);
    // The opening stays centred on the spotlight but may take its size from the end node: a
    // spotlight around (200, 100) and an end node of 80 by 40 open the area from (160, 80) to
    // (240, 120).
    const bool borrowsSize = step.beginTouch.nodePath.empty() && !step.nodePathEnd.empty();
    const std::optional<Rect> sized =
        borrowsSize ? TutorialPlace{step.nodePathEnd, {0, 0}, {}}.locate(node) : spotlight;
    if (!spotlight || !balloon || !sized)
        return std::nullopt;
    const Rect opening(spotlight->center() - sized->size.toVec2() / 2.f, sized->size);
    return TutorialPrompt{step, balloon->center(), *spotlight, opening};
}

} // namespace

void TutorialManager::runTutorial(engine::Node* node, int id) {
    if (getCurrentTutorial() || !isPending(id))
        return;
    const std::optional<Rows> design = findTutorial(Database::GameData, id);
    if (!design || design->empty())
        return;
    // Built aside first, so a tutorial without steps never becomes the running one. Code that runs
    // a step can therefore count on a current step.
    TutorialData tutorial(design->front());
    if (!tutorial.getCurrentStep())
        return;
    tutorial_ = std::move(tutorial);
    if (node)
        node_ = node;
    runStep();
}

void TutorialManager::notifyEvent(engine::Node* node, std::string_view event) {
    // Must come before getCurrentTutorial, which drops the tutorial if the old node is gone. A
    // screen that replaces another passes its own node here and so keeps the tutorial alive.
    if (tutorial_ && node)
        node_ = node;
    if (!getCurrentTutorial())
        return;

    const TutorialStep& step = *tutorial_->getCurrentStep();
    // A repeated begin event starts the step over, including its delay.
    if (event == step.beginEvent) {
        runStep();
    } else if (completes(step, event)) {
        reset();
        // A next step with a begin event of its own stays hidden until that event is reported; the
        // event that ended this step is not tested against it.
        if (!tutorial_->nextStep()) {
            forceSaveTutorial(tutorial_->getId());
            tutorial_.reset();
        } else if (tutorial_->getCurrentStep()->beginEvent.empty()) {
            runStep();
        }
    }
}

void TutorialManager::forceSaveTutorial(int id) {
    // The check avoids a second row for the same id, and also skips the write when the save cannot
    // be read.
    if (isPending(id))
        writeSave("INSERT INTO Tutorial(Id) VALUES(?)", {id});
}

void TutorialManager::stopTutorial() {
    if (!tutorial_)
        return;
    reset();
    tutorial_.reset();
}

// Not a plain getter: it abandons the tutorial when the node has gone, so callers must ask again
// instead of keeping the pointer.
const TutorialData* TutorialManager::getCurrentTutorial() {
    if (!node_)
        stopTutorial();
    return tutorial_ ? &*tutorial_ : nullptr;
}

void TutorialManager::runStep() {
    // Has to run while timer_ still names the old scene, or an earlier delay would go on there and
    // show a step as well.
    reset();
    const engine::Stage& stage = engine::stage();
    // While a scene is waiting to take over, the delay runs on that one, so it does not depend on
    // the scene being left.
    timer_ = stage.nextScene() ? stage.nextScene() : stage.scene();
    timer_->run(engine::act::after(tutorial_->getCurrentStep()->toolTipDelay, [this] { showStep(); }), kDelayTag);
}

void TutorialManager::showStep() {
    // The node may have gone during the delay.
    if (!getCurrentTutorial())
        return;
    const std::optional<TutorialPrompt> prompt = locate(*tutorial_->getCurrentStep(), *node_);
    if (!prompt) {
        engine::warn("{} names a node that {} lacks", tutorial_->getStepUrl(), node_->name());
        stopTutorial();
        return;
    }
    showCallback(*prompt);
    if (prompt->step.pausesGame)
        engine::stage().pause();
}

void TutorialManager::reset() {
    if (timer_)
        timer_->stopActions(kDelayTag);
    hideCallback();
    // Resumes whether or not the step paused the game, so no pause outlasts its step.
    engine::stage().resume();
}

} // namespace ferrowick
