#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/animation/animate_data.h"
#include "core/singleton.h"
#include "engine/graphics/sprite_frame.h"

namespace ferrowick {

/// The name of an animator parameter, turned into a number that is the same for every file and every unit. A system
/// that sets a parameter of each unit in every frame keeps one, so that finding it compares numbers, not names.
class AnimatorParameter {
public:
    explicit AnimatorParameter(std::string_view name);

    bool operator==(const AnimatorParameter& other) const = default;

    /// The names seen so far are numbered from 0 up, without gaps.
    std::uint32_t number() const { return number_; }

private:
    std::uint32_t number_;
};

/// An animator file made ready to run: the any-state's transitions are merged into the states, and every name and id
/// is resolved to a position. All units of a kind share one, so spawning a unit parses nothing.
struct AnimatorGraph {
    /// A condition's comparison beside the position and type of a parameter that it names: what trying a route
    /// reads, without the name, so that a route's tests share a line. The parameters of a file are few.
    struct Test {
        std::uint32_t parameter;
        ParamType type;
        Comparison comparison;
    };

    struct Route {
        static constexpr int kNowhere = -1;

        int destination = kNowhere;
        bool waitsForFinish = false;
        std::size_t conditionCount = 0;
        std::vector<Test> tests;

        /// The values are an animator's, by the positions of the parameters. Routes are tried in every frame and on
        /// most changes of a parameter, so the test is made where it is asked for.
        bool isOpen(std::span<const AnimateSlots> values) const {
            if (destination == kNowhere)
                return false;
            const auto holds = [values](const Test& test) {
                return test.comparison.holdsFor(test.type, values[test.parameter]);
            };
            // With one test for each condition the first that fails settles it; names that the parameters lack or
            // share leave the count to decide.
            if (tests.size() == conditionCount)
                return std::ranges::all_of(tests, holds);
            return std::cmp_equal(std::ranges::count_if(tests, holds), conditionCount);
        }
        /// Whether a condition of the route tests the parameter at that position.
        bool reads(std::size_t parameter) const;
    };

    explicit AnimatorGraph(JsonValue file);

    /// The positions of the parameters of that name, in order; none for a name that the file lacks. Systems set a
    /// parameter of every unit in every frame, so this is an index by the name's number rather than a search.
    std::span<const std::size_t> positionsOf(AnimatorParameter name) const {
        const std::size_t number = name.number();
        if (number + 1 >= namedFrom_.size())
            return {};
        return {positionsByName_.data() + namedFrom_[number], positionsByName_.data() + namedFrom_[number + 1]};
    }

    /// Each animator starts with a copy of the parameters' values; their names and types stay here. The states'
    /// transitions have moved into `routes`.
    std::vector<AnimateParam> parameters;
    std::vector<AnimateData> states;
    /// For each state, its ways out in the order in which they are tried.
    std::vector<std::vector<Route>> routes;

    /// The positions in `routes[state]` of the routes that test the parameter at that position, in order. A change of
    /// a parameter can open only these, and most states have a route or two that test the parameter that changes in
    /// nearly every frame among several that test others.
    std::span<const std::size_t> readersOf(std::size_t state, std::size_t parameter) const {
        const std::size_t at = state * parameters.size() + parameter;
        return {readers_.data() + readersFrom_[at], readers_.data() + readersFrom_[at + 1]};
    }

    /// The frame animation filed under `name`, which is an animator's copy of the name of the state at that position;
    /// null when there is none. Units switch states all the time, so the file's own name is looked up once for every
    /// change of the filed animations and kept for all the units that share the graph. A name that differs from the
    /// file's is looked up on each call.
    engine::FrameAnimationPtr animationOf(std::size_t state, std::string_view name) const;

private:
    /// An animation as it was found, and the count of changes of the filed animations at which it was.
    struct FoundAnimation {
        static constexpr std::uint64_t kNotLookedUp = std::numeric_limits<std::uint64_t>::max();

        engine::FrameAnimationPtr animation;
        std::uint64_t changes = kNotLookedUp;
    };

    void indexNames();
    void indexReaders();

    /// The positions grouped by the number of their name: those of number n run from `namedFrom_[n]` to
    /// `namedFrom_[n + 1]`.
    std::vector<std::size_t> positionsByName_;
    std::vector<std::size_t> namedFrom_;
    /// The positions of the routes grouped by state and then by the parameter that they test: those of state s and
    /// parameter p run from `readersFrom_[s * parameters.size() + p]` to the next entry.
    std::vector<std::size_t> readers_;
    std::vector<std::size_t> readersFrom_;
    /// By the positions of the states. Looking an animation up changes nothing that the graph means.
    mutable std::vector<FoundAnimation> animations_;
};

/// The graphs of the animator files, each built when it is first asked for.
class AnimatorGraphs : public Singleton<AnimatorGraphs> {
public:
    std::shared_ptr<const AnimatorGraph> load(const std::string& path);

private:
    std::unordered_map<std::string, std::shared_ptr<const AnimatorGraph>> graphs_;
};

} // namespace ferrowick
