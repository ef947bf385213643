#pragma once

#include <memory>
#include <optional>
#include <string>

#include "places/AddressPickerBase.h"
#include "places/NowAddressViewControllerDelegate.h"

namespace places {

// "请选择地址": the enterprise address picker. The person types part of an address and the map's
// place search lists matching places of any city; the return key searches in `chooiceCityName`,
// or in the user's own city when that is absent or empty. A tap on a place hands it back
// through the delegate and pops the picker, animated; the back button pops it without an answer.
//
//   auto picker = places::NowAddressViewController::create();
//   picker->delegate = sharedAs<FastCarViewController>();  // a NowAddressViewControllerDelegate
//   picker->ismark = true;                                 // pick-up; false for a destination
//   picker->chooiceCityName = cityAddressName;             // optional
//   navigationController()->pushViewController(picker, true);
class NowAddressViewController : public AddressPickerBase {
  public:
    static std::shared_ptr<NowAddressViewController> create();

    std::weak_ptr<NowAddressViewControllerDelegate> delegate;

  protected:
    NowAddressViewController();

    std::string screenTitle() const override;
    std::optional<std::string> returnKeyCity() const override;
    void loadCommonAddresses() override;
    bool handBackPicked(const models::AdressModel& place, bool commonAddress) override;

  private:
    void commonAddressesAnswered(const std::optional<nlohmann::json>& answer);
};

}  // namespace places
