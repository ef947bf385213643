#pragma once

#include <memory>
#include <optional>
#include <string>

#include "models/OrderDetailModel.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace orders {

// The order's card on its detail screen: a column of rows, each an icon, a title and a value.
// Six rows are common to every order (state, type, number, booked time, pick-up and drop-off);
// the layout type adds what the order's state has to tell: the rider for every order, then the
// mileage, duration and completion time of a finished one (with its cost centre first when
// `from` is "1"), or the cancellation time of a cancelled one. The screen gives it its frame,
// sets `from` and fills it once; the card does not size itself.
class DetailOrderView : public ui::View {
  public:
    enum LayoutType { Plain = 0, Cancelled = 1, Finished = 2 };

    static std::shared_ptr<DetailOrderView> create();

    // Builds the rows of the layout afresh and writes the order's texts into them, as received;
    // an absent text shows empty.
    void reloadDataText_AndorderType(const models::OrderDetailModel& order, int orderType);
    // Where the rows of a layout end, in points from the card's top.
    static double contentHeight(int orderType, const std::optional<std::string>& from);

    // The value labels of the rows, absent while the layout has no such row. The status and
    // type labels are named crosswise: `orderType` holds the status, `orderStates` the type.
    std::shared_ptr<ui::Label> orderStates;
    std::shared_ptr<ui::Label> orderType;
    std::shared_ptr<ui::Label> orderNumber;
    std::shared_ptr<ui::Label> useCarTime;
    std::shared_ptr<ui::Label> StartAddress;
    std::shared_ptr<ui::Label> EndAddress;
    std::shared_ptr<ui::Label> person;
    std::shared_ptr<ui::Label> totalMileage;
    std::shared_ptr<ui::Label> totalTimes;
    std::shared_ptr<ui::Label> finishTimeLable;
    std::shared_ptr<ui::Label> cancelTimeLable;
    std::shared_ptr<ui::Label> costCenterFee;
    // "1" gives a finished order's card its cost-centre row.
    std::optional<std::string> from;

    std::string className() const override { return "DetailOrderView"; }

  protected:
    DetailOrderView() = default;

  private:
    void createLabel(int orderType);
};

}  // namespace orders
