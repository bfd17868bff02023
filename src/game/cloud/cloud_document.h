#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's whole save as the JSON text that the host keeps in the cloud; `cloudTables` is its format. Both ways
/// are all or nothing: no part of a save is ever offered as the whole, and no part of a document is ever applied.
namespace ferrowick {

/// Nothing when a table of the save cannot be read.
std::optional<std::string> writeCloudDocument();

/// Replaces the progress in the save with the document's. False, with the save as it was, when the document is not
/// valid or a write fails.
///
/// A valid document has values of the right types only, each of them one that the game can use and naming only what
/// the game data has, one account, that account's deck, and no two rows with one key.
/// It may lack any other table, and any column.
///
/// After a success the game in memory no longer matches the save and has to restart; until then it cannot write.
[[nodiscard]] bool restoreCloudDocument(std::string_view text);

} // namespace ferrowick
