#include "engine/base/files.h"
#include "support/file_faults.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>

namespace {

/// Gives every test an empty save folder of its own before its fixture is made, so that whatever it brings to life can
/// neither write into the working folder nor meet the save of another test.
class SaveIsolation final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { engine::files::setWritableFolder(folder_.emplace().path()); }
    void OnTestEnd(const testing::TestInfo&) override { folder_.reset(); }

private:
    std::optional<ferrowick::test::TemporaryFolder> folder_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    ferrowick::test::FileFaults::install();
    // The list owns its listeners.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<SaveIsolation>().release());
    return RUN_ALL_TESTS();
}
