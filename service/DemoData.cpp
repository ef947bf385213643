/*
 * Turns the demo file into the document the service starts from. load reads the whole file and
 * parses it without exceptions, then prepare runs its steps in order. First each table is filled
 * in and checked as an array of objects, then the appVersion block is checked and both order
 * tables are test-loaded. Last, each edition's accounts are checked and rewritten in place. Every
 * problem goes through fail, so callers see one std::runtime_error whose message starts with "demo
 * data: ".
 */
#include "service/DemoData.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "service/AccountKeys.h"
#include "service/AppVersion.h"
#include "service/Md5.h"
#include "service/Money.h"
#include "service/OrderTable.h"
#include "service/ServiceState.h"

namespace service {

namespace {

// The tables that the service reads; a table the file leaves out starts empty.
const char* const kTables[] = {
    "cities",         "businesses",       "departments",
    "customers",      "contacts",         "addresses",
    "personalUsers",  "personalContacts", "personalAddresses",
    "coupons",        "orderTypes",       "vehicleLevels",
    "stations",       "vehicles",         "orders",
    "personalOrders", "cityServices",     "personalCityServices",
    "ownVehicles",    "ownDrivers",       "giftRules",
    "rechargeOrders", "couponRules",
};

[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error("demo data: " + problem);
}

}  // namespace

nlohmann::json DemoData::load(const std::string& path) {
    std::error_code error;
    std::ifstream file(path);
    // The error_code overload keeps is_regular_file from throwing, and the test refuses missing
    // paths and directories before the stream is read.
    if (!std::filesystem::is_regular_file(path, error) || !file) {
        fail("cannot read " + path);
    }
    std::ostringstream text;
    try {
        // Streaming the rdbuf copies the whole file, and a read failure becomes the same demo-data
        // error.
        text << file.rdbuf();
    } catch (const std::exception& readError) {
        fail("cannot read " + path + ": " + readError.what());
    }
    // With exceptions turned off, bad JSON yields a discarded value instead of a throw.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        fail(path + " is not valid JSON");
    }
    return prepare(std::move(document));
}

nlohmann::json DemoData::prepare(nlohmann::json document) {
    // Checked first because the later steps index the document by key, and nlohmann's operator[]
    // with a key throws for arrays and scalars.
    if (!document.is_object()) {
        fail("the document must be a JSON object");
    }
    checkTables(document);
    checkAppVersion(document);
    checkOrders(document);
    prepareAccounts(document, AccountKeys::enterprise());
    prepareAccounts(document, AccountKeys::personal());
    return document;
}

void DemoData::checkTables(nlohmann::json& document) {
    for (const char* table : kTables) {
        // operator[] inserts null for a missing table, so an absent table and an explicit null
        // both become an empty array.
        nlohmann::json& rows = document[table];
        if (rows.is_null()) {
            rows = nlohmann::json::array();
        }
        if (!rows.is_array()) {
            fail(std::string("\"") + table + "\" must be an array");
        }
        for (const auto& row : rows) {
            if (!row.is_object()) {
                fail(std::string("every row of \"") + table + "\" must be an object");
            }
        }
    }
}

void DemoData::checkAppVersion(const nlohmann::json& document) {
    const auto version = document.find("appVersion");
    bool valid = version != document.end() && version->is_object();
    for (const char* key : {"latest", "minimum", "url"}) {
        // Each test runs only while valid is still true, so version is dereferenced only once it
        // is known to be an object holding the key.
        valid = valid && version->contains(key) && (*version)[key].is_string();
    }
    for (const char* key : {"latest", "minimum"}) {
        // latest and minimum must also parse as app versions, while url only has to be text.
        valid = valid && AppVersion::parse((*version)[key].get<std::string>()).has_value();
    }
    if (!valid) {
        fail(
            "\"appVersion\" must hold the versions \"latest\" and \"minimum\" and the text "
            "\"url\"");
    }
}

void DemoData::checkOrders(const nlohmann::json& document) {
    try {
        // Runs after checkTables has added the listed tables, as the const operator[] of
        // nlohmann::json expects the key to exist. The temporary tables only check the rows, and
        // the document keeps its rows unchanged.
        OrderTable(Edition::Enterprise).load(document[ServiceState::kEnterpriseOrders]);
        OrderTable(Edition::Personal).load(document[ServiceState::kPersonalOrders]);
    } catch (const std::runtime_error& problem) {
        // Only std::runtime_error is rewrapped; any other exception passes through unchanged.
        fail(problem.what());
    }
}

void DemoData::prepareAccounts(nlohmann::json& document, const AccountKeys& keys) {
    for (auto& account : document[keys.table]) {
        std::string where = std::string("an account of \"") + keys.table + "\"";
        if (!account.contains(keys.id) || !account[keys.id].is_number_integer()) {
            fail(where + " lacks the integer \"" + keys.id + "\"");
        }
        if (!account.contains(keys.phone) || !account[keys.phone].is_string()) {
            fail(where + " lacks the text \"" + keys.phone + "\"");
        }
        if (!account.contains("password") || !account["password"].is_string()) {
            fail(where + " lacks the text \"password\"");
        }
        // The plain text is replaced by its digest under the edition's password key, so preparing
        // the same document twice fails for lack of "password".
        account[keys.password] = Md5::hex(account["password"].get<std::string>());
        account.erase("password");
        if (account.contains("balance")) {
            // Balances are kept in whole cents.
            auto cents = Money::ofValue(account["balance"]);
            if (!cents) {
                fail(where + " has a \"balance\" that is not a sum of money");
            }
            // Example: a balance of 12.50 yuan is stored as 1250, and "balance" is erased so that
            // it is converted only once.
            account["balanceCents"] = *cents;
            account.erase("balance");
        }
    }
}

}  // namespace service
