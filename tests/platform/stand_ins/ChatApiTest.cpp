#include "pay/ChatApi.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/RunLoop.h"

namespace {

using pay::ChatApi;
using pay::ChatResponse;

// Records what it was handed and on which thread; counts where it was destroyed.
class RecordingDelegate : public pay::ChatApiDelegate {
  public:
    explicit RecordingDelegate(std::vector<std::thread::id>* destroyedOn = nullptr)
        : destroyedOn_(destroyedOn) {}
    ~RecordingDelegate() override {
        if (destroyedOn_) {
            destroyedOn_->push_back(std::this_thread::get_id());
        }
    }
    void onResp(const ChatResponse& response) override {
        responses.push_back(response);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<ChatResponse> responses;
    std::vector<std::thread::id> threads;

  private:
    std::vector<std::thread::id>* destroyedOn_;
};

class ChatApiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        foundation::RunLoop::main().setMainThread();
        foundation::RunLoop::main().reset();
        ChatApi::resetForTesting();
        ChatApi::registerApp("wxe1f07b9d3a6c5847", "demo 2.0");
    }
    void TearDown() override {
        ChatApi::resetForTesting();
        foundation::RunLoop::main().reset();
    }
    static void settle() { foundation::RunLoop::main().runUntilIdle(); }
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(ChatApiTest, PaymentUrlDeliversTheCodeAndRequestOnALaterTurnOfTheMainThread) {
    EXPECT_TRUE(ChatApi::handleOpenURL(
        "wxe1f07b9d3a6c5847://pay/?returnKey=&ret=-2&errStr=%E5%8F%96%E6%B6%88&prepayid=prepay9001",
        delegate));
    EXPECT_TRUE(delegate->responses.empty());  // never inside the call
    settle();
    ASSERT_EQ(delegate->responses.size(), 1u);
    EXPECT_EQ(delegate->responses[0].kind, ChatResponse::Kind::Payment);
    EXPECT_EQ(delegate->responses[0].errorCode, -2);
    EXPECT_EQ(delegate->responses[0].errorText, "取消");
    EXPECT_EQ(delegate->responses[0].prepayId, "prepay9001");
    EXPECT_EQ(delegate->threads[0], std::this_thread::get_id());

    // A chat application that does not name the request answers none.
    EXPECT_TRUE(ChatApi::handleOpenURL("wxe1f07b9d3a6c5847://pay/?ret=0", delegate));
    settle();
    ASSERT_EQ(delegate->responses.size(), 2u);
    EXPECT_EQ(delegate->responses[1].prepayId, "");
}

// The delegate is only ever held on the main thread, so its last owner releases it there; a
// delivery still pending as the application ends goes with the run loop's work, and no thread of
// the SDK outlives the objects it would read.
TEST_F(ChatApiTest, ADelegateDroppedWhileADeliveryIsPendingIsReleasedOnTheMainThread) {
    std::vector<std::thread::id> destroyedOn;
    auto leaving = std::make_shared<RecordingDelegate>(&destroyedOn);
    ChatApi::deliver({ChatResponse::Kind::Payment, 0, "", "prepay1"}, leaving);
    leaving.reset();
    settle();
    EXPECT_EQ(destroyedOn, std::vector<std::thread::id>{std::this_thread::get_id()});

    ChatApi::deliver({ChatResponse::Kind::Payment, 0, "", "prepay2"}, delegate);
    foundation::RunLoop::main().dropPendingWork();
    settle();
    EXPECT_TRUE(delegate->responses.empty());
}

TEST_F(ChatApiTest, ForeignUrlsAreRefusedAndDeliverNothing) {
    for (const char* url :
         {"otherapp://pay/?ret=0", "wxe1f07b9d3a6c5847://unknown", "not a url", ""}) {
        EXPECT_FALSE(ChatApi::handleOpenURL(url, delegate)) << url;
    }
    settle();
    EXPECT_TRUE(delegate->responses.empty());
}

TEST_F(ChatApiTest, ResponseToAGoneDelegateIsDropped) {
    std::weak_ptr<RecordingDelegate> weak = delegate;
    EXPECT_TRUE(ChatApi::handleOpenURL("wxe1f07b9d3a6c5847://msg/", weak));
    delegate.reset();
    settle();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
