/*
 * Expands small YAML texts through Templates and compares the last definition, as JSON, with the
 * expected text. A fault takes the place of the result, so good and bad texts share one table. The
 * two tests cover the two kinds of reuse: definitions that extend others, and pieces that are used
 * inside others.
 */
#include "content/templates.h"
#include "content/json.h"

#include <gtest/gtest.h>

namespace ferrowick::content {
namespace {

/// The last definition of the text, written out as JSON, or else the fault.
std::string expandLast(const std::string& text, Templates::Reuse reuse) {
    const Source source{"t.yaml", text, {}};
    Output output;
    std::string last;
    // Each definition overwrites the one before, so the one handed over last remains.
    Templates({&source}, output, reuse).forEach(output, [&](const Yaml&, const Yaml& definition) {
        last = Json::from(definition).text();
    });
    return output.faults.empty() ? last : describe(output.faults.front());
}

TEST(ContentTemplates, WritesDefinitionsOutInFull) {
    // Maps are merged key by key, lists are replaced whole, and "remove" drops an inherited key.
    // Parameters are worked out with the final values: hp 45 makes regen 4.5. With n = 7, n // 2
    // and n % 4 both give 3, and a quoted '$n' stays text. In a repeat, i counts from 1 and i0
    // from 0, so k2 gets x = 10 and is then merged with the later k2.
    const std::pair<const char*, const char*> cases[] = {
        {"_a: {m: {x: 1, y: 2}, l: [1, 2], gone: 1}\nb: {extends: _a, m: {y: 3, z: 4}, l: [5], gone: remove}",
         R"({"m":{"x":1,"y":3,"z":4},"l":[5]})"},
        {"_a: {m: {x: 1}}\n_b: {n: 2}\nc: {extends: [_a, _b], m: }", R"({"m":{"x":1},"n":2})"},
        {"_a: {with: {hp: , regen: $(hp / 10)}, v: [$hp, $regen, $(id)_idle]}\nRat: {extends: _a, with: {hp: 45}}",
         R"({"v":[45,4.5,"rat_idle"]})"},
        {"a: {with: {p: [1, 2], n: 7}, v: $p, t: '$n', e: [$(n // 2), $(n % 4), $(-(n + 1) * 0.1), 5$]}",
         R"({"v":[1,2],"t":"7","e":[3,3,-0.8,"5$"]})"},
        {"a: {k$i: {repeat: 2, x: $(10 * i0)}, k2: {y: 1}, l: [{repeat: [{n: a}, {n: b}], v: $n}]}",
         R"({"k1":{"x":0},"k2":{"x":10,"y":1},"l":[{"v":"a"},{"v":"b"}]})"},
        {"a: {with: {n: 1}, inner: {extends: other, with: {n: $(n + 1)}}}",
         R"({"inner":{"extends":"other","with":{"n":2}}})"},
        {"_a: {with: {hp: }, v: $hp}\nb: {extends: _a}",
         "t.yaml:1: error: the parameter 'hp' has no value, in b (give it under 'with')"},
        {"_a: {with: {speed: 1}, v: $speed}\nb: {extends: _a, with: {sped: 2}}",
         "t.yaml:2: error: unknown parameter 'sped', in b (did you mean 'speed'?)"},
        {"a: {extends: a}", "t.yaml:1: error: this definition is built from itself, in a"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expandLast(text, Templates::Reuse::Extends), expected) << text;
}

TEST(ContentTemplates, PiecesNestAndKeepTheirOwnParameters) {
    // Three parameters are called size, and none may leak into another piece: width takes the
    // button's 99, fontSize the label's 20, and caption the screen's "ok", which travels on as the
    // label's key. The z that the screen adds is merged into the button's child.
    EXPECT_EQ(expandLast(R"(
_label: {with: {key: none, size: 20}, key: $key, fontSize: $size}
_button: {with: {size: 99, caption: }, width: $size, children: {Text: {use: _label, with: {key: $caption}}}}
screen:
  with: {size: ok}
  Yes: {use: _button, with: {caption: $size}, children: {Text: {z: 1}}}
)",
                         Templates::Reuse::Use),
              R"({"Yes":{"width":99,"children":{"Text":{"key":"ok","fontSize":20,"z":1}}}})");
    EXPECT_EQ(expandLast("a: {child: {use: a}}", Templates::Reuse::Use),
              "t.yaml:1: error: this piece contains itself, in a");
}

} // namespace
} // namespace ferrowick::content
