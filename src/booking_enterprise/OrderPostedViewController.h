#pragma once

#include <memory>

#include "booking_enterprise/HandedOnValues.h"
#include "net/ZOTAHttp.h"
#include "ui/Label.h"
#include "ui/ViewController.h"

namespace booking_enterprise {

// The screen that follows a posted enterprise order until the dispatch-waiting screen takes its
// place: it names the new order and keeps what the reason step handed on for it.
class OrderPostedViewController : public ui::ViewController {
  public:
    static std::shared_ptr<OrderPostedViewController> create();

    // The order's id exactly as the service answered it (a number or a text).
    net::Json O_ID;
    HandedOnValues handedOn;

  protected:
    OrderPostedViewController();
    void viewDidLoad() override;
};

}  // namespace booking_enterprise
