#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/color.h"
#include "engine/runtime/stage.h"
#include "support/temporary_folder.h"

namespace ferrowick::test {

/// A temporary folder that stands in for the assets for as long as it lives.
class TemporaryAssets : public TemporaryFolder {
public:
    TemporaryAssets();
    ~TemporaryAssets();

    /// Writes a PNG made of square cells of one colour each; `rows` run from the top.
    void writePicture(std::string_view name, const std::vector<std::vector<engine::Color>>& rows, int cell) const;

private:
    std::filesystem::path previous_;
};

/// A fixture with an open stage that runs an empty scene.
class StageTest : public testing::Test {
protected:
    explicit StageTest(const engine::StageOptions& options = {});

    /// Runs `frames` frames of `dt` seconds each.
    void step(int frames = 1, float dt = engine::Stage::kFixedStep);

    engine::Stage stage;
    engine::Scene* scene;
};

} // namespace ferrowick::test
