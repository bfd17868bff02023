/*
 * Owns the single host in a function-local static, which exists from its first use on, and
 * forwards calls to it; setting a host destroys the previous one.
 */
#include "platform/host.h"

#include <utility>

namespace ferrowick {
namespace {

std::unique_ptr<Host>& currentHost() {
    static std::unique_ptr<Host> host;
    return host;
}

} // namespace

void setHost(std::unique_ptr<Host> host) { currentHost() = std::move(host); }

std::optional<HostValue> callHost(const HostCall& call) {
    if (!currentHost())
        return std::nullopt;
    return currentHost()->call(call);
}

} // namespace ferrowick
