#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "models/OrderDetailModel.h"
#include "net/ZOTAHttp.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

namespace orders {

// What the two editions' order details ("订单详情") share. The order list opens the screen with
// the order's id and the texts of its row; every appearance asks the service for the order and
// builds one of four views, chosen by the state text the list gave (never by the answer's):
// - cancelled ("订单取消") and new orders: the order's card and, when the order costs something
//   to cancel, that cost under it;
// - orders with a driver: the driver above the card;
// - any other state, finished orders above all: the driver, the card with the trip's figures,
//   the price with the fee and rating buttons, and the rating's stars once rated.
// A new build replaces the previous one. The editions differ in paths and keys, sizes, the
// screens they open and when the "取消订单" button shows.
class OrderDetailController : public ui::ViewController {
  public:
    // The four views, in the order the state texts are compared.
    enum class OrderView { Cancelled, NewOrder, Driver, Finished };

    static constexpr const char* kCancelledState = "订单取消";

    // The order's id (the list row's "O_ID"); absent, it is left out of every request.
    models::Number oId;
    // The row's state, service type and booked time, as the list had them.
    std::optional<std::string> O_ORDERSTATUS;
    std::optional<std::string> O_SERVICETYPE;
    std::optional<std::string> O_BOOKEDTIME;
    // The order of the latest answer, handed to the card, the driver header and the fee screen.
    models::OrderDetailModel DetailModel;

    // The views of the screen: the bar's cancel button and those of the latest build.
    std::shared_ptr<ui::Button> rightButton;
    std::shared_ptr<ui::Label> cancelFee;
    std::shared_ptr<ui::ScrollView> backScrollview;
    std::shared_ptr<ui::Label> priceLabel;
    std::shared_ptr<ui::Button> serviceButn;
    std::shared_ptr<ui::Button> pricedetailButn;
    std::shared_ptr<ui::Label> serviceLabel;
    // The rating's stars `service1` to `service5`.
    std::array<std::shared_ptr<ui::ImageView>, 5> service;
    // The rating of the latest finished-view answer; 0 while the order is not rated.
    int O_SCore = 0;

    // The view the state text chooses.
    OrderView chosenView() const;

    // The bar's and the finished view's buttons.
    virtual void CancelClick() = 0;
    void serClick();
    void feeClick();
    void backClick();

  protected:
    // What tells the editions apart.
    struct Edition {
        const char* detailPath;
        // The key of the order's id in the detail request.
        const char* detailKey;
        const char* newOrderState;
        const char* acceptedState;
        double driverCardHeight;
        double finishedCardHeight;
        // The finished card's `from`: "1" adds the cost-centre row; nullptr leaves it unset.
        const char* finishedCardFrom;
        double priceWidth;
        bool busyForFinishedView;
        // Labels of the answers in the debug log: cancelled or new, driver, finished views.
        const char* cancelledLog;
        const char* driverLog;
        const char* finishedLog;
        // The personal mode of the cancellation and rating screens.
        bool personal;
    };

    OrderDetailController();

    virtual const Edition& edition() const = 0;
    // Runs first on every appearance; nothing by default.
    virtual void appearing() {}
    // Whether the bar offers "取消订单" when it is built.
    virtual bool offersCancellation() const { return true; }
    // Adds what lies between the card and the bottom bar of the finished view; answers the top
    // of the bottom bar. Nothing by default.
    virtual double addBelowFinishedCard(ui::View& page, double cardBottom);
    // The edition's fee screen, set up for this order.
    virtual std::shared_ptr<ui::ViewController> makeFees() const = 0;
    // Runs before the rating or fee screen opens; nothing by default.
    virtual void guardBeforeOpening() const {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Builds the back button and `rightButton`, shown when the edition offers cancellation.
    void createNavButn();
    // The id under `key`, or no key at all when the order has no id.
    net::Parameters idParameters(const char* key) const;
    void push(std::shared_ptr<ui::ViewController> screen);
    // Opens the cancellation of this order, with its id and the list row's texts.
    void openCancellation();
    // The rating screen of this order.
    std::shared_ptr<ui::ViewController> makeRating() const;
    bool isState(const char* text) const { return O_ORDERSTATUS == text; }
    // Whether the trip is under way ("服务中", "服务结束") and can no longer be cancelled.
    bool isUnderWay() const;

    // The detail requests of the four views; each answer builds its view.
    void getcancelreload(bool cancelled);
    void getDriverReload();
    void GetfinishDataLoad();

  private:
    void requestDetail(OrderView chosen);
    void detailAnswered(OrderView chosen, const requests::ServiceCall::Answer& answer);
    // Puts a new build in place of the previous one.
    void replaceBuild(std::shared_ptr<ui::View> build);
    std::shared_ptr<ui::View> newPlainBuild();
    // Add the driver header at the top of the page, or the order's card at `top`; each answers
    // its bottom.
    double addDriverHead(ui::View& page);
    double addCard(ui::View& page, double top, double height, int layout,
                   const char* from = nullptr);

    void createCancelOrderLabel(bool cancelled);
    void createNewOrderLabel();
    void createfinishTbview();
    double addFinishedBar(ui::View& page, double top);
    void addRating(ui::View& page, double top);
    void showRating();

    std::shared_ptr<ui::View> build_;
    // Only the newest detail answer builds: an older one would show an outdated order.
    requests::CallSlot details_;
};

}  // namespace orders
