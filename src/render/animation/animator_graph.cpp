/*
 * Turns a parsed animator file into tables of positions, so that conditions and destinations are
 * followed by index. The constructor's order matters: parameters and their name index, then all
 * states, then the routes that point into both, then the index from parameters to routes. Finished
 * graphs are cached by path and shared as const; only their cache of found animations still
 * changes.
 */
#include "render/animation/animator_graph.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/animation/animator_manager.h"
#include "core/data/json.h"
#include "engine/base/name_map.h"

namespace ferrowick {
namespace {

// An end id that matches no state leaves `destination` at `kNowhere`, so the route never opens. A
// condition naming no parameter yields no test and one whose name two parameters share yields two,
// which is why `conditionCount` is kept apart from `tests`.
AnimatorGraph::Route resolve(const AnimateTransition& transition, const AnimatorGraph& graph) {
    AnimatorGraph::Route route{.waitsForFinish = transition.getIsHasExitTime(),
                               .conditionCount = transition.conditions.size()};
    const auto destination = std::ranges::find(graph.states, transition.getAnimateEndId(), &AnimateData::getId);
    if (destination != graph.states.end())
        route.destination = static_cast<int>(destination - graph.states.begin());

    for (std::size_t parameter = 0; parameter < graph.parameters.size(); ++parameter) {
        const AnimateParam& named = graph.parameters[parameter];
        for (const AnimateCondition& condition : transition.conditions)
            if (condition.getName() == named.getName())
                route.tests.push_back(
                    {static_cast<std::uint32_t>(parameter), named.getParamType(), condition.comparison()});
    }
    return route;
}

} // namespace

// The numbers are handed out in the order in which names are first seen and kept for the whole run, so a name that
// is held in a static keeps its meaning across the reloads of the files.
AnimatorParameter::AnimatorParameter(std::string_view name) {
    static engine::NameMap<std::uint32_t> numbers;
    if (const auto found = numbers.find(name); found != numbers.end())
        number_ = found->second;
    else
        number_ = numbers.emplace(name, static_cast<std::uint32_t>(numbers.size())).first->second;
}

bool AnimatorGraph::Route::reads(std::size_t parameter) const {
    return std::ranges::any_of(tests, [parameter](const Test& test) { return test.parameter == parameter; });
}

AnimatorGraph::AnimatorGraph(JsonValue file) {
    for (const JsonValue parameter : file["animateParams"])
        parameters.emplace_back(parameter);
    indexNames();
    for (const JsonValue state : file["animations"])
        states.emplace_back(state);

    const AnimateData anyState(file["anyAnimation"]);
    for (AnimateData& state : states) {
        std::vector<Route>& ways = routes.emplace_back();
        // The exchange empties the state's list while the loop holds the old one. The state's own
        // routes go in first and are therefore tried before the any-state's, of which those
        // leading back to this state are dropped.
        for (const AnimateTransition& transition : std::exchange(state.transitions, {}))
            ways.push_back(resolve(transition, *this));
        for (const AnimateTransition& transition : anyState.transitions)
            if (transition.getAnimateEndId() != state.getId())
                ways.push_back(resolve(transition, *this));
    }
    indexReaders();
    animations_.resize(states.size());
}

// Writes a leading 0 and then one end offset per state and parameter. With 3 parameters, the
// routes of state 1 that test parameter 2 start at entry 1 * 3 + 2 = 5 and end at entry 6. Needs
// `routes` to be complete.
void AnimatorGraph::indexReaders() {
    readersFrom_.push_back(0);
    for (const std::vector<Route>& ways : routes) {
        for (std::size_t parameter = 0; parameter < parameters.size(); ++parameter) {
            for (std::size_t position = 0; position < ways.size(); ++position)
                if (ways[position].reads(parameter))
                    readers_.push_back(position);
            readersFrom_.push_back(readers_.size());
        }
    }
}

// Names are numbered across all files, so the index reaches only up to the highest number among this file's names;
// any name numbered later is one that the file lacks.
void AnimatorGraph::indexNames() {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(parameters.size());
    for (const AnimateParam& parameter : parameters)
        numbers.push_back(AnimatorParameter(parameter.getName()).number());

    const std::uint32_t highest = numbers.empty() ? 0 : std::ranges::max(numbers);
    // A counting sort: numbers {4, 2, 4} give the starts {0, 0, 0, 1, 1, 3} and the positions {1,
    // 0, 2}, so number 4 owns slots 1 and 2, which hold positions 0 and 2. Without parameters two
    // zeros remain, an empty range.
    namedFrom_.assign(highest + 2, 0);
    for (const std::uint32_t number : numbers)
        ++namedFrom_[number + 1];
    std::partial_sum(namedFrom_.begin(), namedFrom_.end(), namedFrom_.begin());

    // The write cursors are a copy because `namedFrom_` must keep the starts.
    std::vector<std::size_t> next(namedFrom_.begin(), namedFrom_.end() - 1);
    positionsByName_.resize(numbers.size());
    for (std::size_t position = 0; position < numbers.size(); ++position)
        positionsByName_[next[numbers[position]]++] = position;
}

engine::FrameAnimationPtr AnimatorGraph::animationOf(std::size_t state, std::string_view name) const {
    if (name != states[state].getAnimateName())
        return engine::findFrameAnimation(name);
    // A new entry holds `kNotLookedUp`, which forces the first lookup. A null result is kept as
    // well, until the count of changes moves.
    FoundAnimation& found = animations_[state];
    if (const std::uint64_t changes = engine::frameAnimationChanges(); found.changes != changes)
        found = {engine::findFrameAnimation(name), changes};
    return found.animation;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraphs::load(const std::string& path) {
    // If loading throws, the slot stays null and the next call tries again.
    auto& graph = graphs_[path];
    if (!graph)
        graph = std::make_shared<AnimatorGraph>(AnimatorManager::instance().loadAnimator(path));
    return graph;
}

} // namespace ferrowick
