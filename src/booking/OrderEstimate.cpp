/*
 * Produces a fee estimate in two steps. `measure` drops the old estimate and starts a route
 * measurement between the host's route ends. The measured route then starts a priced request,
 * whose answer fills `amount_` and is reported to the host. The host is held weakly and asked
 * again at each step; `invalidate` drops the route too, while `timeChanged` keeps the route and
 * only asks again.
 */
#include "booking/OrderEstimate.h"

#include <utility>

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/Mapper.h"

namespace booking {

std::shared_ptr<OrderEstimate> OrderEstimate::create(std::weak_ptr<OrderEstimateHost> host,
                                                     Pricing pricing) {
    return std::shared_ptr<OrderEstimate>(new OrderEstimate(std::move(host), pricing));
}

OrderEstimate::OrderEstimate(std::weak_ptr<OrderEstimateHost> host, Pricing pricing)
    : host_(std::move(host)), pricing_(pricing) {}

std::optional<std::string> OrderEstimate::total() const {
    // The total is read through the member pointer the pricing names; with no answer yet it is
    // absent.
    return amount_ ? (*amount_).*pricing_.total : std::nullopt;
}

void OrderEstimate::measure() {
    dropEstimate(false);
    auto host = host_.lock();
    auto ends = host ? host->routeEnds() : std::nullopt;
    if (!ends) {
        foundation::Log::write("起点或终点未选择，不计算路线");
        return;
    }
    // The measurement calls back only while this object still holds it, and so still lives.
    measurement_ = RouteMeasurement::start(
        *ends, [this](std::optional<RouteFigures> figures) { routeMeasured(figures); });
}

void OrderEstimate::invalidate() {
    dropEstimate(false);
}

void OrderEstimate::timeChanged() {
    dropEstimate(true);
    // Asks again only when a route is known and no measurement is running, since a running
    // measurement requests the estimate itself when it ends.
    if (route_ && !measurement_) {
        requestEstimate();
    }
}

void OrderEstimate::dropEstimate(bool keepRoute) {
    // Supersedes the requests joined to `estimates_` through `latestWins`.
    estimates_.supersede();
    if (!keepRoute) {
        measurement_.reset();
        route_.reset();
    }
    bool hadEstimate = amount_.has_value();
    amount_.reset();
    yuguFee_ = 0;
    // The host is told only when an estimate existed, so repeated drops report the loss once.
    if (auto host = host_.lock(); host && hadEstimate) {
        host->estimateChanged(nullptr);
    }
}

void OrderEstimate::routeMeasured(std::optional<RouteFigures> figures) {
    measurement_.reset();
    // A failed measurement leaves neither a route nor an estimate.
    if (!figures) {
        return;
    }
    route_ = figures;
    requestEstimate();
}

void OrderEstimate::requestEstimate() {
    auto host = host_.lock();
    auto parameters = host ? host->estimateParameters(*route_) : std::nullopt;
    if (!parameters) {
        return;
    }
    requests::ServiceCall::post(pricing_.path, std::move(*parameters))
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("网络连接错误")
        .latestWins(estimates_)
        .send(*this, &OrderEstimate::estimateAnswered);
}

void OrderEstimate::estimateAnswered(const requests::ServiceCall::Answer& answer) {
    amount_ = models::Mapper::object<models::AmountModel>(answer);
    // `yuguFee_` holds the total's integer value; an absent total is read as empty text.
    yuguFee_ = foundation::Text::integerValue(total().value_or(""));
    if (auto host = host_.lock()) {
        host->estimateChanged(&*amount_);
    }
}

}  // namespace booking
