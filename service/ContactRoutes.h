#pragma once

#include <nlohmann/json.hpp>

#include "service/AccountKeys.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The frequent contacts of one edition (tables "contacts" and "personalContacts"): riders
// ("FC_TYPE" 1) and, in the enterprise edition, approvers (2). The service adds one group per
// edition; the paths differ only in their family and in the owner's keys.
//
//   GET  Order/GetFrequentContactsAll          cId  -> bare array of {FC_ID, FC_USERNAME,
//        PersonalOrder/GetFrequentContactsAll  puid     FC_PHONE, FC_TYPE}, in the table's order
//   POST Order/AddFrequentContacts             C_ID, FC_TYPE (1 or 2), FC_USERNAME, FC_PHONE
//        PersonalOrder/AddFrequentContacts     PU_ID, FC_TYPE, FC_USERNAME, FC_PHONE
//                                              -> Code 1, Message; the contact is listed last
//   GET  Order/DeleteFrequent                  fc_id -> Code 2 "删除成功" (the app's success
//        PersonalOrder/DeleteFrequent                   code)
//
// An unknown owner, a malformed key (a phone that is not a mobile number, a blank name, a type
// other than 1 or 2) or an unknown contact id is refused with Code 0 and a Message.
class ContactRoutes : public RouteGroup {
  public:
    static constexpr int kDeleted = 2;

    ContactRoutes(ServiceState& state, Edition edition);

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json list(const RequestParams& params);
    nlohmann::json add(const RequestParams& params);
    nlohmann::json remove(const RequestParams& params);

    ServiceState& state_;
    Edition edition_;
    const AccountKeys& owners_;
    // "Order/" or "PersonalOrder/".
    const char* family_;
    // The owner's key in the list request ("cId", "puid").
    const char* listKey_;
    const char* table_;
};

}  // namespace service
