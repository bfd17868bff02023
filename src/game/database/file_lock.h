#pragma once

#include <string>

namespace ferrowick {

/// An exclusive lock on a file, which is created if need be. The system lifts it when the process ends, however it
/// ends.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// True when the lock could not be taken because someone else has it.
    bool isHeldElsewhere() const { return isHeldElsewhere_; }

private:
    int descriptor_;
    bool isHeldElsewhere_;
};

} // namespace ferrowick
