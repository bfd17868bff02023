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

    /// True when this process holds the lock. A lock file that cannot be opened or locked is never taken for free.
    bool isTaken() const { return failure_ == 0; }

    /// True when the lock could not be taken because someone else has it.
    bool isHeldElsewhere() const;

    /// Why the lock is not taken, in the system's words; empty when it is.
    std::string getFailure() const;

private:
    int descriptor_;
    int failure_ = 0;
};

} // namespace ferrowick
