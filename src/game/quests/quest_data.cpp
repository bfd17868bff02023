/*
 * Tells whether a quest is done and builds its description for display. Building the description
 * can also change the quest: one whose character condition has nobody to name is marked complete
 * on the way.
 */
#include "game/quests/quest_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/format_text.h"
#include "core/text/strings.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "game/language_manager.h"

namespace ferrowick {
namespace {

std::string titleOf(CharacterType type) {
    if (type == CharacterType::Gadget)
        return localized("title_gadget");
    if (type == CharacterType::Hero)
        return localized("title_hero");
    return {};
}

std::string phraseFor(const CharacterData& character) {
    return fmt::format("<font color = '#FFFFFF'> {}</font> {}", toLower(titleOf(character.getCharacterType())),
                       character.getName());
}

} // namespace

// A quest without conditions passes, since there is nothing that fails.
bool QuestData::check() const { return std::ranges::all_of(conditions, &QuestCondition::check); }

std::string QuestData::getDescriptionXML() {
    std::string text = formatPropertiesXml(localized(getDescription()), kValueColor);
    // Each condition works on the text that the one before it left, so their order matters.
    for (const QuestCondition& condition : conditions) {
        if (!condition.namesCharacter()) {
            text = formatText(text, condition.getParamValue());
        } else if (condition.characters.empty()) {
            // No event is published here, and the quest manager's completion check skips the quest
            // from then on.
            setIsComplete(true);
            text.clear();
        } else if (const CharacterData* character =
                       BrindorGame::instance().getCharacterData(condition.characters.front())) {
            text = formatText(text, condition.getParamValue(), phraseFor(*character));
        }
    }
    return text;
}

} // namespace ferrowick
