#pragma once
// A subscription to an Observable that ends with its owner, so a screen that goes away never
// hears from a value it no longer shows.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/observable.h"

namespace vantor::ui {

class ObservableBinding {
public:
    ObservableBinding() = default;
    ~ObservableBinding() { clear(); }
    ObservableBinding(const ObservableBinding&) = delete;
    ObservableBinding& operator=(const ObservableBinding&) = delete;

    template <typename T>
    void watch(const runtime::Observable<T>& value, std::function<void(const T&)> listener) {
        const auto id = value.subscribe(std::move(listener));
        ends_.push_back([&value, id] { value.unsubscribe(id); });
    }

    void clear() {
        for (auto& end : ends_) end();
        ends_.clear();
    }

private:
    std::vector<std::function<void()>> ends_;
};

}  // namespace vantor::ui
