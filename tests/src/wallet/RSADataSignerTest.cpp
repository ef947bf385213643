#include "wallet/RSADataSigner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SigningTestKeys.h"
#include "foundation/LogCapture.h"
#include "foundation/Text.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "wallet/Base64.h"
#include "wallet/MD5DataSigner.h"
#include "wallet/MerchantConfig.h"
#include "wallet/OpenSslKeys.h"
#include "wallet/RSADataVerifier.h"

namespace {

using signingtest::kLongTestPrivateKey;
using signingtest::kTestPrivateKey;
using signingtest::kTestPublicKey;
using wallet::makeRsaDataSigner;
using wallet::RSADataSigner;

// A wallet order text with multi-byte characters, signed once with the command line:
//   printf '%s' "$KEY" | base64 -d > key.der         # KEY: kTestPrivateKey
//   openssl pkey -inform DER -in key.der -out key.pem
//   printf '%s' "$ORDER_TEXT" > order.txt            # its UTF-8 bytes, no line break
//   openssl dgst -sha1 -sign key.pem order.txt | openssl base64 -A |
//     sed -e 's/+/%2B/g' -e 's#/#%2F#g' -e 's/=/%3D/g'
constexpr const char* kOrderText =
    "partner=\"2016000000000099\"&seller_id=\"test@ondrel.example\"&out_trade_no=\"9001\""
    "&subject=\"Velqor专车\"&body=\"Velqor专车充值\"&total_fee=\"2500\""
    "&notify_url=\"http://pay.ondrel.example/wallet/notify\"&service=\"mobile.securitypay.pay\""
    "&payment_type=\"1\"&_input_charset=\"utf-8\"&it_b_pay=\"30m\""
    "&show_url=\"http://m.wallet.ondrel.example/\"";
constexpr const char* kExpectedSignature =
    "MUUH2xtDJY4WGcgNq9Z2iO%2FnFFLK6OFcmj%2FtBhe%2B%2F9G0G0einpyO7Hlf01LOtQu%2B5anW8F5qgM%"
    "2FySY9ZtotBAInCkyWy1jmleh5Ykg5lJZK4tVfFjZxknXZcEz8N9wRDeni8Vf9i24NTBzXHKFc3P6kqTK64UnwV8SWqxym"
    "zLTM%3D";

// The public half of the demo merchant's key, as the stand-in payment platform holds it.
constexpr const char* kDemoMerchantPublicKey =
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDR6bxAxJOkLTvEqMcbkE2Gg1nxo4oS3rtuVvYuSRtR1VryCKDMrQgI"
    "YZIbyVnpnCvzbXBYnco7qux8dho+y/kf+DEwu01HMtvZJ31rJjfY8P32OazVn/iIVypaSXt3c9Cw1Y2Oqy6eQhgcBVC6"
    "YLBenw7FOYFIns83kSV/I1YL8wIDAQAB";

// The Base64 signature inside the escaped one.
std::string unescaped(const std::string& signature) {
    return foundation::Text::percentUnescape(signature).value_or("");
}

// The key text broken into PEM-like lines of 64 with "\r\n".
std::string brokenIntoLines(std::string_view key) {
    std::string text;
    for (std::size_t i = 0; i < key.size(); i += 64) {
        text += std::string(key.substr(i, 64)) + "\r\n";
    }
    return text;
}

TEST(RSADataSignerTest, SignsByteForByteAsTheCommandLineAndVerifiesWithThePublicKey) {
    auto signer = makeRsaDataSigner(std::string(kTestPrivateKey));
    EXPECT_EQ(signer->algorithmName(), "RSA");
    auto signature = signer->signString(kOrderText);
    ASSERT_TRUE(signature);
    EXPECT_EQ(*signature, kExpectedSignature);
    // The same key with line breaks, and a second signature, give the same bytes.
    EXPECT_EQ(makeRsaDataSigner(brokenIntoLines(kTestPrivateKey))->signString(kOrderText),
              signature);
    EXPECT_EQ(signer->signString(kOrderText), signature);

    auto verifier = wallet::RSADataVerifier::initWithPublicKey(std::string(kTestPublicKey));
    EXPECT_EQ(verifier->algorithmName(), "RSA");
    EXPECT_TRUE(verifier->verifyString_withSign(kOrderText, unescaped(*signature)));
    std::string tampered = kOrderText;
    tampered.replace(tampered.find("2500"), 4, "2600");
    EXPECT_FALSE(verifier->verifyString_withSign(tampered, unescaped(*signature)));
    EXPECT_FALSE(verifier->verifyString_withSign(kOrderText, *signature));  // still escaped
}

TEST(RSADataSignerTest, SignatureTravelsAsOneLineWithoutBase64Punctuation) {
    auto signature = makeRsaDataSigner(std::string(kTestPrivateKey))->signString("x");
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->find_first_of("+/=\r\n"), std::string::npos);
    EXPECT_EQ(unescaped(*signature).size(), 172u);  // 128 bytes of a 1024-bit key
}

TEST(RSADataSignerTest, AKeyOf4096BitsSignsItsWholeSignature) {
    auto signature = makeRsaDataSigner(std::string(kLongTestPrivateKey))->signString(kOrderText);
    ASSERT_TRUE(signature);
    EXPECT_EQ(wallet::decodeBase64(unescaped(*signature)).size(), 512u);
}

TEST(RSADataSignerTest, UnreadableKeysSignNothingAndNoKeyReachesTheLog) {
    std::string publicAsPrivate(kTestPublicKey);
    std::string truncated(kTestPrivateKey.substr(0, 400));
    std::string corrupted(kTestPrivateKey);
    corrupted[300] = corrupted[300] == 'A' ? 'B' : 'A';
    for (const std::string& key :
         {std::string(), std::string("not a key!"), publicAsPrivate, truncated, corrupted}) {
        foundation::LogCapture log;
        EXPECT_FALSE(makeRsaDataSigner(key)->signString(kOrderText)) << key;
        EXPECT_TRUE(log.contains("rsa_private read error : private key is NULL"));
    }
    foundation::LogCapture log;
    ASSERT_TRUE(makeRsaDataSigner(std::string(kTestPrivateKey))->signString(kOrderText));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(kTestPrivateKey.substr(100, 40)), std::string::npos) << line;
    }
}

TEST(RSADataSignerTest, SigningWritesNothingToTheApplicationsFolders) {
    testsupport::TemporaryDirectory home;
    testsupport::ScopedEnvironmentVariable variable("ONDREL_HOME", home.path().string());
    ASSERT_TRUE(makeRsaDataSigner(std::string(kTestPrivateKey))->signString(kOrderText));
    EXPECT_FALSE(makeRsaDataSigner("broken")->signString(kOrderText));
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST(RSADataSignerTest, TheCompiledInKeyIsTheDemoMerchantsOwn) {
    auto key = wallet::MerchantConfig::privateKey();
    EXPECT_EQ(key.size(), 848u);
    auto signature = makeRsaDataSigner(std::string(key))->signString(kOrderText);
    ASSERT_TRUE(signature);
    EXPECT_TRUE(wallet::verifySignature(kOrderText, unescaped(*signature), kDemoMerchantPublicKey));
    EXPECT_FALSE(wallet::verifySignature(kOrderText, unescaped(*signature), kTestPublicKey));
}

TEST(RSADataSignerTest, PrivateKeyPemHasLinesOf79) {
    std::string key848(848, 'K');
    auto pem = RSADataSigner::formatPrivateKey(key848);
    std::string body;
    for (int line = 0; line < 10; ++line) {
        body += std::string(79, 'K') + "\n";
    }
    body += std::string(58, 'K');
    EXPECT_EQ(pem, "-----BEGIN PRIVATE KEY-----\n" + body + "\n-----END PRIVATE KEY-----");

    // A key of exactly one line leaves an empty line before the end line.
    EXPECT_EQ(
        RSADataSigner::formatPrivateKey(std::string(79, 'K')),
        "-----BEGIN PRIVATE KEY-----\n" + std::string(79, 'K') + "\n\n-----END PRIVATE KEY-----");
    EXPECT_EQ(RSADataSigner::formatPrivateKey(brokenIntoLines(kTestPrivateKey)),
              RSADataSigner::formatPrivateKey(kTestPrivateKey));
    EXPECT_EQ(RSADataSigner::formatPrivateKey("ab\ncd\r\nef"),
              RSADataSigner::formatPrivateKey("abcdef"));
}

TEST(RSADataSignerTest, PublicKeyPemHasLinesOf76AndEndsWithALineBreak) {
    EXPECT_EQ(wallet::RSADataVerifier::formatPublicKey(std::string(80, 'K') + "\r\n"),
              "-----BEGIN PUBLIC KEY-----\n" + std::string(76, 'K') +
                  "\nKKKK\n"
                  "-----END PUBLIC KEY-----\n");
}

TEST(RSADataSignerTest, UrlEscapingLeavesOnlyLettersDigitsAndUnreservedMarks) {
    EXPECT_EQ(RSADataSigner::urlEncodedString("aZ09+/=-._~ !*'();:@&$,?%#[]专"),
              "aZ09%2B%2F%3D-._~%20%21%2A%27%28%29%3B%3A%40%26%24%2C%3F%25%23%5B%5D%E4%B8%93");
}

TEST(RSADataSignerTest, VerifierRefusesUnreadableKeysAndSignatures) {
    auto signature = unescaped(*makeRsaDataSigner(std::string(kTestPrivateKey))->signString("m"));
    EXPECT_TRUE(wallet::verifySignature("m", signature, kTestPublicKey));
    EXPECT_FALSE(wallet::verifySignature("m", signature, "junk"));
    EXPECT_FALSE(wallet::verifySignature("m", signature, kTestPrivateKey));
    EXPECT_FALSE(wallet::verifySignature("m", "", kTestPublicKey));
    EXPECT_FALSE(wallet::verifySignature("m", "not base64!", kTestPublicKey));
}

TEST(MD5DataSignerTest, SignsEveryTextWithTheEmptyText) {
    wallet::MD5DataSigner signer;
    EXPECT_EQ(signer.algorithmName(), "MD5");
    EXPECT_EQ(signer.signString("anything"), std::string());
}

}  // namespace
