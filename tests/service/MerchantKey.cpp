/*
 * Keeps a 1024-bit RSA private key in a temporary folder with a random name, and makes the public
 * key and signatures from it with openssl run through the shell. Every command goes through run,
 * which gathers standard output, throws on a non-zero exit and trims trailing line breaks.
 * nonEmpty adds a check for pipelines. sign writes its text to order.txt in the same folder, so
 * calls on one object share that file. The destructor deletes the folder together with the key.
 */
#include "MerchantKey.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace servicetest {

MerchantKey::MerchantKey() {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("ondrel-merchant-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
    // Error messages are discarded; run detects failure from the exit status alone.
    run("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024 -out '" +
        (folder_ / "key.pem").string() + "' 2>/dev/null");
}

MerchantKey::~MerchantKey() {
    std::error_code ignored;
    // The error-code overload keeps the destructor from throwing if the folder cannot be removed.
    std::filesystem::remove_all(folder_, ignored);
}

std::string MerchantKey::publicKeyBase64() const {
    // The -A option keeps the Base64 on one line.
    return nonEmpty(run("openssl pkey -in '" + (folder_ / "key.pem").string() +
                        "' -pubout -outform DER | openssl base64 -A"));
}

std::string MerchantKey::sign(const std::string& text) const {
    std::filesystem::path message = folder_ / "order.txt";
    std::ofstream(message, std::ios::binary) << text;
    return nonEmpty(run(
        "openssl dgst -sha1 -sign '" + (folder_ / "key.pem").string() + "' '" + message.string() +
        "' | openssl base64 -A | sed -e 's/+/%2B/g' -e 's#/#%2F#g' -e 's/=/%3D/g'"));
}

std::string MerchantKey::nonEmpty(std::string output) {
    // A pipeline answers the status of its last command, so a failed signing shows as no output.
    if (output.empty()) {
        throw std::runtime_error("the openssl command line gave nothing");
    }
    return output;
}

std::string MerchantKey::run(const std::string& command) {
    std::string output;
    int status = -1;
    {
        FILE* raw = popen(command.c_str(), "r");
        if (raw == nullptr) {
            throw std::runtime_error("cannot run: " + command);
        }
        std::array<char, 4096> buffer{};
        std::size_t read = 0;
        while ((read = std::fread(buffer.data(), 1, buffer.size(), raw)) > 0) {
            output.append(buffer.data(), read);
        }
        // pclose gives the shell's exit status, so any non-zero value means the command failed.
        status = pclose(raw);
    }
    if (status != 0) {
        throw std::runtime_error("failed: " + command);
    }
    // Strips the line break that base64 and sed print at the end.
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) {
        output.pop_back();
    }
    return output;
}

}  // namespace servicetest
