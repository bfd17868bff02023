#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/ecs/game_manager.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "ui/hero/character_list.h"

namespace ferrowick::test {

/// A player who knows the way around the character lists.
class ChooserPlayer : public Player {
public:
    using Player::Player;

    /// Long enough for a list to scroll and a panel to come to rest.
    static constexpr float kSettleSeconds = 0.4f;
    /// Long enough for any pop-up to leave by itself.
    static constexpr float kPopUpSeconds = 8;

    static CharacterData& character(std::string_view id) { return *BrindorGame::instance().getCharacterData(id); }

    /// The live objects of a prefab, previews included.
    static long countOf(std::string_view prefab) {
        return std::ranges::count(GameManager::instance().getAllGameObjects(), prefab, &GameObject::getPrefabName);
    }

    /// The first of them, which must exist.
    static GameObjectPtr objectOf(std::string_view prefab) {
        const auto objects = GameManager::instance().getAllGameObjects();
        return *std::ranges::find(objects, prefab, &GameObject::getPrefabName);
    }

    void tapAndSettle(std::string_view path) {
        tap(path);
        wait(kSettleSeconds);
    }

    ListCharacter& list() const { return dynamic_cast<ListCharacter&>(*find("ListCharacter")); }

    /// The path of the card of a character's current form.
    std::string cardOf(std::string_view id) const {
        const int index = list().findIndex([&](const CharacterData* listed) { return listed->getId() == id; });
        return fmt::format("ListCharacter/TableViewCell_{}/ChooseItemCell", index);
    }

    /// Scrolls to a character's card and taps it.
    void choose(std::string_view id) {
        list().changeCharacter(character(id).getBaseCharacter());
        wait(kSettleSeconds);
        tapAndSettle(cardOf(id));
    }

    /// Whether a character's card shows a picture at its right end.
    bool hasEmblem(std::string_view id) const {
        const auto* emblem = dynamic_cast<const engine::Sprite*>(find(cardOf(id) + "/Sprite_Emblem"));
        return emblem && emblem->frame();
    }

    /// Empty when no card is selected.
    std::string selected() const {
        const int index = list().selectedIndex();
        return index == ListCharacter::kNoSelection ? "" : list().items()[index]->getId();
    }

    /// Those of the detail panel's buttons that show, without their "Button_".
    std::string actions() const {
        std::string shown;
        for (const std::string name : {"Buy", "Equip", "TakeOff", "Upgrade", "UpgradeFame", "MaxLevel", "Promotion",
                                       "ConfirmPromotion", "ResetPromotion"}) {
            if (sees("CharacterDetailLayer/Button_" + name))
                shown += (shown.empty() ? "" : " ") + name;
        }
        return shown;
    }

    std::string deck() const {
        return save.read(
            "SELECT Character, StayIndex FROM DeckCharacter WHERE Deck = 1 ORDER BY CharacterType, StayIndex");
    }
};

} // namespace ferrowick::test
