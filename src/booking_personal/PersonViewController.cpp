/*
 * Supplies the passenger chooser's texts and request, and passes the picked contact back to the
 * delegate form as row 0.
 */
#include "booking_personal/PersonViewController.h"

#include "app/Session.h"

namespace booking_personal {

std::shared_ptr<PersonViewController> PersonViewController::create() {
    return make<PersonViewController>();
}

places::ContactChooserController::Texts PersonViewController::texts() const {
    return {"选择乘车人", "请输入乘车人信息", "请输入姓名"};
}

net::Parameters PersonViewController::contactParameters() const {
    auto user = app::Session::personalUser();
    // Without a personal user, or without its PU_ID, puid is sent empty.
    return {{"puid", user ? user->PU_ID.value_or("") : std::string()}};
}

bool PersonViewController::handBack(const std::string& name, const std::string& phone) {
    auto form = delegate.lock();
    if (!form) {
        // Returns false when the form is gone, and nothing is handed back.
        return false;
    }
    form->loadName_andTelphone_andindexRow(name, phone, 0);
    return true;
}

}  // namespace booking_personal
