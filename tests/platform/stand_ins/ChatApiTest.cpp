#include "pay/ChatApi.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

using pay::ChatApi;
using pay::ChatResponse;

class RecordingDelegate : public pay::ChatApiDelegate {
  public:
    void onResp(const ChatResponse& response) override {
        std::lock_guard lock(mutex);
        responses.push_back(response);
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex mutex;
    std::vector<ChatResponse> responses;
    std::vector<std::thread::id> threads;
};

class ChatApiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ChatApi::resetForTesting();
        ChatApi::registerApp("wxe1f07b9d3a6c5847", "demo 2.0");
    }
    void TearDown() override { ChatApi::resetForTesting(); }
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(ChatApiTest, PaymentUrlDeliversTheCodeOnTheSdksOwnThread) {
    EXPECT_TRUE(ChatApi::handleOpenURL(
        "wxe1f07b9d3a6c5847://pay/?returnKey=&ret=-2&errStr=%E5%8F%96%E6%B6%88", delegate));
    ChatApi::waitForDeliveries();
    ASSERT_EQ(delegate->responses.size(), 1u);
    EXPECT_EQ(delegate->responses[0].kind, ChatResponse::Kind::Payment);
    EXPECT_EQ(delegate->responses[0].errorCode, -2);
    EXPECT_EQ(delegate->responses[0].errorText, "取消");
    EXPECT_NE(delegate->threads[0], std::this_thread::get_id());
}

TEST_F(ChatApiTest, ForeignUrlsAreRefusedAndDeliverNothing) {
    for (const char* url :
         {"otherapp://pay/?ret=0", "wxe1f07b9d3a6c5847://unknown", "not a url", ""}) {
        EXPECT_FALSE(ChatApi::handleOpenURL(url, delegate)) << url;
    }
    ChatApi::waitForDeliveries();
    EXPECT_TRUE(delegate->responses.empty());
}

TEST_F(ChatApiTest, ResponseToAGoneDelegateIsDropped) {
    std::weak_ptr<RecordingDelegate> weak = delegate;
    EXPECT_TRUE(ChatApi::handleOpenURL("wxe1f07b9d3a6c5847://msg/", weak));
    delegate.reset();
    ChatApi::waitForDeliveries();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
