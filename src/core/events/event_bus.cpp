/*
 * Each event class has a numbered channel, and a subscription refers to its channel weakly, so it
 * may end after the bus is gone. Taking a listener off moves it aside and leaves a null slot, so a
 * running dispatch keeps its indexes and a callback may end its own subscription. The outermost
 * dispatch destroys the removed listeners as it finishes, or the removal itself does so when none
 * is running.
 */
#include "core/events/event_bus.h"

#include "core/events/object_events.h"

#include <algorithm>

namespace ferrowick {

void EventChannel::add(std::unique_ptr<VxEventListener> listener) { listeners_.push_back(std::move(listener)); }

void EventChannel::remove(const VxEventListener* listener, std::uint64_t generation) {
    if (generation != generation_)
        return;
    const auto found = std::ranges::find(listeners_, listener, &std::unique_ptr<VxEventListener>::get);
    if (found == listeners_.end())
        return;
    removed_.push_back(std::move(*found));
    if (runningDispatches_ == 0)
        releaseRemoved();
}

void EventChannel::clear() {
    for (auto& listener : listeners_) {
        if (listener)
            removed_.push_back(std::move(listener));
    }
    ++generation_;
    if (runningDispatches_ == 0)
        releaseRemoved();
}

void EventChannel::releaseRemoved() {
    std::erase(listeners_, nullptr);
    // Moved out first: a callback may own further subscriptions, which end as it dies.
    const auto released = std::exchange(removed_, {});
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        // Leaves `other` without a channel, so its destructor cancels nothing.
        channel_ = std::move(other.channel_);
        listener_ = other.listener_;
        generation_ = other.generation_;
    }
    return *this;
}

void Subscription::cancel() {
    if (const auto channel = std::exchange(channel_, {}).lock())
        channel->remove(listener_, generation_);
}

std::size_t VxEventManager::nextChannel() {
    static std::size_t count = 0;
    return count++;
}

Subscription VxEventManager::addListener(std::size_t channel, std::unique_ptr<VxEventListener> listener) {
    if (!isReady_)
        return {};
    // Numbers are given out at a class's first use, so a channel may lie beyond the list: with one
    // present, number 3 creates three more.
    while (channels_.size() <= channel)
        channels_.push_back(std::make_shared<EventChannel>());
    Subscription subscription(channels_[channel], listener.get(), channels_[channel]->generation());
    channels_[channel]->add(std::move(listener));
    return subscription;
}

void VxEventManager::clearChannel(std::size_t channel) {
    if (channel < channels_.size())
        channels_[channel]->clear();
}

void VxEventManager::removeTrigger() { clearChannel(channelOf<TriggerEvent>()); }

} // namespace ferrowick
