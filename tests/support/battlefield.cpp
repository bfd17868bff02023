/*
 * Runs whole battles on the small design: the constructors make the save, define the units and
 * write the files, after which a test may change the waves, enter the field and fight.
 */
#include "support/battlefield.h"

#include "support/small_field.h"

#include <algorithm>

namespace ferrowick::test {
namespace {

constexpr float kLongestBattle = 100;

} // namespace

SmallSave::SmallSave(std::string_view moreDesign) : save(small_field::design(moreDesign)) {}

Battlefield::Battlefield(std::string_view moreDesign) : SmallSave(moreDesign) {
    small_field::defineUnits();
    small_field::writeFiles(save);
}

void Battlefield::enter() { manager = small_field::enter(); }

void Battlefield::writeWaves(std::string_view waves) const { small_field::writeWaves(save, waves); }

std::vector<GameObjectPtr> Battlefield::named(std::string_view prefabName) {
    auto objects = GameManager::instance().getAllGameObjects();
    std::erase_if(objects, [prefabName](const GameObjectPtr& one) { return one->getPrefabName() != prefabName; });
    return objects;
}

bool Battlefield::fightToTheEnd() {
    // Ends recorded by earlier battles must not count for this one.
    const std::size_t endsBefore = ends.size();
    return runUntil(
        [&] {
            // Repeated at every check, because later waves bring monsters that the previous round
            // could not reach.
            std::ranges::for_each(tagged(Tag::Monster), kill);
            return ends.size() > endsBefore;
        },
        kLongestBattle);
}

} // namespace ferrowick::test
