/*
 * Fills in the shared contact chooser for the enterprise rider or approver. `isMark` picks the
 * texts, the contact type listed (1 rider, 2 approver) and the row the choice goes back to (0
 * rider, 1 approver). The contact request carries the current user's customer id under "cId".
 */
#include "booking_enterprise/BusRidViewController.h"

#include "app/Session.h"
#include "booking_enterprise/OrderUser.h"
#include "common/Common.h"

namespace booking_enterprise {

namespace {
constexpr int kRiderType = 1;
constexpr int kApproverType = 2;
}  // namespace

std::shared_ptr<BusRidViewController> BusRidViewController::create() {
    return make<BusRidViewController>();
}

places::ContactChooserController::Texts BusRidViewController::texts() const {
    if (isMark) {
        return {"选择乘车人", "请输入乘车人信息", "  请输入姓名"};
    }
    return {"选择审批人", "请输入审批人信息", "  请输入姓名"};
}

net::Parameters BusRidViewController::contactParameters() const {
    net::Parameters parameters = net::Parameters::object();
    OrderUser::current().addCustomerId(parameters, "cId");
    return parameters;
}

bool BusRidViewController::lists(const models::BusRideModel& contact) const {
    int wanted = isMark ? kRiderType : kApproverType;
    // A contact without a type is never listed.
    return contact.FC_TYPE && static_cast<int>(*contact.FC_TYPE) == wanted;
}

void BusRidViewController::guardSession() {
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
}

bool BusRidViewController::handBack(const std::string& name, const std::string& phone) {
    // The form is held weakly; once it is gone the choice is dropped and false is returned.
    auto form = delegate.lock();
    if (!form) {
        return false;
    }
    form->loadName_andTelphone_andindexRow(name, phone, isMark ? 0 : 1);
    return true;
}

}  // namespace booking_enterprise
