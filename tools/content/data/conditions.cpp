/*
 * Parses conditions written as text into alternatives of tests, and writes such tests as JSON.
 * parseCondition splits at `or`, then at `and`, and hands each piece to parseTest. A
 * ConditionWriter takes the tests of one alternative at a time and remembers each variable it
 * meets, so variables() is complete only after the last write().
 */
#include "content/data/conditions.h"

#include "content/data/words.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick::content {

namespace {

/// The operand type that stands for a variable's name.
constexpr int kNamedOperand = 3;

// Extra blanks are dropped. Each word keeps the location of the condition, so later faults in a
// name can still be placed.
Test parseTest(const std::string& text, const Location& where) {
    std::vector<Yaml> words;
    for (const std::string& word : split(text, " "))
        if (!word.empty())
            words.emplace_back(word, where);

    constexpr std::size_t kComparisonWords = 3;
    constexpr std::size_t kBiasedWords = 5;
    // The right side stays null, which marks the test of a flag for the writer.
    if (words.size() == 1)
        return {words[0], Comparison::IsTrue, {}};
    if (words.size() == 2 && words[0].text() == "not")
        return {words[1], Comparison::IsFalse, {}};
    // Three words are a plain comparison; five add a sign and a number, as in `distance <= range +
    // 10`.
    if (words.size() != kComparisonWords && words.size() != kBiasedWords)
        throw SourceError(where, fmt::format("cannot read the condition '{}'", text),
                          "write 'flag', 'not flag' or 'value > 2', with blanks between the words");

    // The first five signs stand in the order of Comparison, so their index is the enumerator:
    // `<=` is 4, AtMost. The index 5 of `!=` would mean IsTrue, so it is mapped by hand.
    const std::size_t sign = words[1].choice({"==", ">", "<", ">=", "<=", "!="}, "comparison");
    Test test{words[0], words[1].text() == "!=" ? Comparison::NotEqual : static_cast<Comparison>(sign), words[2]};
    if (words.size() == kBiasedWords)
        test.bias =
            words[kComparisonWords].choice({"+", "-"}, "sign") == 0 ? words.back().number() : -words.back().number();
    return test;
}

Json operand(int type, const Json& value) { return Json::object({{"type", type}, {"value", value}}); }

} // namespace

std::vector<Tests> parseCondition(const Yaml& condition) {
    std::vector<Tests> alternatives;
    // `and` binds tighter, so `a and b or c` gives {a, b} and {c}. The blanks in the separators
    // keep names such as `armor` whole.
    for (const std::string& alternative : split(condition.text(), " or ")) {
        Tests& tests = alternatives.emplace_back();
        for (const std::string& test : split(alternative, " and "))
            tests.push_back(parseTest(test, condition.where()));
        // Leaves `always` with no tests, which nothing can make false; `always and a` becomes just
        // a.
        takeWord(tests, "always");
    }
    return alternatives;
}

bool takeWord(Tests& tests, std::string_view word) {
    // Matches only the bare word: `not word` and comparisons stay.
    const auto isWord = [&](const Test& test) {
        return test.comparison == Comparison::IsTrue && test.left.text() == word;
    };
    return std::erase_if(tests, isWord) > 0;
}

// Keeps references to both arguments and pointers into `known`, so both must outlive the writer
// and `known` must not change.
ConditionWriter::ConditionWriter(const std::vector<Variable>& known, const Yaml& startValues)
    : known_(known), startValues_(startValues) {
    // Variables with a start value are declared even if no test uses them, and come first.
    for (const auto& [name, value] : startValues.entries())
        use(name);
}

Json ConditionWriter::write(const Tests& tests) {
    Json::Array conditions;
    for (const Test& test : tests)
        conditions.push_back(write(test));
    return conditions;
}

Json ConditionWriter::variables() const {
    Json::Array declared;
    for (const Variable* variable : used_) {
        // Each start value is read in the variable's own type, so a wrong kind of value can be
        // noticed. Flags and triggers are written as 1 or 0.
        const Json value = variable->type == ValueType::Float ? Json(startValues_.number(variable->name, 0))
                           : variable->type == ValueType::Int ? Json(startValues_.integer(variable->name, 0))
                                                              : Json(startValues_.flag(variable->name, false) ? 1 : 0);
        declared.push_back(
            Json::object({{"name", variable->name}, {"type", static_cast<int>(variable->type)}, {"value", value}}));
    }
    return declared;
}

const Variable& ConditionWriter::use(const Yaml& name) {
    const Variable& variable = rowNamed(known_, name, "parameter");
    // Compares addresses, so each row of the table is declared once, in the order of first use.
    if (std::ranges::find(used_, &variable) == used_.end())
        used_.push_back(&variable);
    return variable;
}

Json ConditionWriter::write(const Test& test) {
    const Variable& left = use(test.left);
    if (left.type == ValueType::Bool && !test.right.isNull())
        test.left.fail(fmt::format("the flag '{}' cannot be compared", left.name),
                       fmt::format("write '{0}' or 'not {0}'", left.name));
    if (test.comparison == Comparison::NotEqual)
        test.left.fail("only animators know '!='", "write 'a < b or a > b'");

    // The reader needs a second operand even for a flag. A constant has the variable's type, since either may lead.
    const std::optional<double> constant = test.right.isNull() ? 0.0 : parseNumber(test.right.text());
    // With a Float named time, `time > 1.5` gets a right operand of type 1 and value 1.5. In
    // `distance <= range + 10` it has type 3 and the value `range`, which is declared as well, and
    // the bias is 10.
    const Json right =
        constant ? operand(static_cast<int>(left.type), *constant) : operand(kNamedOperand, use(test.right).name);
    return Json::object({{"operator", static_cast<int>(test.comparison)},
                         {"parameter1", operand(kNamedOperand, left.name)},
                         {"parameter2", right},
                         {"bias", test.bias}});
}

} // namespace ferrowick::content
