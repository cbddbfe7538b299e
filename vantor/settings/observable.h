#pragma once
// One value with listeners. Assigning an equal value does nothing; a different value is
// stored and every listener is called synchronously, in subscription order. Lists and maps
// that screens show are replaced whole with replace(), which always notifies.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantor {

template <typename T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;
    using SubscriptionId = std::uint64_t;

    Observable() = default;
    explicit Observable(T initial) : _value(std::move(initial)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& value() const { return _value; }
    const T& operator()() const { return _value; }

    // Stores the value and notifies when it differs from the current one; true when it did.
    bool set(T value) {
        if (value == _value) return false;
        replace(std::move(value));
        return true;
    }

    // Stores the value and notifies, equal or not.
    void replace(T value) {
        _value = std::move(value);
        // A listener may subscribe or unsubscribe while we notify: walk a snapshot, and skip
        // whoever was removed in the meantime.
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot) {
            if (_isSubscribed(entry.id)) (*entry.listener)(_value);
        }
    }

    // Subscribing does not change the value, so holders may hand out const access to readers.
    SubscriptionId subscribe(Listener listener) const {
        const SubscriptionId id = ++_lastId;
        _listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void unsubscribe(SubscriptionId id) const {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
    }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<Listener> listener;
    };

    bool _isSubscribed(SubscriptionId id) const {
        for (const Entry& entry : _listeners) {
            if (entry.id == id) return true;
        }
        return false;
    }

    T _value{};
    mutable std::vector<Entry> _listeners;
    mutable SubscriptionId _lastId = 0;
};

}  // namespace vantor
