#pragma once

#include <openssl/crypto.h>

#include <utility>

namespace wallet {

// A copy of key material (a key's text, its DER bytes) that is wiped before its memory is freed,
// so that no freed copy of a key lingers in the heap. It is neither copied nor moved: a copy or
// a moved-from buffer would be one more copy to wipe.
//
//   Wiped<foundation::Bytes> der(Base64::decodeString(keyText));
//   auto key = OpenSslKeys::rsaPrivateKey(der.get());
template <class Buffer>
class Wiped {
  public:
    Wiped() = default;
    // Takes the buffer over; a buffer moved in leaves no copy behind.
    explicit Wiped(Buffer value) : value_(std::move(value)) {}
    ~Wiped() { wipe(); }
    Wiped(const Wiped&) = delete;
    Wiped& operator=(const Wiped&) = delete;

    const Buffer& get() const { return value_; }

    // Overwrites every byte of the buffer with zeros; the buffer keeps its length.
    void wipe() {
        if (!value_.empty()) {
            OPENSSL_cleanse(value_.data(), value_.size() * sizeof(value_[0]));
        }
    }

  private:
    Buffer value_;
};

}  // namespace wallet
