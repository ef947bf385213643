/*
 * Exercises NotificationCenter, which delivers a named post synchronously, on the posting thread,
 * to the observers of that name in the order they were added. An observer is registered either
 * through an ObserverToken, whose destruction, cancellation or replacement ends the observation,
 * or under an owner pointer, which removeObserver ends in one call. During a post, a removal takes
 * effect at once, but an addition waits for the next post. The fixture's recorder turns each call
 * into a "label:name[:text]" string in calls.
 */
#include "foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using foundation::Notification;
using foundation::NotificationCenter;
using foundation::ObserverToken;

class NotificationCenterTest : public ::testing::Test {
  protected:
    // An observer that records its label and the posted text object, if any.
    NotificationCenter::Callback recorder(std::string label) {
        return [this, label](const Notification& notification) {
            const auto* text = std::any_cast<std::string>(&notification.object);
            calls.push_back(label + ":" + notification.name + (text ? ":" + *text : ""));
        };
    }

    NotificationCenter center;
    std::vector<std::string> calls;
};

TEST_F(NotificationCenterTest, ObserversOfTheNameRunSynchronouslyInTheOrderAdded) {
    // Tokens are held in locals so that their observations stay alive for the whole test.
    auto first = center.addObserver("ORDER_PAY_NOTIFICATION", recorder("a"));
    int owner = 0;
    // Registered under &owner rather than through a held token, so this observation stays until
    // that owner is removed.
    center.addObserver(&owner, "ORDER_PAY_NOTIFICATION", recorder("b"));
    auto other = center.addObserver("isLocation", recorder("x"));
    auto third = center.addObserver("ORDER_PAY_NOTIFICATION", recorder("c"));

    center.post("ORDER_PAY_NOTIFICATION", std::string("success"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:ORDER_PAY_NOTIFICATION:success",
                                               "b:ORDER_PAY_NOTIFICATION:success",
                                               "c:ORDER_PAY_NOTIFICATION:success"}));
    calls.clear();
    center.post("isLocation");
    EXPECT_EQ(calls, (std::vector<std::string>{"x:isLocation"}));
    center.post("nobody listens");
    // A name with no observers delivers nothing: calls still holds only the isLocation entry.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NotificationCenterTest, PostWithoutAnObjectDeliversAnEmptyObject) {
    std::optional<bool> hadObject;
    auto token = center.addObserver("huifu", [&](const Notification& notification) {
        hadObject = notification.object.has_value();
    });
    center.post("huifu");
    EXPECT_EQ(hadObject, false);
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalledAfterwards) {
    ObserverToken second;
    int owner = 0;
    auto first = center.addObserver("n", [&](const Notification& notification) {
        recorder("a")(notification);
        // Both removals happen mid-post, before b and c get their turn, so neither runs in this
        // post or the next, and only the first observer remains counted.
        second.cancel();
        center.removeObserver(&owner);
    });
    second = center.addObserver("n", recorder("b"));
    center.addObserver(&owner, "n", recorder("c"));

    center.post("n");
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:n", "a:n"}));
    EXPECT_EQ(center.observerCount("n"), 1u);
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostWaitsForTheNextPost) {
    std::vector<ObserverToken> added;
    auto first = center.addObserver("n", [&](const Notification& notification) {
        recorder("a")(notification);
        if (added.empty()) {
            // The guard limits this to one registration; the late observer misses the post that
            // added it and runs after a on the second post.
            added.push_back(center.addObserver("n", recorder("late")));
        }
    });
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:n"}));
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:n", "a:n", "late:n"}));
}

TEST_F(NotificationCenterTest, TokenEndsTheObservationWhenDestroyedOrReplaced) {
    {
        auto scoped = center.addObserver("n", recorder("scoped"));
        EXPECT_TRUE(scoped.isActive());
    }
    ObserverToken moved;
    {
        auto original = center.addObserver("n", recorder("moved"));
        // Moving transfers the observation, so destroying original at the end of the block leaves
        // it running.
        moved = std::move(original);
    }
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"moved:n"}));

    // Assigning a new token over moved ends the observation it held, so the "moved" observer is
    // silent from here on.
    moved = center.addObserver("n", recorder("replacement"));
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"moved:n", "replacement:n"}));
    moved.cancel();
    EXPECT_FALSE(moved.isActive());
    EXPECT_EQ(center.observerCount("n"), 0u);
}

TEST_F(NotificationCenterTest, RemovingAnOwnerEndsAllItsObservationsAndNoOthers) {
    int screen = 0;
    int otherScreen = 0;
    center.addObserver(&screen, "isLocation", recorder("screen"));
    center.addObserver(&screen, "ORDER_PAY_NOTIFICATION", recorder("screen"));
    center.addObserver(&otherScreen, "isLocation", recorder("other"));
    auto token = center.addObserver("isLocation", recorder("token"));

    center.removeObserver(&screen);
    // Removing a null owner must leave token observations untouched.
    center.removeObserver(nullptr);  // tokens have no owner and stay
    center.post("isLocation");
    center.post("ORDER_PAY_NOTIFICATION");
    EXPECT_EQ(calls, (std::vector<std::string>{"other:isLocation", "token:isLocation"}));
}

TEST(NotificationCenter, TokenOutlivingItsCentreIsHarmless) {
    ObserverToken token;
    {
        NotificationCenter center;
        // The centre is destroyed while token still refers to its observation; cancelling
        // afterwards must do nothing.
        token = center.addObserver("n", [](const Notification&) {});
    }
    token.cancel();
    EXPECT_FALSE(token.isActive());
}

TEST(NotificationCenter, ObserversRunOnThePostingThreadBeforePostReturns) {
    auto& center = NotificationCenter::defaultCenter();
    std::thread::id ranOn;
    auto token = center.addObserver(
        "ORDER_PAY_NOTIFICATION", [&](const Notification&) { ranOn = std::this_thread::get_id(); });
    std::thread::id poster;
    std::thread worker([&] {
        poster = std::this_thread::get_id();
        center.post("ORDER_PAY_NOTIFICATION", std::string("fail"));
    });
    worker.join();
    EXPECT_EQ(ranOn, poster);
}

// Made before the default centre, so destroyed after it as the process exits; it leaves the
// centre from its destructor, as a screen does.
class LeavesAtExit {
  public:
    ~LeavesAtExit() { NotificationCenter::defaultCenter().removeObserver(this); }
};

TEST(NotificationCenterDeathTest, ADestructorAtExitStillReachesTheDefaultCentre) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the statement in a freshly started copy of the binary. Exit code 0
    // shows that the leaver's destructor could still call removeObserver on the default centre
    // during exit.
    EXPECT_EXIT(
        {
            static LeavesAtExit leaver;
            NotificationCenter::defaultCenter().addObserver(&leaver, "isLocation",
                                                            [](const Notification&) {});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
