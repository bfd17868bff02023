#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ferrowick {

/// An argument of a call to the host, or its result.
using HostValue = std::variant<bool, int, std::string>;

/// One call of a static method of the host. The signature is in JNI notation and always agrees with the arguments.
struct HostCall {
    std::string_view method;
    std::string signature;
    std::vector<HostValue> arguments;
};

/// The one seam between the game and the application that hosts it.
///
/// Calls are made on the game thread and return at once. Whatever takes time is answered later, from any thread,
/// through the handlers of `PlatformsHelper`.
class Host {
public:
    virtual ~Host() = default;

    /// Gives the method's result; nothing when it has none or when the host lacks the method.
    virtual std::optional<HostValue> call(const HostCall& call) = 0;
};

/// Makes `host` the receiver of all calls. With no host, every call does nothing and gives its default.
void setHost(std::unique_ptr<Host> host);

/// Passes a call to the current host.
std::optional<HostValue> callHost(const HostCall& call);

} // namespace ferrowick
