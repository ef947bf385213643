/*
 * Account operations over one edition's JSON record table, with the column names taken from
 * AccountKeys so that the same code serves both editions. Each operation either returns a
 * reference into the table or throws a Refusal whose text the caller shows. Passwords are stored
 * as MD5 hex digests: plain passwords from registration or reset are hashed here, while
 * changePassword compares digests that the app has already hashed.
 */
#include "service/AccountTable.h"

#include <algorithm>
#include <cctype>

#include "service/Base64.h"
#include "service/Md5.h"
#include "service/Refusal.h"

namespace service {

namespace {

constexpr std::size_t kMobileLength = 11;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 20;
// The stand-in's own flag on a demo account whose every login is taken over by another device.
constexpr const char* kTakenOverElsewhere = "takenOverElsewhere";

// The JPEG start-of-image marker FF D8 followed by the next marker's FF. More than three bytes are
// required, so a bare marker is refused.
bool isJpeg(const std::string& bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 &&
           static_cast<unsigned char>(bytes[2]) == 0xFF;
}

}  // namespace

AccountTable::AccountTable(ServiceState& state, const AccountKeys& keys)
    : state_(state), keys_(keys), table_(state.table(keys.table)) {}

nlohmann::json& AccountTable::byId(long long id) {
    nlohmann::json* account = table_.find(keys_.id, id);
    if (account == nullptr) {
        throw Refusal("用户不存在");
    }
    return *account;
}

nlohmann::json* AccountTable::byPhone(const std::string& phone) {
    return table_.find(keys_.phone, phone);
}

nlohmann::json& AccountTable::authenticate(const std::string& phone,
                                           const std::string& passwordDigest) {
    nlohmann::json* account = byPhone(phone);
    // A missing password key reads as empty. An unknown phone and a wrong digest share the same
    // refusal.
    if (account == nullptr || account->value(keys_.password, "") != passwordDigest) {
        throw Refusal("手机号或密码错误");
    }
    return *account;
}

nlohmann::json& AccountTable::create(nlohmann::json fields, const std::string& password) {
    // The password is checked and hashed before an id is taken, so a refused password adds
    // nothing.
    setPlainPassword(fields, password);
    // The new id overwrites any id that was passed in fields.
    fields[keys_.id] = table_.nextId(keys_.id);
    return table_.insert(std::move(fields));
}

long long AccountTable::openLogin(const nlohmann::json& account) {
    long long recordId =
        state_.loginRecords().open(keys_.edition, account.at(keys_.id).get<long long>());
    // A demo account that shows the single-device guard: as if another device logged in at once.
    if (account.value(kTakenOverElsewhere, nlohmann::json()) == true) {
        state_.loginRecords().takeOver(recordId);
    }
    return recordId;
}

void AccountTable::changePassword(nlohmann::json& account, const std::string& oldDigest,
                                  const std::string& newDigest) {
    // Both digests are checked before the comparison, so a malformed new digest is refused even
    // when the old one is right, and the account stays unchanged.
    checkDigest(oldDigest);
    checkDigest(newDigest);
    if (account.value(keys_.password, "") != oldDigest) {
        throw Refusal("旧密码不正确");
    }
    account[keys_.password] = newDigest;
}

void AccountTable::setPlainPassword(nlohmann::json& account, const std::string& password) {
    checkPlainPassword(password);
    account[keys_.password] = Md5::hex(password);
}

std::string AccountTable::storeAvatar(nlohmann::json& account, const std::string& base64) {
    if (base64.empty()) {
        throw Refusal("图片数据为空");
    }
    std::optional<std::string> bytes = Base64::decode(base64);
    if (!bytes) {
        throw Refusal("图片数据无效");
    }
    if (!isJpeg(*bytes)) {
        throw Refusal("图片格式不正确，请上传JPEG图片");
    }
    // The owner name is a prefix plus the id (enterprise id 7 gives "c7"), which keeps the two
    // editions' avatars apart.
    std::string owner = std::string(keys_.edition == Edition::Enterprise ? "c" : "p") +
                        std::to_string(account.at(keys_.id).get<long long>());
    std::string path = state_.avatars().store(owner, std::move(*bytes));
    account[keys_.photo] = path;
    return path;
}

void AccountTable::checkMobile(const std::string& phone) {
    bool digits = std::all_of(phone.begin(), phone.end(),
                              [](unsigned char c) { return std::isdigit(c) != 0; });
    // A 1 followed by ten digits passes. A length of 10 or 12, any non-digit, or a leading 2 is
    // refused.
    if (phone.size() != kMobileLength || !digits || phone[0] != '1') {
        throw Refusal("手机号格式不正确");
    }
}

void AccountTable::checkPlainPassword(const std::string& password) {
    // The length is counted in bytes, so each Chinese character counts as 3 in UTF-8.
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) {
        throw Refusal("密码长度应为6到20位");
    }
}

void AccountTable::checkDigest(const std::string& digest) {
    if (!Md5::isHexDigest(digest)) {
        throw Refusal("密码格式不正确");
    }
}

}  // namespace service
