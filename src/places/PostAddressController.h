#pragma once

#include <memory>
#include <optional>
#include <string>

#include "places/AddressPickerBase.h"
#include "places/PostAddressControllerDelegate.h"

namespace places {

// "请选择上车地址" / "请选择目的地": the personal address picker. As the enterprise one, except
// that the return key searches in `chooiceCityName` as it is (no city when it is absent), and
// the delegate's operation is optional: a delegate that does not implement it gets nothing and
// the picker stays.
//
//   auto picker = places::PostAddressController::create();
//   picker->delegate = sharedAs<WithinCallViewController>();  // a PostAddressControllerDelegate
//   picker->ismark = false;                                   // a destination
//   picker->chooiceCityName = cityAddressName;
//   navigationController()->pushViewController(picker, true);
class PostAddressController : public AddressPickerBase {
  public:
    static std::shared_ptr<PostAddressController> create();

    std::weak_ptr<PostAddressControllerDelegate> delegate;

  protected:
    PostAddressController();

    std::string screenTitle() const override;
    std::optional<std::string> returnKeyCity() const override;
    void loadCommonAddresses() override;
    bool handBackPicked(const models::AdressModel& place, bool commonAddress) override;

  private:
    void commonAddressesAnswered(const std::optional<nlohmann::json>& answer);
};

}  // namespace places
