#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/prepared_save.h"

namespace ferrowick::test {

/// The texts that reach the game from outside it, read one at a time as the game reads them: the cloud save, the
/// host's leaderboard, an encrypted data file and the markup of a rich text. The fuzzers and the replay of what they
/// found share it, so that a finding is replayed by the very code that found it.
///
/// Each reader gives what promise the input broke, or nothing. A crash, a leak or undefined behaviour is left to the
/// sanitizers.
class OutsideInputs {
public:
    OutsideInputs();

    /// A restore is all or nothing: when it fails, the save is as it was. When it succeeds, a battle starts on it.
    std::optional<std::string> readCloudSave(std::string_view text);
    std::optional<std::string> readLeaderboard(std::string_view text);
    /// Also encrypts the text and reads it back, which gives it all up to its first zero byte.
    std::optional<std::string> readDataFile(std::string_view text);
    std::optional<std::string> readMarkup(std::string_view text);

private:
    void playBattle();

    PreparedSave save_;
};

} // namespace ferrowick::test
