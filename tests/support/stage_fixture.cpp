/*
 * Lends tests a private asset folder and a running stage, and puts the engine's folder back
 * afterwards.
 */
#include "support/stage_fixture.h"

#include "engine/base/files.h"

namespace ferrowick::test {

// The base class has made the folder by now, and the old one is remembered before the switch.
TemporaryAssets::TemporaryAssets() : previous_(engine::files::assetFolder()) { engine::files::setAssetFolder(path()); }

TemporaryAssets::~TemporaryAssets() { engine::files::setAssetFolder(previous_); }

// Needs at least one row, and rows of equal length. Two rows of three colours with a cell of 4
// give 12 by 8 pixels; pixel column 5 shows colour 5 / 4 = 1.
void TemporaryAssets::writePicture(std::string_view name, const std::vector<std::vector<engine::Color>>& rows,
                                   int cell) const {
    engine::Image image{static_cast<int>(rows.front().size()) * cell, static_cast<int>(rows.size()) * cell};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const engine::Color color = rows[y / cell][x / cell];
            image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
        }
    }
    // The empty write creates the parent folders and yields the full path.
    image.savePng(write(name, ""));
}

StageTest::StageTest(const engine::StageOptions& options) : stage(options) {
    stage.replaceScene(engine::makeRef<engine::Scene>());
    stage.launch();
    scene = stage.scene();
}

void StageTest::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        stage.step(dt);
}

} // namespace ferrowick::test
