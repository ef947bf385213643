// Recharging a personal balance: the gift rules, the two payment-order paths, the payment
// platform that checks the chat sign and the wallet's RSA signature and credits once, and the
// confirmation that never credits.

#include <algorithm>
#include <cctype>
#include <thread>

#include <gtest/gtest.h>

#include "MerchantKey.h"
#include "ServiceFixture.h"
#include "service/DemoData.h"
#include "service/LoopbackListener.h"
#include "service/Md5.h"

namespace servicetest {
namespace {

// Exercises personal-balance recharges end to end against the service and its built-in payment
// platform, reading state back through the user balance and the _pay/payments hook. The fixture
// builds what clients would send. chatPayment and chatSign reproduce the merchant's MD5 sign over
// key-ordered fields. walletOrderText and paymentText assemble the wallet order string and append
// an RSA signature made with MerchantKey, and useMerchant restarts the service so the platform
// verifies with that key. Each test creates orders through one of the two order paths, pays or
// refuses them, then checks that the balance is credited at most once and that the RechargeAmount
// confirmation never credits it.
class RechargeTest : public ServiceFixture {
  protected:
    // These values are written into every wallet order text unless a case overrides the partner,
    // which the platform then refuses with its merchant mismatch memo.
    static constexpr const char* kWalletPartner = "2088000000000001";
    static constexpr const char* kWalletSeller = "wallet@ondrel.example";

    // Returns UserBalance as raw JSON so tests compare dump(), which pins the number form: 268.5
    // rather than 268.50, and 1234568 when there are no cents.
    nlohmann::json balance(const std::string& user = "1") {
        return get("PersonalOrder/GetOrderStatisticById", {{"puid", user}}).json["UserBalance"];
    }

    // Every order request names a client gift of 10, which the service stores as
    // clientGiftPerMultiple but does not use for the gift it grants.
    nlohmann::json order(const char* path, const std::string& amount,
                         const std::string& user = "1") {
        return post(path, {{"puid", user}, {"amount", amount}, {"giftamount", "10"}}).json;
    }

    // Sends the client's confirmation with a gift of 30.00. The tests show it never changes the
    // balance, and each call is recorded, giftamount included, under the payment's confirmations.
    nlohmann::json confirm(const nlohmann::json& id) {
        return post("PersonalUser/RechargeAmount",
                    {{"O_ID", id.dump()}, {"returnMsg", "充值成功"}, {"giftamount", "30.00"}})
            .json;
    }

    nlohmann::json payments() { return get("_pay/payments").json; }

    // The pay request that the chat application sends for an order answer, signed as the
    // merchant's server signs it: upper-case MD5 of the fields in key order and the API key.
    static httplib::Params chatPayment(const nlohmann::json& answer) {
        httplib::Params fields;
        // httplib::Params is a multimap ordered by key, so the fields are already in the order the
        // sign needs. get<std::string>() throws if an answer field is not a JSON string.
        for (const char* key :
             {"appid", "noncestr", "package", "partnerid", "prepayid", "timestamp"}) {
            fields.emplace(key, answer[key].get<std::string>());
        }
        fields.emplace("sign", chatSign(fields));
        return fields;
    }

    // For example, fields appid=a and noncestr=b give the text appid=a&noncestr=b&key= followed by
    // the API key, and the MD5 hex of that text is upper-cased.
    static std::string chatSign(const httplib::Params& fields) {
        std::string text;
        for (const auto& [key, value] : fields) {
            if (key != "sign") {
                text += key + "=" + value + "&";
            }
        }
        // Loaded from the demo data once per process, on first use. useMerchant and the other
        // restarts here change other entries, never this key.
        static const std::string kKey =
            service::DemoData::load(ONDREL_SERVICE_DEMO_DATA)["paymentPlatform"]["chatApiKey"]
                .get<std::string>();
        std::string sign = service::Md5::hex(text + "key=" + kKey);
        std::transform(sign.begin(), sign.end(), sign.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return sign;
    }

    // The wallet order text of a recharge, as the recharge screen builds it.
    static std::string walletOrderText(const std::string& tradeNo, const std::string& fee,
                                       const std::string& partner = kWalletPartner) {
        // total_fee is the amount exactly as the caller wrote it, so a test can sign 300.00 or
        // 300.01 for a 300 order. Everything but partner, trade number and fee is fixed.
        return "partner=\"" + partner + "\"&seller_id=\"" + kWalletSeller + "\"&out_trade_no=\"" +
               tradeNo + "\"&subject=\"Velqor专车\"&body=\"Velqor专车充值\"&total_fee=\"" + fee +
               "\"&notify_url=\"http://127.0.0.1/notify\"&service=\"mobile.securitypay.pay\""
               "&payment_type=\"1\"&_input_charset=\"utf-8\"&it_b_pay=\"30m\""
               "&show_url=\"m.wallet.example\"";
    }

    // The signature covers only orderText, while sign and sign_type come after it. Cases pass DSA
    // as the type to be refused.
    static std::string paymentText(const std::string& orderText, const std::string& sign,
                                   const std::string& type = "RSA") {
        return orderText + "&sign=\"" + sign + "\"&sign_type=\"" + type + "\"";
    }

    // The platform answers wallet payments with resultStatus, result and memo rather than Code.
    nlohmann::json walletPay(const std::string& text) {
        return post("_pay/wallet/pay", {{"orderString", text}}).json;
    }

    // Restarts the service with `key` as the wallet merchant's public key.
    void useMerchant(const MerchantKey& key) {
        // startService gets a default config and an edit to the demo data, here replacing only the
        // merchant public key.
        std::string publicKey = key.publicKeyBase64();
        startService(service::CarService::Config{}, [&](nlohmann::json& data) {
            data["paymentPlatform"]["merchantPublicKey"] = publicKey;
        });
    }
};

// As the gift test's amounts show, PRS_GIFTAMOUNT holds a rule's threshold as a number and
// PRS_WHETHERTOGIVEAWAY holds its gift as a string.
TEST_F(RechargeTest, GiftRulesAreTheTableInOrder) {
    nlohmann::json rules = get("PersonalUser/GetPresetruleSetting").json;
    EXPECT_EQ(rules, nlohmann::json::parse(R"([
        {"PRS_ID": 1, "PRS_GIFTAMOUNT": 100, "PRS_WHETHERTOGIVEAWAY": "10"},
        {"PRS_ID": 2, "PRS_GIFTAMOUNT": 500, "PRS_WHETHERTOGIVEAWAY": "60"},
        {"PRS_ID": 3, "PRS_GIFTAMOUNT": 1000, "PRS_WHETHERTOGIVEAWAY": "150"}])"));
}

// Both order paths share these checks. Anything but a plain positive decimal with at most two
// places and no spaces gets the format message, including text that tries to add a notify_url to
// the wallet string, and so do 1e9 and 1000000. Only 50000.01 gets the limit message, and 50000
// itself is accepted at the end. A non-numeric puid fails parameter parsing instead of the user
// lookup.
TEST_F(RechargeTest, PaymentOrdersRefuseBadAmountsAndUnknownUsers) {
    struct Case {
        const char* amount;
        const char* user;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "1", "充值金额不正确"},
        {"0", "1", "充值金额不正确"},
        {"0.00", "1", "充值金额不正确"},
        {"-5", "1", "充值金额不正确"},
        {"1e9", "1", "充值金额不正确"},
        {"1.234", "1", "充值金额不正确"},
        {"1000000", "1", "充值金额不正确"},
        {"", "1", "充值金额不正确"},
        {" 100", "1", "充值金额不正确"},
        {"1\"&notify_url=\"http://x", "1", "充值金额不正确"},
        {"50000.01", "1", "单次充值金额不能超过50000元"},
        {"300", "9", "用户不存在"},
        {"300", "x", "参数格式不正确：puid"},
    };
    for (const char* path :
         {"PersonalUser/GetUnifiedOrderResult", "PersonalUser/GetPaymentOrderNo"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(path) + " " + c.amount);
            nlohmann::json answer = order(path, c.amount, c.user);
            EXPECT_EQ(answer["Code"], 0);
            EXPECT_EQ(answer["Message"], c.message);
            EXPECT_FALSE(answer.contains("O_ID"));
        }
    }
    // No refused request may leave a payment record behind.
    EXPECT_EQ(payments(), nlohmann::json::array());
    EXPECT_EQ(order("PersonalUser/GetPaymentOrderNo", "50000")["Code"], 1);
}

// The gift is the gift of the highest threshold reached, times how many whole thresholds of that
// rule the amount holds. For example, 3000 is 3 × 150 = 450.00, 2500 is 2 × 150 = 300.00, and
// 250.50 is 2 × 10 = 20.00 because the 500 rule is not reached. Amounts below 100 get no gift.
TEST_F(RechargeTest, TheServiceGivesItsOwnGiftWhateverTheClientNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"100", "10.00"},   {"300", "30.00"},    {"500", "60.00"},   {"1000", "150.00"},
        {"2500", "300.00"}, {"3000", "450.00"},  {"5000", "750.00"}, {"99", "0.00"},
        {"99.99", "0.00"},  {"250.50", "20.00"}, {"0.01", "0.00"},
    };
    for (const auto& [amount, gift] : cases) {
        nlohmann::json answer = order("PersonalUser/GetPaymentOrderNo", amount);
        ASSERT_EQ(answer["Code"], 1) << answer.dump();
        nlohmann::json stored = payments().back();
        EXPECT_EQ(stored["O_ID"], answer["O_ID"]);
        EXPECT_EQ(stored["gift"], gift) << amount;
        EXPECT_EQ(stored["clientGiftPerMultiple"], "10");
        EXPECT_EQ(stored["state"], "created");
    }
    // The first payment created in a test gets O_ID 9001, and later ones are appended after it.
    EXPECT_EQ(payments().front()["O_ID"], 9001);
}

// The balance starts at 268.5, and 300 plus the gift of 30 takes it to 598.5.
TEST_F(RechargeTest, AChatPaymentCreditsOnceAndTheConfirmationNever) {
    EXPECT_EQ(balance().dump(), "268.5");
    nlohmann::json answer = order("PersonalUser/GetUnifiedOrderResult", "300");
    ASSERT_EQ(answer["Code"], 1) << answer.dump();
    EXPECT_EQ(answer["Message"], "下单成功");
    EXPECT_EQ(answer["O_ID"], 9001);
    EXPECT_EQ(answer["appid"], "wxe1f07b9d3a6c5847");
    EXPECT_EQ(answer["partnerid"], "1230000109");
    EXPECT_EQ(answer["package"], "Sign=WXPay");
    // chatPayment reads noncestr and timestamp as strings, so both must be JSON strings.
    EXPECT_EQ(answer["noncestr"].get<std::string>().size(), 32U);
    EXPECT_TRUE(answer["timestamp"].is_string());
    httplib::Params payment = chatPayment(answer);
    // The service's sign must equal the one computed locally, so both build the same text with the
    // same key.
    EXPECT_EQ(answer["sign"], payment.find("sign")->second);
    EXPECT_EQ(get("_pay/chat/order", {{"prepayid", answer["prepayid"]}}).json["amount"], "300.00");

    // Confirming before payment is refused as unpaid.
    EXPECT_EQ(confirm(answer["O_ID"])["Message"], "订单未支付");
    EXPECT_EQ(post("_pay/chat/pay", payment).json, (nlohmann::json{{"ret", 0}}));
    EXPECT_EQ(balance().dump(), "598.5");
    // Both confirmations after payment report success, yet the balance stays at 598.5 and each
    // call is recorded.
    for (int repeat = 0; repeat < 2; ++repeat) {
        nlohmann::json confirmed = confirm(answer["O_ID"]);
        EXPECT_EQ(confirmed["Code"], 1);
        EXPECT_EQ(confirmed["Message"], "充值成功");
    }
    // A second payment with the same prepay id is refused as already paid.
    EXPECT_EQ(post("_pay/chat/pay", payment).json["errStr"], "订单已支付");
    EXPECT_EQ(balance().dump(), "598.5");
    nlohmann::json stored = payments()[0];
    EXPECT_EQ(stored["state"], "paid");
    EXPECT_EQ(stored["confirmations"].size(), 2U);
    EXPECT_EQ(stored["confirmations"][0]["giftamount"], "30.00");

    // The platform's paths are in the request log as the payment platform's; the hook is not.
    nlohmann::json log = get("_log").json;
    // This counts two entries: the successful payment and the refused repeat.
    auto paid = std::count_if(log.begin(), log.end(), [](const nlohmann::json& entry) {
        return entry["server"] == "pay" && entry["path"] == "_pay/chat/pay";
    });
    EXPECT_EQ(paid, 2);
    for (const auto& entry : log) {
        EXPECT_NE(entry["path"], "_pay/payments");
    }
}

TEST_F(RechargeTest, RefusedChatPaymentsChangeNothing) {
    nlohmann::json chat = order("PersonalUser/GetUnifiedOrderResult", "300");
    nlohmann::json wallet = order("PersonalUser/GetPaymentOrderNo", "300");
    httplib::Params valid = chatPayment(chat);
    // changed replaces one field of the valid request. With resign true it recomputes the sign, so
    // the case gets past the signature check to the later checks.
    auto changed = [&](const char* key, const std::string& value, bool resign) {
        httplib::Params params = replaced(valid, {{key, value}});
        if (resign) {
            params = replaced(params, {{"sign", chatSign(params)}});
        }
        return params;
    };
    struct Case {
        const char* name;
        httplib::Params params;
        const char* message;
    };
    // "no sign" sets sign to the text <absent> rather than removing it, and an empty request is
    // refused on its sign as well.
    const Case cases[] = {
        {"another sign", changed("sign", std::string(32, 'A'), false), "签名错误"},
        {"lower-case sign", changed("sign", service::Md5::hex("x"), false), "签名错误"},
        {"changed time stamp", changed("timestamp", "1", false), "签名错误"},
        {"no sign", changed("sign", "<absent>", false), "签名错误"},
        {"unknown prepay id", changed("prepayid", "prepay9999", true), "订单不存在"},
        {"nothing", {}, "签名错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json answer = post("_pay/chat/pay", c.params).json;
        EXPECT_EQ(answer["ret"], -1);
        EXPECT_EQ(answer["errStr"], c.message);
    }
    // After every refusal the balance and the payment state are unchanged. A wallet order
    // confirmed before payment and the unknown id 9999 are refused too.
    EXPECT_EQ(balance().dump(), "268.5");
    EXPECT_EQ(payments()[0]["state"], "created");
    EXPECT_EQ(confirm(wallet["O_ID"])["Message"], "订单未支付");
    EXPECT_EQ(confirm(9999)["Message"], "订单不存在");
    EXPECT_EQ(get("_pay/chat/order", {{"prepayid", "prepay9999"}}).json["errStr"], "订单不存在");
}

TEST_F(RechargeTest, AWalletPaymentSignedWithTheOpensslCommandLineVerifies) {
    MerchantKey key;
    useMerchant(key);
    nlohmann::json answer = order("PersonalUser/GetPaymentOrderNo", "2500");
    ASSERT_EQ(answer["Code"], 1) << answer.dump();
    EXPECT_EQ(answer["Message"], "获取订单号成功");
    // O_ID is dumped, so the trade number is the plain digits of the id.
    std::string text = walletOrderText(answer["O_ID"].dump(), "2500");
    std::string payment = paymentText(text, key.sign(text));

    nlohmann::json paid = walletPay(payment);
    EXPECT_EQ(paid["resultStatus"], "9000") << paid.dump();
    // On success, result echoes the payment text with success="true" appended, and memo is empty.
    EXPECT_EQ(paid["result"], payment + "&success=\"true\"");
    EXPECT_EQ(paid["memo"], "");
    // 2500 and a gift of 2 x 150.
    EXPECT_EQ(balance().dump(), "3068.5");
    nlohmann::json stored = payments()[0];
    EXPECT_EQ(stored["paymentText"], payment);
    EXPECT_EQ(stored["signatureValid"], true);
    EXPECT_EQ(stored["state"], "paid");
    // After payment the confirmation reports success, and paying again answers the already-paid
    // memo without a second credit.
    EXPECT_EQ(confirm(answer["O_ID"])["Code"], 1);
    EXPECT_EQ(walletPay(payment)["memo"], "订单已支付");
    EXPECT_EQ(balance().dump(), "3068.5");
}

TEST_F(RechargeTest, RefusedWalletPaymentsChangeNothing) {
    MerchantKey key;
    useMerchant(key);
    nlohmann::json wallet = order("PersonalUser/GetPaymentOrderNo", "300");
    nlohmann::json chat = order("PersonalUser/GetUnifiedOrderResult", "300");
    std::string id = wallet["O_ID"].dump();
    auto signedText = [&](const std::string& text) { return paymentText(text, key.sign(text)); };
    std::string good = walletOrderText(id, "300");
    // tampered keeps the signature of the 300 text but claims 3000, so verification must fail.
    std::string tampered = paymentText(walletOrderText(id, "3000"), key.sign(good));
    struct Case {
        const char* name;
        std::string text;
        const char* memo;
    };
    // The signature failures come first. Correctly signed texts then fail on the partner, on
    // 300.01 against a 300 order, or on a trade number that is unknown or belongs to a chat order.
    const Case cases[] = {
        {"amount changed after signing", tampered, "签名错误"},
        {"another merchant's key", paymentText(good, MerchantKey().sign(good)), "签名错误"},
        {"sign type", paymentText(good, key.sign(good), "DSA"), "签名错误"},
        {"no signature", good, "签名错误"},
        {"signature not Base64", paymentText(good, "%%%"), "签名错误"},
        {"garbage", "partner=2088&sign=\"\"", "签名错误"},
        {"another partner", signedText(walletOrderText(id, "300", "2088999999999999")),
         "商户信息不符"},
        {"signed for another amount", signedText(walletOrderText(id, "300.01")), "金额不符"},
        {"unknown trade number", signedText(walletOrderText("9999", "300")), "订单不存在"},
        {"a chat order", signedText(walletOrderText(chat["O_ID"].dump(), "300")), "订单不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json answer = walletPay(c.text);
        EXPECT_EQ(answer["resultStatus"], "4000") << answer.dump();
        EXPECT_EQ(answer["memo"], c.memo);
    }
    EXPECT_EQ(balance().dump(), "268.5");
    EXPECT_EQ(payments()[0]["state"], "created");
    // A refused payment still records its text and the verification result on the order.
    walletPay(tampered);
    EXPECT_EQ(payments()[0]["paymentText"], tampered);
    EXPECT_EQ(payments()[0]["signatureValid"], false);
    // The same amount written with decimals is the same amount.
    EXPECT_EQ(walletPay(signedText(walletOrderText(id, "300.00")))["resultStatus"], "9000");
    EXPECT_EQ(balance().dump(), "598.5");
}

// Without useMerchant the service keeps the demo data's public key, which does not verify a
// signature from a fresh MerchantKey.
TEST_F(RechargeTest, TheDemoMerchantKeyVerifiesNothingSignedWithAnotherKey) {
    nlohmann::json wallet = order("PersonalUser/GetPaymentOrderNo", "300");
    std::string text = walletOrderText(wallet["O_ID"].dump(), "300");
    EXPECT_EQ(walletPay(paymentText(text, MerchantKey().sign(text)))["memo"], "签名错误");
}

// Each round creates a chat order and a wallet order of 100 each and races two payers on each
// order: threads 0 and 2 on the chat order, 1 and 3 on the wallet order. Every thread uses its own
// client.
TEST_F(RechargeTest, TwoConcurrentPaymentsOfOneOrderCreditOnce) {
    MerchantKey key;
    useMerchant(key);
    for (int round = 0; round < 4; ++round) {
        nlohmann::json chat = order("PersonalUser/GetUnifiedOrderResult", "100");
        nlohmann::json wallet = order("PersonalUser/GetPaymentOrderNo", "100");
        std::string text = walletOrderText(wallet["O_ID"].dump(), "100");
        std::string payment = paymentText(text, key.sign(text));
        httplib::Params chatParams = chatPayment(chat);
        httplib::Params walletParams = {{"orderString", payment}};
        nlohmann::json answers[4];
        std::vector<std::thread> payers;
        for (int i = 0; i < 4; ++i) {
            payers.emplace_back([&, i] {
                httplib::Client client(service::LoopbackListener::kHost, service_->apiPort());
                auto result = i % 2 == 0 ? client.Post("/_pay/chat/pay", chatParams)
                                         : client.Post("/_pay/wallet/pay", walletParams);
                // Parsing with exceptions off gives a discarded value for a bad body, and a failed
                // request leaves null; neither compares as paid.
                answers[i] =
                    result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
            });
        }
        for (auto& payer : payers) {
            payer.join();
        }
        // Each comparison is a bool that adds as 0 or 1.
        int chatPaid = (answers[0]["ret"] == 0) + (answers[2]["ret"] == 0);
        int walletPaid =
            (answers[1]["resultStatus"] == "9000") + (answers[3]["resultStatus"] == "9000");
        EXPECT_EQ(chatPaid, 1) << answers[0].dump() << answers[2].dump();
        EXPECT_EQ(walletPaid, 1) << answers[1].dump() << answers[3].dump();
    }
    // Eight payments of 100 with a gift of 10 each.
    EXPECT_EQ(balance().dump(), "1148.5");
}

// _reset clears the payment records, restores the demo balances and restarts ids at 9001.
TEST_F(RechargeTest, AResetForgetsRechargesAndRestoresBalances) {
    nlohmann::json chat = order("PersonalUser/GetUnifiedOrderResult", "300");
    ASSERT_EQ(post("_pay/chat/pay", chatPayment(chat)).json["ret"], 0);
    EXPECT_EQ(balance().dump(), "598.5");
    ASSERT_EQ(post("_reset").json["Code"], 1);
    EXPECT_EQ(payments(), nlohmann::json::array());
    EXPECT_EQ(balance().dump(), "268.5");
    EXPECT_EQ(order("PersonalUser/GetPaymentOrderNo", "300")["O_ID"], 9001);
}

// Balances are held in cents: 123456789 cents shows as 1234567.89, and user 2 shows 0.
TEST_F(RechargeTest, BalancesStayExactToTheCent) {
    startService(service::CarService::Config{}, [](nlohmann::json& data) {
        data["personalUsers"][0]["balanceCents"] = 123456789;
    });
    EXPECT_EQ(balance().dump(), "1234567.89");
    EXPECT_EQ(balance("2").dump(), "0");
    nlohmann::json chat = order("PersonalUser/GetUnifiedOrderResult", "0.11");
    ASSERT_EQ(post("_pay/chat/pay", chatPayment(chat)).json["ret"], 0);
    // 0.11 with no gift gives 1234568.00, which dump() writes as 1234568.
    EXPECT_EQ(balance().dump(), "1234568");
}

}  // namespace
}  // namespace servicetest
