/*
 * Takes a `flock` on a file at construction and keeps it as long as the descriptor is open; the
 * outcome is kept as an error number, 0 for success.
 */
#include "game/database/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace ferrowick {

FileLock::FileLock(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of blocking the
    // caller.
    if (descriptor_ < 0)
        failure_ = errno;
    else if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0)
        failure_ = errno;
}

FileLock::~FileLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool FileLock::isHeldElsewhere() const { return failure_ == EWOULDBLOCK; }

std::string FileLock::getFailure() const {
    if (isTaken())
        return {};
    // The system's text begins a sentence; here it follows a colon.
    std::string text = std::strerror(failure_);
    if (!text.empty())
        text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

} // namespace ferrowick
