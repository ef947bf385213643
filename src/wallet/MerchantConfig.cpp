#include "wallet/MerchantConfig.h"

namespace wallet {

namespace {

// DEMO KEY. A 1024-bit RSA key made for this project's demo merchant, whose public half the
// stand-in service's payment platform holds. It is not, and must never be replaced by, a real
// merchant's key: whoever has this program can read it and sign wallet orders with it. A real
// merchant signs its orders on its own server, which hands the application the signed text; a
// private key never ships inside an application. The literal pieces join into one line of 848
// characters.
// clang-format off
constexpr std::string_view kDemoPrivateKey =
    "MIICdgIBADANBgkqhkiG9w0BAQEFAASCAmAwggJcAgEAAoGBANHpvEDEk6QtO8SoxxuQTYaDWfGjihLeu25W9i5J"
    "G1HVWvIIoMytCAhhkhvJWemcK/NtcFidyjuq7Hx2Gj7L+R/4MTC7TUcy29knfWsmN9jw/fY5rNWf+IhXKlpJe3dz"
    "0LDVjY6rLp5CGBwFULpgsF6fDsU5gUiezzeRJX8jVgvzAgMBAAECgYEAk3YmeD1gFmpsXUfPr65ct80YZ2bifUUY"
    "2Hegs31KAt/l5rdm9sHrLbAVaw206yZ5vaU40hfu1KHLRdfVsh2qYKQcUrcrViql9CS+aRarvfVled7yfrsuRZB2"
    "2UNJt8FOxRvP1e1CdbTVsHwGeIjO6TsRccwShPxwFQBvXPislmECQQDwJ1X3rZNQLhyvXUTH4V2ISoxgfJFUsmdz"
    "E86YM9w9uQ3YJoYRztNopjWTPIgJKd+GKT3e3YMq9ZOqh6o4X3BRAkEA38OTiXSDK4PYM36ppV5ecYz9KRMCWpT9"
    "K/jSHCWqLKoTZdLPB9v202YBJhQD/llfbihYL99Eswc5CUXq+1BLAwJAOBg4EF5O5o+ey6dxhW6ytj8TgwYVvD7f"
    "wxWBUDPs4c3z2eVFs6sn3m3UXcvpypopR+EiPohnNwWdtFtz+y7vwQJAfgk5Juk7oN0IgCjOAVlgNPFG/0W3w7G7"
    "0HK8ViJY8gNyHZ5aAoFBS91etEX94dwRRoju8zf9CCH/XFvHeXrGZQJANPDoHArFDSO6eechFJgzdW02yPI957PS"
    "qDhhNbk+mMPyGGZhgd52I0t92S7PWoytr3MO8JQqns3PqhcXjA6gbQ==";
// clang-format on

}  // namespace

std::string_view MerchantConfig::privateKey() {
    return kDemoPrivateKey;
}

}  // namespace wallet
