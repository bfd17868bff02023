/*
 * Turns text keys and levels into the descriptions that the player reads. Most functions here
 * localize a pattern, collect numbers from component files through `valuesOfSkill` and let `fill`
 * put them in. Equipment takes a longer path, because its lines bring their own values, greying
 * and icons. Nothing is kept between calls.
 */
#include "game/descriptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/format_text.h"
#include "game/component_data_files.h"
#include "game/element_names.h"
#include "game/language_manager.h"
#include "game/records/equipment.h"
#include "game/records/growth.h"
#include "game/records/merchandise.h"

namespace ferrowick {
namespace {

using Values = std::vector<ComponentDataHandler>;

constexpr std::size_t kMaxValues = 3;
constexpr float kTenths = 10;

// Drops the sign, so -15 reads as 15 and the wording has to say whether it is a gain or a loss. A
// value that is not a number counts as 0 but still takes its place, which keeps the later
// arguments in position.
float magnitudeOf(const ComponentDataHandler& value) {
    switch (value.getType()) {
    case ComponentDataType::Int: return std::abs(static_cast<float>(value.get_int()));
    case ComponentDataType::Float: return std::abs(value.get_float());
    default: return 0;
    }
}

/// The upgraded values of the self file and of the target file of the last skill in `file`, last entry first.
std::vector<Values> valuesOfSkill(const std::string& file, int level) {
    // This order decides the order of the arguments: numbers of the self file come before those of
    // the target file.
    constexpr std::array kUrlFields{"SelfSkillUrl", "TargetSkillUrl"};
    std::array<std::string, kUrlFields.size()> urls;
    for (const ComponentPrefabData& entry : ComponentDataFiles::getComponentPrefabDatas(file)) {
        if (entry.getName() != "SkillComp")
            continue;
        for (std::size_t i = 0; i < urls.size(); ++i) {
            // A later entry replaces only the fields it has, so the two files can come from
            // different entries.
            if (const ComponentDataHandler* url = entry.findData(kUrlFields[i]))
                urls[i] = url->get_string();
        }
    }

    std::vector<Values> lists;
    for (const std::string& url : urls) {
        // A missing file leaves no gap: with a target file alone, its values become the first
        // arguments.
        if (!url.empty())
            lists.push_back(ComponentDataFiles::getComponentDataHandlerUpgrade(url, level));
    }
    return lists;
}

std::string fill(const std::string& pattern, const std::vector<Values>& lists) {
    std::vector<TextArgument> numbers;
    for (const Values& list : lists) {
        // A list that is too long is left out whole, not cut: lists of 2 and 4 values give 2
        // arguments.
        if (list.size() > kMaxValues)
            continue;
        for (const ComponentDataHandler& value : list)
            numbers.emplace_back(magnitudeOf(value));
    }
    // Without numbers the pattern is returned as it stands and never reaches `formatTextWith`.
    return numbers.empty() ? pattern : formatTextWith(pattern, numbers);
}

// Colouring is applied to the pattern, before `fill` puts the numbers in.
std::string colouredTemplate(const std::string& key) { return formatPropertiesXml(localized(key), kValueColor); }

// An external effect shows its localized text alone; its file is not read and no colour is added.
std::string describeEffect(const std::string& key, bool isExternal, const std::string& file, int level) {
    return isExternal ? localized(key) : fill(colouredTemplate(key), valuesOfSkill(file, level));
}

// The line must have its ability data, which is dereferenced unchecked; `describeEquipment` skips
// lines without it. The file is read at level 0, as `level` acts only through the line's own
// value.
std::string describeAbility(const CraftedEquipmentAbilityData& line, int level) {
    const EquipmentAbilityData& ability = *line.getEquipmentAbilityData();
    std::vector<Values> lists = valuesOfSkill(ability.getAbilityUrl(), 0);
    for (Values& list : lists) {
        for (ComponentDataHandler& value : list) {
            if (value.getCompName() == ability.getCompName() && value.getName() == ability.getDataName())
                value.setNumber(line.valueAt(level));
            // Rounds to one decimal, after the line's value has been put in so that it is rounded
            // too: 12.34 becomes 123.4, then 123, then 12.3.
            value.setData(std::round(magnitudeOf(value) * kTenths) / kTenths);
        }
        // `valuesOfSkill` gives the last entry first; this restores the file's order, so equipment
        // patterns count their arguments from the other end than the rest do.
        std::ranges::reverse(list);
    }
    return fill(colouredTemplate(ability.getDescription()), lists);
}

/// Empty for a requirement that has no icon.
std::string unlockIconOf(const CraftedEquipmentAbilityData& line) {
    const UnlockRule rule = line.getRequireTypeUnlock();
    const std::string_view element = nameOf(line.getRequireElementUnlock());
    if (element.empty() || (rule != UnlockRule::WearerElement && rule != UnlockRule::WornItemElement))
        return {};
    return fmt::format(" <img src='res/hud/icon_required_{}_{}.png' width = '30'  height = '30'/> ",
                       rule == UnlockRule::WearerElement ? "hero" : "item", element);
}

// Lines "a" and "b" give " a<br/> b": the break goes before each line but the first, so none
// trails.
void appendLine(std::string& text, const std::string& line) { text += (text.empty() ? " " : "<br/> ") + line; }

} // namespace

std::string describeSkill(const std::string& key, const Values& values) {
    return fill(colouredTemplate(key), {values});
}

std::string describeBooster(const MerchandiseTypeData& booster) {
    return describeEffect(booster.getDescription(), booster.getIsExternal(), booster.getSkillUrl(), 0);
}

// Levels count from 1 here and from 0 in the files, so a node at level 1 reads upgrade 0. The text
// is not coloured.
std::string describeSkillPoint(const SkillPointData& node) {
    return fill(localized(node.getDescription()), valuesOfSkill(node.getSkillUrl(), node.getCurrentLevel() - 1));
}

// The rank's id doubles as its level: rank 3 reads its effects at upgrade 2.
std::string describeFame(const FameData& rank) {
    std::string text;
    for (const EffectData& effect : rank.effects) {
        appendLine(text, describeEffect(effect.getDescription(), effect.getIsExternal(), effect.getEffectUrl(),
                                        rank.getId() - 1));
    }
    return text;
}

// With an empty `isUnlocked`, no line is greyed, but the icons still appear.
std::string describeEquipment(const CraftedEquipmentData& item, int level, const LineTest& isUnlocked) {
    std::string text;
    for (const CraftedEquipmentAbilityData& line : item.abilities) {
        if (!line.getEquipmentAbilityData())
            continue;
        std::string ability = describeAbility(line, level);
        // Only lines with an even index can be greyed or carry an icon.
        if (line.getLineIndex() % 2 == 0) {
            if (isUnlocked && !isUnlocked(line))
                ability = fmt::format("<font color = '#BFBFBF' >{}</font>", ability);
            // Added after the greying, so the icon stays outside the font tag.
            ability += unlockIconOf(line);
        }
        appendLine(text, ability);
    }
    return text;
}

} // namespace ferrowick
