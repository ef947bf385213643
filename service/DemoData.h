#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace service {

struct AccountKeys;

// The demo data file: the service's records at start (and after a reset). Records use the
// server's keys; a few lower-case keys are the stand-in's own ("password", "balance",
// "statistics"). Accounts carry their password in plain text so the file documents the demo
// logins; loading replaces it with the digest that the service keeps, and a personal "balance" in
// yuan with "balanceCents".
class DemoData {
  public:
    // Reads, checks and prepares the file; throws std::runtime_error naming the problem.
    static nlohmann::json load(const std::string& path);
    // Checks a parsed document and prepares it: every table present as an array of objects,
    // every account with an integer id, a phone and a password digest.
    static nlohmann::json prepare(nlohmann::json document);

  private:
    static void checkTables(nlohmann::json& document);
    static void checkAppVersion(const nlohmann::json& document);
    static void checkOrders(const nlohmann::json& document);
    static void prepareAccounts(nlohmann::json& document, const AccountKeys& keys);
};

}  // namespace service
