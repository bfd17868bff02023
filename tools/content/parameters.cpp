/*
 * Expands `$name` and `$(...)` in a scalar by walking its text once. result copies plain
 * characters and hands each expression to parameter or bracket. Arithmetic is worked out by
 * recursive descent: sum calls product, product calls factor, and factor may call bracket again.
 * They all consume the same rest_, so each must leave it just past what it read.
 */
#include "content/parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ferrowick::content {

namespace {

bool isLetter(char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; }
bool isDigit(char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; }

/// Reads one scalar from left to right.
class Substitution {
public:
    // rest_ is a view into the scalar's text, and the scalar and parameters are held by reference,
    // so both must outlive this object.
    Substitution(const Yaml& scalar, const Parameters& parameters)
        : scalar_(scalar), parameters_(parameters), rest_(scalar.text()) {}

    Yaml result() {
        std::string text;
        while (!rest_.empty()) {
            // A dollar sign that no letter or opening bracket follows is ordinary text, so `$5`
            // stays as it is.
            if (rest_.size() < 2 || rest_[0] != '$' || (rest_[1] != '(' && !isLetter(rest_[1]))) {
                text += take(1);
                continue;
            }
            // This must be worked out before take shortens rest_. Only an unquoted scalar made of
            // a single expression returns the value itself; `$a$b` or `$a px` is joined as text.
            const bool isFirst = rest_.size() == scalar_.text().size();
            take(1);
            Yaml value = rest_[0] == '(' ? bracket() : parameter();
            if (isFirst && rest_.empty() && !scalar_.isQuoted())
                return value;
            text += value.text();
        }
        return {text, scalar_.where(), scalar_.isQuoted()};
    }

private:
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeWhile(bool (*belongs)(char)) {
        return take(static_cast<std::size_t>(std::ranges::find_if_not(rest_, belongs) - rest_.begin()));
    }

    // Spaces are dropped even when the token does not match, so the next attempt starts at the
    // following symbol.
    bool skip(std::string_view token) {
        takeWhile([](char letter) { return letter == ' '; });
        return rest_.starts_with(token) && take(token.size()) == token;
    }

    const Yaml& parameter() {
        // The name takes every letter and digit that follows, so `$names` looks up "names";
        // writing `$(name)s` ends it sooner.
        const std::string_view name = takeWhile([](char letter) { return isLetter(letter) || isDigit(letter); });
        const auto found = parameters_.find(name);
        if (found == parameters_.end()) {
            std::vector<std::string> known;
            for (const auto& [other, value] : parameters_)
                known.push_back(other);
            scalar_.fail(fmt::format("unknown parameter '{}'", name), suggest(name, known));
        }
        if (found->second.isNull())
            scalar_.fail(fmt::format("the parameter '{}' has no value", name), "give it under 'with'");
        return found->second;
    }

    Yaml bracket() {
        skip("(");
        Yaml value = sum();
        if (!skip(")"))
            scalar_.fail(fmt::format("cannot work out '{}'", scalar_.text()));
        return value;
    }

    Yaml sum() {
        // Folding each result into value groups operators from the left: 10 - 2 - 3 gives 5.
        // Without an operator the operand passes through untouched, so `$(name)` can still yield a
        // list.
        for (Yaml value = product();;) {
            if (skip("+"))
                value = numeric(value.number() + product().number());
            else if (skip("-"))
                value = numeric(value.number() - product().number());
            else
                return value;
        }
    }

    Yaml product() {
        for (Yaml value = factor();;) {
            // `//` has to be tried before `/`, which would match its first character. 7 // 2
            // floors 3.5 to 3.
            if (skip("*"))
                value = numeric(value.number() * factor().number());
            else if (skip("//"))
                value = numeric(std::floor(value.number() / factor().number()));
            else if (skip("/"))
                value = numeric(value.number() / factor().number());
            else if (skip("%"))
                value = numeric(std::fmod(value.number(), factor().number()));
            else
                return value;
        }
    }

    Yaml factor() {
        // Trying the minus also drops leading spaces, which the checks below do not skip
        // themselves.
        if (skip("-"))
            return numeric(-factor().number());
        if (rest_.starts_with('('))
            return bracket();
        if (!rest_.empty() && isLetter(rest_[0]))
            return parameter();
        return {std::string(takeWhile([](char letter) { return isDigit(letter) || letter == '.'; })), scalar_.where()};
    }

    /// Ten digits hide the rounding of binary fractions; adding 0 turns -0 into 0.
    Yaml numeric(double value) const { return {fmt::format("{:.10g}", value + 0.0), scalar_.where()}; }

    const Yaml& scalar_;
    const Parameters& parameters_;
    std::string_view rest_;
};

} // namespace

Yaml substitute(const Yaml& scalar, const Parameters& parameters) {
    if (scalar.text().find('$') == std::string::npos)
        return scalar;
    return Substitution(scalar, parameters).result();
}

} // namespace ferrowick::content
