#pragma once

#include "content/json.h"
#include "content/yaml.h"

#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

/// The numbers are those of state-machine and trigger files.
enum class Comparison { Equal, Greater, Less, AtLeast, AtMost, IsTrue, IsFalse, NotEqual };

/// One test: `hasTarget`, `not hasTarget`, `time > 1.5` or `distance <= range + 10`.
struct Test {
    Yaml left;
    Comparison comparison = Comparison::IsTrue;
    Yaml right; ///< A number or a name; null when a flag is tested.
    double bias = 0;
};

/// Tests that must all hold.
using Tests = std::vector<Test>;

/// The alternatives of a condition such as `a and b or c`; `always` is one with no tests.
std::vector<Tests> parseCondition(const Yaml& condition);

/// Removes the test that is just this word, and tells whether it was there.
bool takeWord(Tests& tests, std::string_view word);

/// The numbers are those of animator, state-machine and trigger files.
enum class ValueType { Int, Float, Bool, Trigger };

/// A value that the game sets by name, for conditions to test.
struct Variable {
    std::string name;
    ValueType type = ValueType::Bool;
};

/// Writes conditions in the form that state machines and skill triggers share, and collects the variables they test.
class ConditionWriter {
public:
    /// `startValues` maps names to values; any other variable starts at 0.
    ConditionWriter(const std::vector<Variable>& known, const Yaml& startValues);

    Json write(const Tests& tests);
    /// The declarations of the variables used so far.
    Json variables() const;

private:
    const Variable& use(const Yaml& name);
    Json write(const Test& test);

    const std::vector<Variable>& known_;
    const Yaml& startValues_;
    std::vector<const Variable*> used_;
};

} // namespace ferrowick::content
