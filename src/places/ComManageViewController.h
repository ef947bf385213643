#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/BusRideModel.h"
#include "places/AddressViewControllerDelegate.h"
#include "places/CommonManagementBase.h"

namespace places {

// "常用管理" of the enterprise edition, opened from the side menu: the company customer's
// common addresses, frequent riders and approvers. The riders and approvers come in one list
// and are fetched once while the screen lives, unless a contact is saved or no rider is kept.
//
//   app::HomeNavigation::openFromMenu(menu, places::ComManageViewController::create());
class ComManageViewController : public CommonManagementBase, public AddressViewControllerDelegate {
  public:
    static std::shared_ptr<ComManageViewController> create() {
        return make<ComManageViewController>();
    }

    std::vector<models::BusRideModel> CYPersonDataArr;  // the riders
    std::vector<models::BusRideModel> CySPDataArr;      // the approvers

    void reloadCityName_andLat_andLog(const std::string& place, const std::string& latitude,
                                      const std::string& longitude) override;

  protected:
    ComManageViewController();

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

  private:
    std::vector<models::BusRideModel>& shownContacts();
    const std::vector<models::BusRideModel>& shownContacts() const;
};

}  // namespace places
