#pragma once

#include <string>
#include <string_view>

namespace wallet {

// Checks a signature made by the matching DataSigner.
class DataVerifier {
  public:
    virtual ~DataVerifier() = default;

    virtual std::string algorithmName() const = 0;
    // Whether `signature` (Base64) signs `text`.
    virtual bool verifyString_withSign(std::string_view text, std::string_view signature) const = 0;
};

}  // namespace wallet
