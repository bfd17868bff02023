#include "ai/fsm_controler.h"

#include "ai/fsm_factory.h"
#include "ai/state_logic.h"
#include "core/data/data_file.h"

#include <algorithm>
#include <iterator>

namespace ferrowick {

bool FSMTransition::check() const { return std::ranges::all_of(Conditions_, &FSMCondition::check); }

FSMState::FSMState(std::string name, std::unique_ptr<IStateLogic> logic)
    : Name_(std::move(name)), logic_(std::move(logic)) {}

FSMState::FSMState(FSMState&&) noexcept = default;

FSMState::~FSMState() = default;

IStateLogic* FSMState::activeLogic() const { return logic_ && logic_->getFSM()->isAttached() ? logic_.get() : nullptr; }

FSMState* FSMState::getNextState() const {
    for (const FSMTransition& transition : transitions_) {
        if (transition.getIsMultiCase() ? activeLogic() && logic_->checkMultiCase(transition) : transition.check())
            return transition.getNextState();
    }
    return nullptr;
}

void FSMState::onEnter() const {
    if (IStateLogic* logic = activeLogic())
        logic->onEnter();
}

void FSMState::onExit() const {
    if (IStateLogic* logic = activeLogic())
        logic->onExit();
}

void FSMState::update(float dt) const {
    if (IStateLogic* logic = activeLogic())
        logic->update(dt);
}

void FSMControler::loadFromFile(const std::string& path, FSMComp* owner) {
    const JsonValue file = FSMManager::instance().addFSMControler(path);
    parameters_.declare(file["paramaters"]);

    const JsonValue states = file["states"];
    states_.reserve(states.size());
    for (const JsonValue state : states) {
        std::unique_ptr<IStateLogic> logic = FSMFactory::instance().createState(state["logic"].asString());
        if (logic)
            logic->setFSM(owner);
        else
            logSkippedEntry(path, "an unknown \"logic\"");
        states_.emplace_back(state["name"].asString(), std::move(logic));
    }

    // The lists are filled first and handed out in parts once they no longer move.
    std::vector<std::size_t> transitionCounts;
    std::vector<std::size_t> conditionCounts;
    transitionCounts.reserve(states.size());
    for (const JsonValue state : states)
        transitionCounts.push_back(readTransitions(state["transitions"], path, conditionCounts));

    const FSMCondition* conditions = conditions_.data();
    for (std::size_t index = 0; index < transitions_.size(); ++index) {
        transitions_[index].setConditions({conditions, conditionCounts[index]});
        conditions += conditionCounts[index];
    }
    const FSMTransition* transitions = transitions_.data();
    for (std::size_t index = 0; index < states_.size(); ++index) {
        states_[index].setTransitions({transitions, transitionCounts[index]});
        transitions += transitionCounts[index];
    }
}

std::size_t FSMControler::readTransitions(JsonValue transitions, const std::string& path,
                                          std::vector<std::size_t>& conditionCounts) {
    std::size_t count = 0;
    for (const JsonValue json : transitions) {
        const auto target = static_cast<std::size_t>(json["nextState"].asInt(-1));
        if (target >= states_.size()) {
            logSkippedEntry(path, "a transition to no state");
            continue;
        }
        FSMTransition& transition = transitions_.emplace_back();
        transition.setNextState(&states_[target]);
        transition.setIsMultiCase(json["isMultiCase"].asBool());
        std::vector<FSMCondition> read = parameters_.readConditions(json["conditions"]);
        conditionCounts.push_back(read.size());
        std::ranges::move(read, std::back_inserter(conditions_));
        ++count;
    }
    return count;
}

void FSMControler::update(float dt) {
    if (states_.empty())
        return;
    if (FSMState* next = CurrentState_ ? CurrentState_->getNextState() : &states_.front()) {
        if (CurrentState_)
            CurrentState_->onExit();
        next->onEnter();
        CurrentState_ = next;
    }
    CurrentState_->update(dt);
}

} // namespace ferrowick
