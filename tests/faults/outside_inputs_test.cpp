/*
 * Replays stored fuzzer inputs as ordinary tests: each file in a kind's folder goes, byte for
 * byte, to the matching OutsideInputs member function, which must answer nullopt. A kind pairs a
 * folder name with a pointer to that function, so a new one needs a row in the instantiation list
 * and a folder that holds at least one file.
 */
#include "support/outside_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace ferrowick::test {
namespace {

using Reader = std::optional<std::string> (OutsideInputs::*)(std::string_view);

/// A kind of outside input, and the folder of its fuzzer's seeds and findings.
struct InputKind {
    const char* folder;
    Reader read;
};

// GoogleTest finds this by its name and prints the folder instead of the raw bytes of the struct.
void PrintTo(const InputKind& kind, std::ostream* out) { *out << kind.folder; }

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    // Directory iteration has no defined order; sorting makes runs and their failures repeatable.
    std::ranges::sort(files);
    return files;
}

struct FaultsOutsideInputs : testing::TestWithParam<InputKind> {};

TEST_P(FaultsOutsideInputs, AreReadSafelyWithEveryFindingOfTheirFuzzer) {
    OutsideInputs inputs;
    const auto files = filesIn(std::filesystem::path(FERROWICK_FAULT_INPUTS) / GetParam().folder);
    // With no files the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files)
        EXPECT_EQ((inputs.*GetParam().read)(contentsOf(file)), std::nullopt) << file.filename();
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultsOutsideInputs,
                         testing::Values(InputKind{"cloud_save", &OutsideInputs::readCloudSave},
                                         InputKind{"leaderboard", &OutsideInputs::readLeaderboard},
                                         InputKind{"data_file", &OutsideInputs::readDataFile},
                                         InputKind{"markup", &OutsideInputs::readMarkup}),
                         [](const auto& row) { return std::string(row.param.folder); });

} // namespace
} // namespace ferrowick::test
