#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace ferrowick::test {

/// The game's host for as long as it lives: records every call and answers only as the test tells it to.
///
///     FakeHost host;
///     host.on("buyProduct", [](const HostCall& call) { PlatformsHelper::didPurchaseSuccess(textOf(call)); });
class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    const std::vector<HostCall>& calls() const { return calls_; }
    /// The record grows with every call, so a long run that reads none lets go of them.
    void forgetCalls() { calls_.clear(); }

    /// The arguments of each call of one method.
    std::vector<std::vector<HostValue>> callsOf(std::string_view method) const;

    /// Runs `reaction` at every call of a method.
    void on(const std::string& method, std::function<void(const HostCall&)> reaction) {
        reactions_[method] = std::move(reaction);
    }

    /// Makes a method give a result.
    void setResult(const std::string& method, HostValue result) { results_[method] = std::move(result); }

private:
    class Receiver;

    std::vector<HostCall> calls_;
    std::map<std::string, std::function<void(const HostCall&)>, std::less<>> reactions_;
    std::map<std::string, HostValue, std::less<>> results_;
};

/// A text argument of a call.
inline const std::string& textOf(const HostCall& call, std::size_t position = 0) {
    return std::get<std::string>(call.arguments.at(position));
}

} // namespace ferrowick::test
