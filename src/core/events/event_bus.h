#pragma once

#include "core/singleton.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The synchronous event bus. An event is a plain struct on its publisher's stack. Its listeners are called at once,
// in the order in which they subscribed, and answer through the pointers that it carries. They may publish,
// subscribe and unsubscribe in turn. Publishing allocates nothing. Game thread only.

namespace ferrowick {

/// One callback for one class of event.
class VxEventListener {
public:
    virtual ~VxEventListener() = default;
    virtual void hear(const void* event) = 0;
};

/// The listeners of one class of event.
class EventChannel {
public:
    void add(std::unique_ptr<VxEventListener> listener);

    /// The listener hears nothing more, but lives on until no dispatch is running. A listener of an earlier
    /// `generation` is gone already.
    void remove(const VxEventListener* listener, std::uint64_t generation);
    /// Removes every listener, as `remove` does each.
    void clear();
    std::uint64_t generation() const { return generation_; }

    template <bool kReachesNewcomers>
    void dispatch(const void* event) {
        ++runningDispatches_;
        const std::size_t countAtStart = listeners_.size();
        for (std::size_t i = 0; i < (kReachesNewcomers ? listeners_.size() : countAtStart); ++i) {
            if (VxEventListener* listener = listeners_[i].get()) [[likely]]
                listener->hear(event);
        }
        if (--runningDispatches_ == 0 && !removed_.empty()) [[unlikely]]
            releaseRemoved();
    }

private:
    void releaseRemoved();

    std::vector<std::unique_ptr<VxEventListener>> listeners_;
    std::vector<std::unique_ptr<VxEventListener>> removed_;
    int runningDispatches_ = 0;
    /// Counts the clearings, so that a subscription never ends a later listener that took the address of its own.
    std::uint64_t generation_ = 0;
};

/// Keeps a listener on the bus and takes it off when it dies. It may outlive the bus.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<EventChannel> channel, const VxEventListener* listener, std::uint64_t generation)
        : channel_(std::move(channel)), listener_(listener), generation_(generation) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();

private:
    std::weak_ptr<EventChannel> channel_;
    const VxEventListener* listener_ = nullptr;
    std::uint64_t generation_ = 0;
};

/// The bus. Most code goes through `publish` and `Subscriptions`.
class VxEventManager : public Singleton<VxEventManager> {
public:
    /// While the bus is not ready it takes no listener and delivers no event.
    bool getIsReady() const { return isReady_; }
    void setIsReady(bool isReady) { isReady_ = isReady; }

    template <class Event, class Callback>
    Subscription addEvent(Callback callback) {
        class Listener final : public VxEventListener {
        public:
            explicit Listener(Callback&& given) : callback_(std::move(given)) {}
            void hear(const void* event) override { callback_(*static_cast<const Event*>(event)); }

        private:
            Callback callback_;
        };
        return addListener(channelOf<Event>(), std::make_unique<Listener>(std::move(callback)));
    }

    /// Takes every listener off the event's class, whose subscriptions then end nothing. The classes that reach
    /// newcomers keep theirs: they are walked as lists of their own, which only `removeTrigger` clears.
    template <class Event>
    void removeEvent() {
        if constexpr (!requires { Event::kReachesNewcomers; })
            clearChannel(channelOf<Event>());
    }

    /// Takes every listener off the changes of trigger parameters.
    void removeTrigger();

    /// A listener that subscribes during the dispatch first hears the next event, unless the event's class
    /// declares `kReachesNewcomers`.
    template <class Event>
    void dispatchEvent(const Event& event) {
        constexpr bool kReachesNewcomers = requires { Event::kReachesNewcomers; };
        if (const std::size_t channel = channelOf<Event>(); isReady_ && channel < channels_.size())
            channels_[channel]->dispatch<kReachesNewcomers>(&event);
    }

private:
    static std::size_t nextChannel();

    template <class Event>
    static std::size_t channelOf() {
        static const std::size_t channel = nextChannel();
        return channel;
    }

    Subscription addListener(std::size_t channel, std::unique_ptr<VxEventListener> listener);
    void clearChannel(std::size_t channel);

    bool isReady_ = true;
    std::vector<std::shared_ptr<EventChannel>> channels_;
};

/// Tells every listener of the event's class, and returns when all have heard it.
template <class Event>
void publish(const Event& event) {
    VxEventManager::instance().dispatchEvent(event);
}

/// The subscriptions of one owner. As a member, it ends them when the owner dies.
class Subscriptions {
public:
    template <class Event, class Callback>
    void add(Callback callback) {
        held_.push_back(VxEventManager::instance().addEvent<Event>(std::move(callback)));
    }

    template <class Owner, class Event>
    void add(Owner* owner, void (Owner::*handler)(const Event&)) {
        add<Event>([owner, handler](const Event& event) { (owner->*handler)(event); });
    }

    template <class Owner, class Event>
    void add(Owner* owner, void (Owner::*handler)(const Event&) const) {
        add<Event>([owner, handler](const Event& event) { (owner->*handler)(event); });
    }

    void clear() { held_.clear(); }

private:
    std::vector<Subscription> held_;
};

} // namespace ferrowick
