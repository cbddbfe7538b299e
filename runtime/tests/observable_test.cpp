/*
 * Pins down when an Observable calls its listeners and what they may do during the call. set()
 * compares first and returns whether the value changed, while replace() skips the comparison. The
 * new value is stored before listeners run, so reading the observable inside one gives the same
 * value as its argument.
 */
#include "runtime/observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime {
namespace {

TEST(Observable, NotifiesInSubscriptionOrderOnlyOnADifferentValue) {
    Observable<int> value(1);
    std::vector<std::string> calls;
    value.subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    value.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });

    EXPECT_FALSE(value.set(1));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(value.set(2));
    EXPECT_EQ(value.value(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
    // replace() is how lists are assigned: it always notifies.
    value.replace(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "a2", "b2"}));
}

TEST(Observable, ListenersSeeTheNewValueAndMayChangeSubscriptionsWhileNotified) {
    Observable<std::vector<int>> list;
    std::vector<std::string> calls;
    // Declared before the first listener so that it can be captured by reference; the real id is
    // assigned once the second subscription exists.
    Observable<std::vector<int>>::SubscriptionId second = 0;
    list.subscribe([&](const std::vector<int>& v) {
        calls.push_back("first saw " + std::to_string(v.size()) + ", memory " +
                        std::to_string(list().size()));
        list.unsubscribe(second);  // removed before its turn: not called any more
        // A listener added during a notification waits for the next one. The second replace()
        // therefore logs "late" once, from the subscription made in the first round, though it
        // adds another.
        list.subscribe([&](const std::vector<int>&) { calls.push_back("late"); });
    });
    second = list.subscribe([&](const std::vector<int>&) { calls.push_back("second"); });

    list.replace({1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"first saw 2, memory 2"}));
    calls.clear();
    list.replace({});
    EXPECT_EQ(calls, (std::vector<std::string>{"first saw 0, memory 0", "late"}));
}

}  // namespace
}  // namespace runtime
