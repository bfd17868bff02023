#pragma once

#include <cstdint>

#include "game/records/character.h"

/// What the player does with characters. Each action is checked first and then carried out in one transaction, so
/// nothing has changed unless it reports success. None of them touches the battle field.
namespace ferrowick {

class CraftedEquipmentData;

/// The waves from which promotions and equipment are open to the player.
inline constexpr int kPromotionWave = 40;
inline constexpr int kEquipmentWave = 100;

enum class CharacterOutcome { Done, NoCoins, NoGems, WaveTooLow, AtMaxLevel, LevelTooLow, Failed };

/// Only a base form is ever for sale.
bool isForSale(const CharacterData& character);

/// Buys the character and places it in the slot, unless that is `kNoDeckSlot`.
CharacterOutcome buyCharacter(CharacterData& character, int slot);

std::int64_t levelUpCoins(const CharacterData& character, int levels);
/// The new level may reach the account's wave but not pass it. The caller announces a success with `announceLevelUp`.
CharacterOutcome levelUpCharacter(CharacterData& character, int levels);
/// Tells the quests and the host of a level-up, once the field has the character at its new level.
void announceLevelUp(CharacterData& character);

std::int64_t fameBeastLevelUpGems(int levels);
/// Raises the level that all fame beasts share. Only the level before the step is held against the wave.
CharacterOutcome levelUpFameBeasts(int levels);
bool chooseFameBeast(const CharacterData& beast);

/// Buys a promotion of the current form. The new form takes over its level, its equipment and its place in the lists.
CharacterOutcome promoteCharacter(CharacterData& current, const PromotionData& promotion);
/// Goes back to an earlier form in the same way. It costs nothing and refunds nothing.
CharacterOutcome resetPromotion(CharacterData& current, CharacterData& earlier);

/// The item on one of a hero's trays, or null.
CraftedEquipmentData* equipmentOnTray(const CharacterData& hero, int tray);
/// Whatever was on the tray is left without a wearer.
bool fitEquipment(CharacterData& hero, CraftedEquipmentData& item, int tray);
bool removeEquipment(CraftedEquipmentData& item);

} // namespace ferrowick
