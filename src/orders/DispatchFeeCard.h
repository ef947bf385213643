#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

namespace orders {

// The estimate of a newly posted order: a green strip with "预估费:￥%.2f(元)" and a white body
// of five rows. Rows 4 and 5 depend on the service code: included distance and time for on-call,
// airport and station orders, the empty-return and night fees for reservations, nothing for the
// one-hour package (whose body is shorter) and empty rows for any other code.
class DispatchFeeCard : public ui::View {
  public:
    // The estimate as the order form handed it on; every value is a text that may be absent.
    struct Estimate {
        std::optional<std::string> serviceCode;
        std::optional<std::string> amount;
        std::optional<std::string> baseFee;
        std::optional<std::string> overtimeFee;
        std::optional<std::string> overmileFee;
        std::optional<std::string> baseMile;
        std::optional<std::string> baseTime;
        std::optional<std::string> backFee;
        std::optional<std::string> nightFee;
    };

    static std::shared_ptr<DispatchFeeCard> create(const ui::Rect& frame, const Estimate& estimate);

  protected:
    explicit DispatchFeeCard(const ui::Rect& frame) : ui::View(frame) {}

  private:
    void build(const Estimate& estimate);
    static void addRow(ui::View& body, int row, const std::string& title, const std::string& value);
};

}  // namespace orders
