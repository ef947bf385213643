/*
 * Builds the order card from Row values: the six common rows plus those followingRows picks from
 * the layout type and `from`. Each row is laid out as an icon, a title and a value label, and the
 * row's member pointer receives the new value label. reloadDataText_AndorderType rebuilds the
 * rows, then writes every value label that exists; labels of rows the layout lacks stay null and
 * are skipped. contentHeight walks the same row list, so the card's height and its rows agree.
 */
#include "orders/DetailOrderView.h"

#include <vector>

#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageView.h"

namespace orders {

namespace {

constexpr double kIconSide = 30;
constexpr double kBandHeight = 40;
constexpr double kValueGap = 5;

// One row of the card: its title and picture, where its band and icon stand, and the label
// property that holds its value.
struct Row {
    const char* title;
    const char* image;
    double bandTop;
    double iconTop;
    // Pointer to the DetailOrderView member that keeps this row's value label; createLabel assigns
    // it.
    std::shared_ptr<ui::Label> DetailOrderView::*value;
};

using V = DetailOrderView;

// Band tops are fixed points from the card's top, and each icon sits 5 points below its band's
// top.
const Row kCommonRows[] = {
    {"订单状态", "icon_state", 0, 5, &V::orderType},
    {"订单类型", "icon_type", 35, 40, &V::orderStates},
    {"订单编号", "icon_Number", 75, 80, &V::orderNumber},
    {"用车时间", "icon_clock", 110, 115, &V::useCarTime},
    {"上车地址", "icon_on_train", 145, 150, &V::StartAddress},
    {"下车地址", "icon_up_tran", 180, 185, &V::EndAddress},
};

Row costCentre(double top) {
    return {"成本中心", "icon_cbzx", top, top + 5, &V::costCenterFee};
}
Row rider(double top) {
    return {"乘车人", "icon_chengcheren", top, top + 5, &V::person};
}
Row mileage(double top) {
    return {"总里程", "icon_zonglicheng", top, top, &V::totalMileage};
}
Row duration(double top) {
    return {"总时长", "icon_alltime", top, top, &V::totalTimes};
}
Row finished(double top) {
    return {"完成时间", "icon_chengcheren", top, top, &V::finishTimeLable};
}
Row cancelled(double top) {
    return {"取消时间", "icon_zonglicheng", top, top, &V::cancelTimeLable};
}

// The rows that follow the common six in a layout.
std::vector<Row> followingRows(int orderType, const std::optional<std::string>& from) {
    // An absent `from` never equals "1", so a finished order then gets the layout without the
    // cost-centre row. Any layout type other than Finished or Cancelled gets the rider row alone.
    if (orderType == DetailOrderView::Finished && from == "1") {
        return {costCentre(215), rider(250), mileage(290), duration(330), finished(370)};
    }
    if (orderType == DetailOrderView::Finished) {
        return {rider(215), mileage(255), duration(295), finished(335)};
    }
    if (orderType == DetailOrderView::Cancelled) {
        return {rider(215), cancelled(250)};
    }
    return {rider(215)};
}

std::string shown(const models::Text& text) {
    return text.value_or("");
}

void write(const std::shared_ptr<ui::Label>& label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

}  // namespace

std::shared_ptr<DetailOrderView> DetailOrderView::create() {
    return std::shared_ptr<DetailOrderView>(new DetailOrderView());
}

double DetailOrderView::contentHeight(int orderType, const std::optional<std::string>& from) {
    // The last row's band top plus its 40-point height. A finished order with `from` "1" ends at
    // 370 + 40 = 410, a finished one without it at 375, a cancelled one at 290 and a plain one at
    // 255.
    return followingRows(orderType, from).back().bandTop + kBandHeight;
}

void DetailOrderView::createLabel(int layoutType) {
    // A second fill replaces the first build rather than laying a new one over it.
    while (!subviews().empty()) {
        subviews().back()->removeFromSuperview();
    }
    // Clearing every value label first means a row the new layout drops leaves its member null,
    // which write then skips.
    for (auto property :
         {&V::orderStates, &V::orderType, &V::orderNumber, &V::useCarTime, &V::StartAddress,
          &V::EndAddress, &V::person, &V::totalMileage, &V::totalTimes, &V::finishTimeLable,
          &V::cancelTimeLable, &V::costCenterFee}) {
        (this->*property).reset();
    }
    std::vector<Row> rows(std::begin(kCommonRows), std::end(kCommonRows));
    auto following = followingRows(layoutType, from);
    rows.insert(rows.end(), following.begin(), following.end());

    // The title width scales with the screen from 65 points on a 320-point screen; there the value
    // column starts at 30 + 65 + 5 = 100.
    double titleWidth = ui::Application::shared().mainScreenBounds().width() * 65 / 320;
    double valueLeft = kIconSide + titleWidth + kValueGap;
    for (const auto& row : rows) {
        auto icon = ui::ImageView::create(ui::Image::named(row.image));
        icon->setFrame({0, row.iconTop, kIconSide, kIconSide});
        addSubview(icon);
        auto title = ui::Label::create();
        title->setFrame({kIconSide, row.bandTop, titleWidth, kBandHeight});
        title->setText(row.title);
        title->setFont(ui::Font::system(15));
        addSubview(title);
        auto value = ui::Label::create();
        // The value width comes from the card's own bounds, so its frame must be set before the
        // fill.
        value->setFrame({valueLeft, row.bandTop, bounds().width() - valueLeft, kBandHeight});
        value->setFont(ui::Font::system(15));
        addSubview(value);
        this->*row.value = value;
    }
    // Both address labels exist here because the common rows include them; unlimited lines let
    // long addresses wrap.
    for (const auto& address : {StartAddress, EndAddress}) {
        address->setNumberOfLines(0);
        address->setLineBreakMode(ui::LineBreakMode::TruncateTail);
    }
}

void DetailOrderView::reloadDataText_AndorderType(const models::OrderDetailModel& order,
                                                  int layoutType) {
    createLabel(layoutType);
    // Only a completed order knows where the trip really began and ended.
    bool completed = order.O_ORDERSTATUS == "订单完成";
    // The type row joins the service type and the vehicle class with "&", and shows "&" alone when
    // both are absent.
    write(orderStates, shown(order.O_SERVICETYPE) + "&" + shown(order.O_VLIDNAME));
    write(orderType, shown(order.O_ORDERSTATUS));
    write(orderNumber, shown(order.O_CODE));
    write(useCarTime, shown(order.O_BOOKEDTIME));
    write(StartAddress, shown(completed ? order.O_STARTADDRESS : order.O_BOOKINGADDRESS));
    write(EndAddress, shown(completed ? order.O_ENDADDRESS : order.O_ORDERADDRESS));
    write(person, shown(order.O_NAME) + " " + shown(order.O_PHONE));
    write(totalMileage, shown(order.O_MILEAGE));
    write(totalTimes, shown(order.O_LENGTH));
    write(finishTimeLable, shown(order.O_COMPLETETIME));
    write(cancelTimeLable, shown(order.O_CANCELTIME));
    write(costCenterFee, shown(order.O_COSTCENTER));
}

}  // namespace orders
