/*
 * Turns a particle definition into a property list with the same setting names. Each key is looked
 * up in kSettings, whose form decides how the value is read and stored. A setting that varies may
 * take up two entries in the result.
 */
#include "content/data/particles.h"

#include "content/data/meanings.h"
#include "content/data/words.h"
#include "engine/base/value.h"

namespace ferrowick::content {

namespace {

// Varying takes either one number or a pair of a value and its variance. Count is read as an
// integer, Number is not.
enum class Form { Number, Varying, Count, Flag, Color, Picture };

struct Setting {
    std::string_view name;
    Form form;
};

constexpr Setting kSettings[] = {
    {"texture", Form::Picture},
    {"additive", Form::Flag},
    {"maxParticles", Form::Count},
    {"duration", Form::Number},
    {"rate", Form::Number},
    {"burst", Form::Count},
    {"life", Form::Varying},
    {"x", Form::Varying},
    {"y", Form::Varying},
    {"angle", Form::Varying},
    {"speed", Form::Varying},
    {"gravityX", Form::Number},
    {"gravityY", Form::Number},
    {"radialAcceleration", Form::Varying},
    {"tangentialAcceleration", Form::Varying},
    {"drag", Form::Number},
    {"startSize", Form::Varying},
    {"endSize", Form::Varying},
    {"rotation", Form::Varying},
    {"spin", Form::Varying},
    {"alignToMotion", Form::Flag},
    {"startColor", Form::Color},
    {"endColor", Form::Color},
    {"fadeIn", Form::Number},
};

} // namespace

std::string compileParticles(const Yaml& effect, const std::string& /*path*/, Output& output) {
    engine::ValueMap stored;
    for (const auto& [key, value] : effect.entries()) {
        engine::Value& setting = stored[key.text()];
        // The lookup also serves as the check of the key, as a setting has to have a row in the
        // table.
        switch (rowNamed(kSettings, key, "particle setting").form) {
        case Form::Number: setting = value.number(); break;
        case Form::Count: setting = value.integer(); break;
        case Form::Flag: setting = value.flag(); break;
        case Form::Picture: setting = refer(Meaning::Picture, value.text(), value.where(), output); break;
        case Form::Color:
            // The color is checked here but stored as the text that was written.
            checkColor(value);
            setting = value.text();
            break;
        case Form::Varying:
            // "speed: [100, 20]" is stored as speed 100 and speedVariance 20. A plain "speed: 100"
            // stores no variance entry at all.
            setting = value.isList() ? value.numbers(2)[0] : value.number();
            if (value.isList())
                stored[key.text() + "Variance"] = value.numbers(2)[1];
            break;
        }
    }
    return engine::writePropertyList(stored);
}

} // namespace ferrowick::content
