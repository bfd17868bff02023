#pragma once

namespace ferrowick {

class SkillPointData;

enum class LearningOutcome { Learned, NoPoint, AtMaximum, Failed };

/// Whether the player has come far enough to spend points on the node.
bool isUnlocked(const SkillPointData& node);
bool isAtMaximum(const SkillPointData& node);

/// Spends one skill point on the node's next level, in one transaction with the quests that count it.
LearningOutcome learn(SkillPointData& node);

} // namespace ferrowick
