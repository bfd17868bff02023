/*
 * Puts a recording host in place while a FakeHost lives: its Receiver stores each call in the
 * owner, runs the method's reaction and then gives the method's result, or none if the test set
 * none.
 */
#include "support/fake_host.h"

#include <memory>

#include "engine/base/game_thread.h"

namespace ferrowick::test {

class FakeHost::Receiver final : public Host {
public:
    explicit Receiver(FakeHost& owner) : owner_(owner) {}

    std::optional<HostValue> call(const HostCall& call) override {
        owner_.calls_.push_back(call);
        // The reaction runs after the call is recorded and before the result is looked up, so it
        // can read its own call and still set the answer.
        if (const auto reaction = owner_.reactions_.find(call.method); reaction != owner_.reactions_.end())
            reaction->second(call);
        if (const auto result = owner_.results_.find(call.method); result != owner_.results_.end())
            return result->second;
        return std::nullopt;
    }

private:
    FakeHost& owner_;
};

FakeHost::FakeHost() { setHost(std::make_unique<Receiver>(*this)); }

FakeHost::~FakeHost() {
    // The receiver refers to this object and has to go first; queued game-thread work is then
    // dropped, so it cannot run in a later test.
    setHost(nullptr);
    engine::clearGameThreadQueue();
}

std::vector<std::vector<HostValue>> FakeHost::callsOf(std::string_view method) const {
    std::vector<std::vector<HostValue>> arguments;
    for (const HostCall& call : calls_) {
        if (call.method == method)
            arguments.push_back(call.arguments);
    }
    return arguments;
}

} // namespace ferrowick::test
