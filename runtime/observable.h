#pragma once
// One value with listeners. Assigning an equal value does nothing; a different value is
// stored and every listener is called synchronously, in subscription order. Lists and maps
// that screens show are replaced whole with replace(), which always notifies.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

template <typename T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;
    using SubscriptionId = std::uint64_t;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& value() const { return value_; }
    const T& operator()() const { return value_; }

    // Stores the value and notifies when it differs from the current one; true when it did.
    bool set(T value) {
        if (value == value_) return false;
        replace(std::move(value));
        return true;
    }

    // Stores the value and notifies, equal or not.
    void replace(T value) {
        value_ = std::move(value);
        // A listener may subscribe or unsubscribe while we notify: walk a snapshot, and skip
        // whoever was removed in the meantime.
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (isSubscribed_(entry.id)) (*entry.listener)(value_);
        }
    }

    // Subscribing does not change the value, so holders may hand out const access to readers.
    SubscriptionId subscribe(Listener listener) const {
        const SubscriptionId id = ++lastId_;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void unsubscribe(SubscriptionId id) const {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Listener> listener;
    };

    bool isSubscribed_(SubscriptionId id) const {
        for (const Entry& entry : listeners_) {
            if (entry.id == id) return true;
        }
        return false;
    }

    T value_{};
    mutable std::vector<Entry> listeners_;
    mutable SubscriptionId lastId_ = 0;
};

}  // namespace runtime
