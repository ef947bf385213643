/*
 * Checks ObserverList. notify calls each live observer in the order it was added and skips any
 * whose token was cancelled earlier in the same notify. A token left behind after its list is gone
 * can still be cancelled, with no effect.
 */
#include "foundation/ObserverList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using foundation::ObserverList;
using foundation::ObserverToken;

TEST(ObserverListTest, TellsObserversInOrderAndSkipsOnesThatStopMeanwhile) {
    ObserverList<int> list;
    std::vector<std::string> told;
    ObserverToken second;
    auto first = list.add([&](int value) {
        told.push_back("first " + std::to_string(value));
        second.cancel();  // the second one stops before its turn
    });
    second = list.add([&](int value) { told.push_back("second " + std::to_string(value)); });
    auto third = list.add([&](int value) { told.push_back("third " + std::to_string(value)); });
    list.notify(7);
    EXPECT_EQ(told, (std::vector<std::string>{"first 7", "third 7"}));

    told.clear();
    first.cancel();
    list.notify(8);
    EXPECT_EQ(told, (std::vector<std::string>{"third 8"}));
}

TEST(ObserverListTest, ATokenThatOutlivesItsListDoesNothing) {
    ObserverToken token;
    {
        // The empty template argument list makes observers that take no arguments, such as the []
        // {} added below.
        ObserverList<> list;
        token = list.add([] {});
    }
    token.cancel();  // under the sanitizers, touching the gone list would be reported
    EXPECT_FALSE(token.isActive());
}

}  // namespace
