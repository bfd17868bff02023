#include "support/screenshot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/runtime/stage.h"

namespace ferrowick::test {

engine::Image saveScreenshot(std::string_view name) {
    engine::Image picture = engine::stage().capture();
    if (!picture.empty()) {
        const auto file = engine::files::programFolder().parent_path() / fmt::format("screenshots/{}.png", name);
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(picture.savePng(file.string())) << file;
    }
    return picture;
}

} // namespace ferrowick::test
