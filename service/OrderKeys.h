#pragma once

#include "service/AccountKeys.h"
#include "service/Edition.h"

namespace service {

// Where the orders of one edition live and under which names their paths, parameters and states
// go, so that every order path is written once for both editions. The personal paths name an order
// "poid" in some requests and "oId" in others; each path says which it reads.
struct OrderKeys {
    Edition edition;
    // The demo table of the edition's orders and the key of the owning account in each row.
    const char* table;
    const char* owner;
    const AccountKeys& accounts;
    // Prefix of the edition's order paths ("Order/", "PersonalOrder/").
    const char* paths;
    // The parameter that carries the customer in list requests.
    const char* customerParam;
    // The parameter that carries the order in the detail and cancellation requests.
    const char* orderParam;
    const char* currentListPath;
    const char* historyListPath;
    // An order that no driver has accepted yet, and one that a driver has accepted.
    const char* newState;
    const char* acceptedState;

    static const OrderKeys& enterprise();
    static const OrderKeys& personal();
    static const OrderKeys& of(Edition edition);
};

inline const OrderKeys& OrderKeys::enterprise() {
    static const OrderKeys keys{Edition::Enterprise,
                                "orders",
                                "C_ID",
                                AccountKeys::enterprise(),
                                "Order/",
                                "cId",
                                "oId",
                                "Order/GetCurrentStroke",
                                "Order/GetHistoryTravel",
                                "未接订单",
                                "待出行"};
    return keys;
}

inline const OrderKeys& OrderKeys::personal() {
    static const OrderKeys keys{
        Edition::Personal,          "personalOrders", "PU_ID",   AccountKeys::personal(),
        "PersonalOrder/",           "puid",           "poid",    "PersonalOrder/GetCurrent",
        "PersonalOrder/GetHistory", "新订单",         "已接订单"};
    return keys;
}

inline const OrderKeys& OrderKeys::of(Edition edition) {
    return edition == Edition::Enterprise ? enterprise() : personal();
}

}  // namespace service
