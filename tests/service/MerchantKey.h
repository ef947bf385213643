#pragma once

#include <filesystem>
#include <string>

namespace servicetest {

// A throw-away RSA key pair of a wallet merchant, made and used with the openssl command line as
// a merchant would, in a folder of its own that is removed with it.
class MerchantKey {
  public:
    MerchantKey();
    ~MerchantKey();
    MerchantKey(const MerchantKey&) = delete;
    MerchantKey& operator=(const MerchantKey&) = delete;

    // The public key as the payment platform keeps it: SubjectPublicKeyInfo DER in Base64.
    std::string publicKeyBase64() const;
    // The wallet signature of `text` (its UTF-8 bytes): SHA-1 with RSA PKCS #1 v1.5 in Base64
    // without line breaks, with "+", "/" and "=" escaped as %2B, %2F and %3D.
    std::string sign(const std::string& text) const;

  private:
    // The standard output of a shell command; throws when the command fails.
    static std::string run(const std::string& command);
    static std::string nonEmpty(std::string output);

    std::filesystem::path folder_;
};

}  // namespace servicetest
