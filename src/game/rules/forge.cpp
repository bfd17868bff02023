/*
 * Crafts equipment from billets, strengthens it, takes it apart and merges stones into stronger
 * ones. Luck and success both come from the total power of the laid stones, which has to be read
 * before they are spent. One power formula for items drives the cost and chance of strengthening
 * as well as what dismantling returns. Each action does its work in a Transaction, and a missed
 * roll is still committed, so that its price is paid.
 */
#include "game/rules/forge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/events/progress_events.h"
#include "core/math/chance.h"
#include "core/math/measures.h"
#include "core/math/pick.h"
#include "game/brindor_game.h"
#include "game/rules/stock.h"

namespace ferrowick {
namespace {

constexpr float kCertain = 100;

// A roll is a percentage of its range: a centre that luck raises, and a spread that narrows as the centre rises.
constexpr float kLucklessCentre = 20;
// Without luck the centre is 20 and the spread 30 - 4 = 26; with a luck of 100 they are 100 and 30
// - 20 = 10.
constexpr float kCentrePerLuck = 0.8f;
constexpr float kWidestSpread = 30;
constexpr float kNarrowing = 0.19999999f;
constexpr float kTenths = 10;

constexpr int kOddLinePool = 1;
constexpr int kMaterialRefundDivisor = 3;
constexpr float kPowerRefundDivisor = 5;
constexpr int kRefundedStoneKinds = 2;
/// The share of a stone's power that makes its upgrade certain.
constexpr float kUpgradeShare = 0.85f;

// Gives a percentage capped at 100: a power of 50 against a need of 200 gives 25. Where nothing is
// needed the result is certain, which also keeps the division away from zero.
float chanceOf(float power, float needed) {
    return needed > 0 ? std::min(kCertain, power * kCertain / needed) : kCertain;
}

template <class Enum>
Enum rollBetween(Enum first, Enum last) {
    // This works on the numeric values, so the enumerators from first to last must be consecutive.
    return static_cast<Enum>(engine::random::between(static_cast<int>(first), static_cast<int>(last)));
}

ElementType rollElement() { return rollBetween(ElementType::Thunder, ElementType::Wind); }

// Falls back to the first design when the weights give no pick. The list must not be empty, which
// craft checks beforehand.
const EquipmentData& rollDesign(const std::vector<EquipmentData>& designs) {
    const EquipmentData* design = pickByWeight(designs, &EquipmentData::getCraftedPercent);
    return design ? *design : designs.front();
}

CraftedEquipmentAbilityData rollLine(EquipmentAbilityData& ability, int itemId, int lineNumber, float luck) {
    CraftedEquipmentAbilityData line;
    line.setCraftedEquipmentId(itemId);
    line.setEquipmentAbilityId(ability.getId());
    line.setEquipmentAbilityData(&ability);
    line.setLineIndex(lineNumber);
    // The three values are rolled separately with the same luck, so a line may start high and
    // still grow slowly.
    line.setValue(getPowerValue(ability.getMinValue(), ability.getMaxValue(), luck));
    line.setValuePerLevel(getPowerValue(ability.getMinValuePerLevel(), ability.getMaxValuePerLevel(), luck));
    line.setValueAcceleration(
        getPowerValue(ability.getMinValueAcceleration(), ability.getMaxValueAcceleration(), luck));
    line.setRequireTypeUnlock(rollBetween(UnlockRule::WearerElement, UnlockRule::WornItemElement));
    line.setRequireElementUnlock(rollElement());
    return line;
}

CraftedEquipmentData& createCraftedEquipment(const BilletData& billet, int id, float luck) {
    const EquipmentData& design = rollDesign(billet.equipments);
    CraftedEquipmentData blank;
    blank.setId(id);
    blank.setEquipmentId(design.getId());
    blank.setBilletId(billet.getId());
    blank.setElementType(rollElement());

    // The item joins the game's collection before its lines are rolled, and the lines are added to
    // the stored item. Each pick looks at the lines already there, so they have to be added one by
    // one.
    CraftedEquipmentData& item = BrindorGame::instance().addCraftedEquipment(std::move(blank));
    for (int number = 1; number <= design.getNumLine(); ++number) {
        if (EquipmentAbilityData* ability = pickEquipmentAbility(item, number))
            item.abilities.push_back(rollLine(*ability, id, number, luck));
    }
    return item;
}

// A material without a record in the game does not block crafting, and craft likewise takes
// nothing for it.
bool hasMaterialsFor(const BilletData& billet) {
    return std::ranges::all_of(billet.materials, [](const MaterialsData& needed) {
        const MaterialsData* owned = BrindorGame::instance().getMaterial(needed.getId());
        return !owned || owned->getQuantity() >= needed.getQuantity();
    });
}

} // namespace

// With luck 50 the centre is 60 and the spread 18, so a range of 10 to 20 yields between 14.2 and
// 17.8. The result is cut, not rounded, to one decimal.
float getPowerValue(float min, float max, float luck) {
    const float centre = kLucklessCentre + kCentrePerLuck * luck;
    const float spread = kWidestSpread - kNarrowing * centre;
    // The clamp matters at both ends: no luck would reach from -6 to 46, and a luck of 100 from 90
    // to 110.
    const float percent = std::clamp(centre + (2 * engine::random::fraction() - 1) * spread, 0.0f, kCertain);
    return std::trunc(((max - min) * (percent / kCertain) + min) * kTenths) / kTenths;
}

EquipmentAbilityData* pickEquipmentAbility(const CraftedEquipmentData& item, int lineNumber) {
    const bool isWeapon = item.getEquipmentData() && item.getEquipmentData()->getIsWeapon();
    const int pool = lineNumber % 2 == 0 ? lineNumber : kOddLinePool;
    std::vector<EquipmentAbilityData*> candidates;
    for (EquipmentAbilityData& ability : BrindorGame::instance().equipmentAbilities) {
        const bool isTaken =
            std::ranges::count(item.abilities, ability.getId(), &CraftedEquipmentAbilityData::getEquipmentAbilityId);
        if (ability.getLine() == pool && (isWeapon || !ability.getIsOnlyWeapon()) && !isTaken)
            candidates.push_back(&ability);
    }
    // Null once the pool is used up; the item then ends up with fewer lines than its design
    // allows.
    return candidates.empty() ? nullptr : pickOne(candidates);
}

CraftResult craft(BilletData& billet, LaidStones& luckyStones) {
    BrindorGame& game = BrindorGame::instance();
    if (!hasMaterialsFor(billet))
        return {ForgeOutcome::NoMaterials};
    if (game.account.getGem() < billet.getRequireGem())
        return {ForgeOutcome::NoGems};
    // The new item takes the number after the last one, so crafting stops when that cannot be
    // determined.
    const auto lastId = game.getLastestCraftedEquipmentId();
    if (!lastId || billet.getQuantity() < 1 || billet.equipments.empty())
        return {ForgeOutcome::Failed};

    Transaction work;
    CraftedEquipmentData& item = createCraftedEquipment(billet, *lastId + 1, luckyStones.totalPower());
    // The item was added before its lines existed, so it is written again now that they are
    // complete.
    game.updateCraftedEquipment(item);
    game.account.addGem(-billet.getRequireGem());
    game.saveAccount();
    addToStock(billet, -1);
    for (const MaterialsData& needed : billet.materials) {
        if (MaterialsData* owned = game.getMaterial(needed.getId()))
            addToStock(*owned, -needed.getQuantity());
    }
    // This comes after createCraftedEquipment, which needed the stones' total power as luck.
    luckyStones.spend();
    if (!work.commit())
        return {ForgeOutcome::Failed};
    publish(ChangeCoinGemEvent{});
    return {ForgeOutcome::Success, &item};
}

// Works out the refund without changing anything, so it can also serve as a preview. Materials
// return a third, rounded down: 10 give 3, and 2 give an entry of 0.
std::vector<Salvage> salvageOf(const CraftedEquipmentData& item) {
    BrindorGame& game = BrindorGame::instance();
    std::vector<Salvage> salvage;
    if (const BilletData* billet = game.getBillet(item.getBilletId())) {
        for (const MaterialsData& needed : billet->materials) {
            if (MaterialsData* owned = game.getMaterial(needed.getId()))
                salvage.push_back({owned, needed.getQuantity() / kMaterialRefundDivisor});
        }
    }

    float worth = getItemPower(item) / kPowerRefundDivisor;
    int kindsLeft = kRefundedStoneKinds;
    // Walks the stones from the last to the first. For an item power of 1000 the worth is 200;
    // with stones of power 10, 30 and 70 in that order, it gives 2 of 70, leaving 60, and then 2
    // of 30.
    for (auto stone = game.strengthStones.rbegin(); stone != game.strengthStones.rend() && kindsLeft > 0; ++stone) {
        const auto power = static_cast<float>((*stone)->getPower());
        // Skipping here means that an entry has a count of at least 1 and that the division never
        // meets a zero. A stone worth exactly the remainder is skipped too.
        if (power <= 0 || worth <= power)
            continue;
        const int count = truncateToInt(worth / power);
        salvage.push_back({*stone, count});
        worth -= static_cast<float>(count) * power;
        --kindsLeft;
    }
    return salvage;
}

bool dismantle(const CraftedEquipmentData& item) {
    Transaction work;
    // The refund is derived from the item's level and billet, so it is worked out before the item
    // is deleted.
    for (const Salvage& part : salvageOf(item))
        addToStock(*part.item, part.count);
    BrindorGame::instance().deleteCraftedEquipment(item);
    return work.commit();
}

float getItemPower(const CraftedEquipmentData& item) {
    const EquipmentData* design = item.getEquipmentData();
    if (!design)
        return 0;
    // Level 1 has the base power alone. With a base of 100 and 20 per level, level 3 has 140 plus
    // its acceleration part.
    const std::int64_t steps = item.getLevel() - 1;
    return static_cast<float>(design->getRequirePower() + design->getRequirePowerPerLevel() * steps +
                              design->getRequirePowerAcceleration() * accelerationsAt(item.getLevel()));
}

std::int64_t strengtheningCost(const CraftedEquipmentData& item) {
    const EquipmentData* design = item.getEquipmentData();
    return design ? truncateToInt64(getItemPower(item) * static_cast<float>(design->getRequireGold())) : 0;
}

float strengtheningChance(const CraftedEquipmentData& item, float stonePower) {
    return chanceOf(stonePower, getItemPower(item));
}

ForgeOutcome strengthen(CraftedEquipmentData& item, LaidStones& stones) {
    BrindorGame& game = BrindorGame::instance();
    const std::int64_t cost = strengtheningCost(item);
    if (stones.count() == 0)
        return ForgeOutcome::NoStones;
    if (game.account.getCoin() < cost)
        return ForgeOutcome::NoCoins;

    Transaction work;
    // The roll reads the power of the laid stones, so it must come before spend.
    const bool succeeds = rollPercent() <= strengtheningChance(item, stones.totalPower());
    stones.spend();
    game.account.addCoin(-cost);
    game.saveAccount();
    // Stones and coins are gone in either case; only the level depends on the roll. A miss is thus
    // a saved result, unlike Failed.
    if (succeeds) {
        item.setLevel(item.getLevel() + 1);
        game.updateCraftedEquipment(item);
    }
    if (!work.commit())
        return ForgeOutcome::Failed;
    publish(ChangeCoinGemEvent{});
    return succeeds ? ForgeOutcome::Success : ForgeOutcome::Miss;
}

bool canUpgrade(const CommonItemData& stone) {
    return stone.getCommonItemType() == CommonItemType::StrengthStone &&
           BrindorGame::instance().getStrengthStone(stone.getLevel() + 1);
}

CommonItemData* upgradeTargetOf(const LaidStones& stones) {
    return BrindorGame::instance().getNextStrengthStone(stones.highestLevel());
}

float upgradeChance(const CommonItemData& target, float stonePower) {
    // A target of power 200 needs 170 for certainty, so stones of 85 together give 50 percent.
    return chanceOf(stonePower, static_cast<float>(target.getPower()) * kUpgradeShare);
}

ForgeOutcome upgradeStones(LaidStones& stones) {
    if (stones.count() == 0)
        return ForgeOutcome::NoStones;
    CommonItemData* target = upgradeTargetOf(stones);
    // The target must be stronger than the best stone laid, or merging would bring no gain in
    // level.
    if (!target || target->getLevel() <= stones.highestLevel())
        return ForgeOutcome::Failed;

    Transaction work;
    const bool succeeds = rollPercent() <= upgradeChance(*target, stones.totalPower());
    // All laid stones are used up whether or not the merge succeeds.
    stones.spend();
    if (succeeds) {
        addToStock(*target, 1);
        publish(UpgradeStoneEvent{});
    }
    if (!work.commit())
        return ForgeOutcome::Failed;
    return succeeds ? ForgeOutcome::Success : ForgeOutcome::Miss;
}

} // namespace ferrowick
