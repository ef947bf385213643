#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/ManagePersonModel.h"
#include "places/CommonManagementBase.h"
#include "places/managementAddressDelegate.h"

namespace places {

// "常用管理" of the personal edition, opened from the side menu: the customer's common
// addresses and frequent riders (contacts of any other type are not shown). The riders are
// fetched once while the screen lives, unless one is saved or none is kept.
//
//   app::HomeNavigation::openFromMenu(menu, places::ManagePersonController::create());
class ManagePersonController : public CommonManagementBase, public managementAddressDelegate {
  public:
    static std::shared_ptr<ManagePersonController> create() {
        return make<ManagePersonController>();
    }

    std::vector<models::ManagePersonModel> CYPersonDataArr;  // the riders

    void reloadCityName_andLat_andLog_andDeatilAdress(const std::string& place,
                                                      const std::string& latitude,
                                                      const std::string& longitude,
                                                      const std::string& address) override;

  protected:
    ManagePersonController();

    net::Parameters addressListParameters() const override;
    net::Parameters contactListParameters() const override;
    net::Parameters contactOwner() const override;
    net::Parameters addressSaveParameters(const std::string& placeText, const std::string& latitude,
                                          const std::string& longitude,
                                          const std::string& address) const override;
    std::optional<std::vector<models::AdressModel>> addressesIn(
        const net::Json& answer) const override;

    bool contactsKept() const override;
    void contactsArrived(const net::Json& contacts) override;
    void forgetContacts() override;
    std::size_t shownContactCount() const override;
    std::pair<std::string, std::string> shownContact(std::size_t row) const override;
    std::optional<net::Json> takeShownContact(std::size_t row) override;
    bool reloadsAfterSaving(const std::string& type) const override;

    bool guardsSegment(int segment) const override;
    bool guardsAdd() const override;
    std::optional<std::string> loginRecordId() const override;
    bool addsRider() const override;
    std::shared_ptr<ui::ViewController> makePlaceSearch() override;
    bool logsAnswers() const override;
};

}  // namespace places
