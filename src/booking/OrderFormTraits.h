#pragma once

#include <string>
#include <vector>

#include "booking/FeeColumns.h"
#include "booking/ReservationTime.h"
#include "booking/ServiceCodes.h"

namespace booking {

// The button at the foot of an order form that goes on: its title and look. It always stands
// 110 points above the screen's bottom, on the form's view rather than on its scrolling page.
struct SubmitButtonLook {
    std::string title = "下一步";
    // From each side of the screen.
    double inset = 0;
    double height = 50;
    double cornerRadius = 0;
};

// How the time row starts, and which times the time panel accepts.
enum class BookingTime {
    // The current minute; "确定时间" takes the picked time when it is later.
    Now,
    // An hour ahead; "确定时间" as for `Now`.
    AnHourAhead,
    // The current minute; "确定时间" takes any picked time from the current minute on, and an
    // earlier one is refused while the row keeps what it showed.
    FromNowOn,
    // An hour ahead inside the reservation hours; the picker refuses every value outside them
    // and "确定时间" a time before the preset (`ReservationTimeRule`).
    Reservation,
};

// What tells one order form from another where they share their requests: the title, the
// service codes, the fee columns, how the level list is bracketed and refused, and the look of
// the page and its button.
struct OrderFormTraits {
    std::string title;
    ServiceCodes codes;
    std::vector<FeeColumns::Column> feeColumns;
    // The own fleet books one of the company's vehicles: no vehicle levels, no fee columns, no
    // estimate, and nothing priced travels on.
    bool pricesTheOrder = true;
    // Some forms ask for their levels without an indicator.
    bool levelsBusy = false;
    // The alert of a failed level list: "提示"/"知道了", or "系统错误"/"确定" in some forms.
    std::string levelsFailureTitle = "提示";
    std::string levelsFailureButton = "知道了";
    // The toast of an empty level list.
    std::string noLevels = "当前城市未开通服务";
    // The toast of an estimate that prices nothing, and the refusal to go on without one.
    std::string noBillingRule = "计费规则不存在";
    std::string noEstimate = "计费规则为空";
    // The application-wide indicator brackets the open-order check in some forms.
    bool openOrderBusy = false;
    // The scrolling page is the screen's height less this: the bar and the button's strip.
    double pageCut = 114;
    // How far the form scrolls below the screen's height, as its rows need.
    double extraScrollHeight = 100;
    SubmitButtonLook submitButton{};
    BookingTime bookingTime = BookingTime::Now;
    // The alert of a reservation time picked outside the hours.
    std::string outsideReservationHours = ReservationTime::kOutsideWindow;
    // An open time panel covers the button that goes on; a tap that reaches the button closes
    // it before the checks in most forms.
    bool closesTimePanelFirst = true;
};

}  // namespace booking
