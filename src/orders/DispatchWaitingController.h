#pragma once

#include <memory>
#include <optional>
#include <string>

#include "http/Error.h"
#include "net/ZOTAHttp.h"
#include "orders/CustomAlertViewDelegate.h"
#include "requests/CallSlot.h"
#include "ui/AlertViewDelegate.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

namespace orders {

class CustomAlertView;
class TripListController;

// What the two editions' dispatch-waiting screens share. While the one wait request runs the
// dispatch dialog covers the window; its answer shows the driver with the estimate (code 1) or
// the manual-dispatch notice (code 2, or a failed request). The screen has no back control: it
// is left through its own buttons, which lead to the home or the edition's order list.
class DispatchWaitingController : public ui::ViewController,
                                  public CustomAlertViewDelegate,
                                  public ui::AlertViewDelegate {
  public:
    // The customer service's telephone number: the manual-dispatch notice and its call.
    static constexpr const char* kCustomerServicePhone = "4008200000";

    // The new order's id as the posting answer gave it (a number or a text); null when absent.
    net::Json O_ID;
    // The route's metres and seconds in decimal, and the estimate with its fee items.
    std::optional<std::string> distance;
    std::optional<std::string> duration;
    std::optional<std::string> O_Amount;
    std::optional<std::string> BaseFee;
    std::optional<std::string> OvertimeFee;
    std::optional<std::string> OvermileFee;
    std::optional<std::string> BaseMile;
    std::optional<std::string> BaseTime;
    std::optional<std::string> BackFee;
    std::optional<std::string> NightFee;

    // The wait answer's driver record (`Br_Driver`), its code and the bottom button's title.
    net::Json succDic = net::Json::object();
    std::optional<int> code;
    std::string knowString;

    // The dispatch dialog while it is up (or was last made).
    std::shared_ptr<CustomAlertView> customalertview;
    std::shared_ptr<ui::ScrollView> scrollview;

    // The dialog's buttons and the alerts' buttons.
    void alertView_clickedButtonAtIndex(CustomAlertView& alert, int index) override;
    void alertViewClickedButton(ui::AlertView& alert, int buttonIndex) override;

    // The bottom button, the driver card's call button and the manual card's call button.
    void knowClick();
    void telClick();
    void CallServerClick();

  protected:
    // The requests and the texts that tell the editions apart.
    struct Edition {
        const char* waitPath;
        const char* cancelPath;
    };

    DispatchWaitingController();

    virtual const Edition& edition() const = 0;
    virtual std::optional<std::string> serviceCode() const = 0;
    virtual net::Parameters cancelParameters() const = 0;
    virtual std::shared_ptr<TripListController> makeOrderList() const = 0;
    // Runs before the call to the driver; nothing by default.
    virtual void guardBeforeCall() const {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    void createDistributeOrder();
    void waitAnswered(const std::optional<net::Json>& answer);
    void waitFailed(const http::Error& error);
    void DistributeOrder();
    void showWayOut();
    void createOrderSuccessLabel();
    void createfailLabel();
    void createButn();
    void handleButton(int tag, int index);
    void cancelOrderRequest();
    void cancelAnswered(const std::optional<net::Json>& answer);
    void cancelFailed(const http::Error& error);
    void returnHome();
    void dismissDialog();

    std::shared_ptr<ui::View> bottomButton_;
    // The wait for a driver: once the person has gone home, its answer has nothing to show.
    requests::CallSlot waits_;
    // A second "取消订单" must not send another cancellation.
    requests::CallSlot cancels_;
};

}  // namespace orders
