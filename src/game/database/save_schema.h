#pragma once

/// The tables of the save and the ladder of versions that builds them. A step is stored together with its version
/// number or not at all, and no step deletes data.
namespace ferrowick {

inline constexpr int kSaveVersion = 5;

/// Runs every step from the save's version up to `targetVersion` and gives the version reached; a newer save stays as
/// it is. Throws `DatabaseError` at a step that fails, which leaves the save at the version before it.
int loadSaveDataVersion(int targetVersion = kSaveVersion);

// The rows that a new save starts with
bool insertDefaultAccount();
bool insertDefaultSetting();
bool insertDefaultAutoConfig();

} // namespace ferrowick
