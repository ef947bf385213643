#include "wallet/PaymentText.h"

#include <gtest/gtest.h>

#include "SigningTestKeys.h"
#include "foundation/LogCapture.h"
#include "foundation/Text.h"
#include "wallet/RSADataSigner.h"
#include "wallet/RSADataVerifier.h"
#include "wallet/RechargeOrder.h"

namespace {

using wallet::PaymentText;

// A signer that records what it was asked to sign.
class RecordingSigner : public wallet::DataSigner {
  public:
    explicit RecordingSigner(std::optional<std::string> answer) : answer_(std::move(answer)) {}
    std::string algorithmName() const override { return "RSA"; }
    std::optional<std::string> signString(std::string_view text) const override {
        signed_.emplace_back(text);
        return answer_;
    }
    mutable std::vector<std::string> signed_;

  private:
    std::optional<std::string> answer_;
};

TEST(PaymentTextTest, TheOrderTextIsFollowedByItsQuotedSignatureAndType) {
    auto order = wallet::makeRechargeOrder("9001", "2500");
    RecordingSigner signer("ab%2Bc%3D");
    EXPECT_EQ(PaymentText::signedOrder(order, signer),
              order.description() + "&sign=\"ab%2Bc%3D\"&sign_type=\"RSA\"");
    EXPECT_EQ(signer.signed_, std::vector<std::string>{order.description()});
}

TEST(PaymentTextTest, TheRealSignatureVerifiesOverEverythingBeforeTheSignKey) {
    auto order = wallet::makeRechargeOrder("9002", "12.50");
    auto signer = wallet::makeRsaDataSigner(std::string(signingtest::kTestPrivateKey));
    auto text = PaymentText::signedOrder(order, *signer);
    ASSERT_TRUE(text);
    auto cut = text->find("&sign=\"");
    ASSERT_NE(cut, std::string::npos);
    std::string escaped = text->substr(cut + 7, text->find('"', cut + 7) - cut - 7);
    auto signature = foundation::Text::percentUnescape(escaped);
    ASSERT_TRUE(signature);
    EXPECT_TRUE(
        wallet::verifySignature(text->substr(0, cut), *signature, signingtest::kTestPublicKey));
}

TEST(PaymentTextTest, AQuotedValueOrAFailedSignatureGivesNoText) {
    auto injected = wallet::makeRechargeOrder("9001", "1\"&notify_url=\"http://elsewhere");
    RecordingSigner signer("sig");
    foundation::LogCapture log;
    EXPECT_FALSE(PaymentText::signedOrder(injected, signer));
    EXPECT_TRUE(signer.signed_.empty());
    EXPECT_TRUE(log.contains("double quote"));

    RecordingSigner failing(std::nullopt);
    EXPECT_FALSE(PaymentText::signedOrder(wallet::makeRechargeOrder("9001", "1"), failing));
}

}  // namespace
