#pragma once

#include "wallet/DataSigner.h"

namespace wallet {

// A signer of the "MD5" type that signs nothing: every text gets an empty signature.
class MD5DataSigner : public DataSigner {
  public:
    std::string algorithmName() const override { return "MD5"; }
    std::optional<std::string> signString(std::string_view /*text*/) const override {
        return std::string();
    }
};

}  // namespace wallet
