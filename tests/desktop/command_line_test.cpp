/*
 * Checks that command line options are read with their values, and that a wrong option is named in
 * the error.
 */
#include "desktop/command_line.h"

#include <gmock/gmock.h>

namespace ferrowick {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(HostCommandLine, TakesValuesAfterABlankOrAnEqualsSign) {
    // Just the first equals sign parts name and value, so the folder is "a=b".
    const CommandLine line = parseCommandLine(Arguments{"--save-dir=a=b", "--window", "2340x1080"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.saveFolder, "a=b");
    EXPECT_EQ(line.window.toSize(), (engine::Size{2340, 1080}));
    EXPECT_EQ(parseCommandLine({}).saveFolder.filename(), "ferrowick");
}

TEST(HostCommandLine, NamesTheOptionThatIsWrong) {
    // These lack a value or a height, have a width of zero, carry extra text or name an unknown
    // option.
    for (const Arguments& arguments : {Arguments{"--save-dir"},
                                       {"--window", "800"},
                                       {"--window", "800x"},
                                       {"--window", "0x600"},
                                       {"--window", "800x600px"},
                                       {"--fast"}})
        EXPECT_THAT(parseCommandLine(arguments).error, testing::HasSubstr(std::string(arguments.front())));
}

} // namespace
} // namespace ferrowick
