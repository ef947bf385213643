/*
 * Finds an interface's IPv4 address by walking the list getifaddrs returns and formatting the
 * first matching AF_INET entry with inet_ntop.
 */
#include "common/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <array>
#include <memory>

namespace common {

namespace {

// Deleter that lets the unique_ptr free the list with freeifaddrs on every return, including the
// one from inside the loop.
struct InterfaceListFree {
    void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

}  // namespace

std::optional<std::string> NetworkInterfaces::ipv4Address(std::string_view name) {
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0) {
        return std::nullopt;
    }
    std::unique_ptr<ifaddrs, InterfaceListFree> list(raw);
    for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
        // Skips entries with no address, another family or another name; the same name can recur
        // once per address.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            name != entry->ifa_name) {
            continue;
        }
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        std::array<char, INET_ADDRSTRLEN> text{};
        // When formatting fails, the loop goes on to later entries of the same name.
        if (inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr) {
            return std::string(text.data());
        }
    }
    return std::nullopt;
}

}  // namespace common
