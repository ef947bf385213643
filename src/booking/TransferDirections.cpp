/*
 * Switches a transfer form between its two directions. The segment on screen selects a `Direction`
 * from the setup, and `fill` and `empty` write the ends and the rows according to that direction.
 * `Ends` holds references into the form's own strings, so those strings must outlive this object.
 * Before the segmented control exists, every lookup falls back to segment 0.
 */
#include "booking/TransferDirections.h"

#include <utility>

#include "booking/OrderForm.h"
#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"
#include "ui/Application.h"
#include "ui/NavigationItem.h"

namespace booking {

void TransferDirections::installSegmentControl(ui::ViewController& form,
                                               std::function<void()> changed) {
    double width = ui::Application::shared().mainScreenBounds().width();
    double segmentWidth = setup_.segmentWidth;
    // The control is centred in the bar. For example, a 375-wide screen with segment width 100
    // puts it at x 137.5.
    segCtrl_ = common::UISegmentedControlCustem::customWithItems_frame(
        {setup_.segments[0].segment, setup_.segments[1].segment},
        {width / 2 - segmentWidth / 2, 10, segmentWidth, 30});
    segCtrl_->setSelectedSegmentIndex(0);
    segCtrl_->setTitleColor(common::Theme::controlGreen(), ui::ControlState::Selected);
    segCtrl_->setTitleColor(ui::Color::black(), ui::ControlState::Normal);
    segCtrl_->setTintColor(ui::Color::white());
    segCtrl_->setBorderWidth(0);
    // `changed` is called without a check, so it must not be empty.
    segCtrl_->addTarget(ui::ControlEvent::ValueChanged,
                        [changed = std::move(changed)](ui::Control&) { changed(); });
    form.navigationItem()->setTitleView(segCtrl_);
}

void TransferDirections::installCity(ui::ViewController& form, ChosenCity city,
                                     std::function<void()> openChooser) {
    city_ = std::move(city);
    city_.installButton(form, std::move(openChooser));
}

int TransferDirections::mode() const {
    // Until `installSegmentControl` has run, `segCtrl_` is null and the mode is 0.
    return segCtrl_ && segCtrl_->selectedSegmentIndex() == 1 ? 1 : 0;
}

const TransferDirections::Direction& TransferDirections::direction() const {
    return segment(mode());
}

const TransferDirections::Direction& TransferDirections::segment(int index) const {
    // Any index other than 1 maps to segment 0, so no index reaches past the two-element array.
    return setup_.segments[index == 1 ? 1 : 0];
}

bool TransferDirections::fill(bool terminal, const Place& place, OrderFormRows& rows) const {
    // In a direction whose ride starts at the terminal, a terminal fills the pick-up and an
    // address fills the destination. In the other direction the roles swap.
    bool pickUp = fillsPickUp(terminal);
    (pickUp ? ends_.pickUpLat : ends_.destinationLat) = place.lat;
    (pickUp ? ends_.pickUpLng : ends_.destinationLng) = place.lng;
    (pickUp ? rows.pickUpLabel() : rows.destinationLabel())->setText(place.name);
    return pickUp;
}

void TransferDirections::empty(OrderFormRows& rows) const {
    ends_.pickUpLat.clear();
    ends_.pickUpLng.clear();
    ends_.destinationLat.clear();
    ends_.destinationLng.clear();
    // The prompts come from the direction now on screen, so the segment must already be switched.
    rows.pickUpLabel()->setText(direction().pickUpPrompt);
    rows.destinationLabel()->setText(direction().destinationPrompt);
}

std::optional<mapkit::DrivingRoutePlan> TransferDirections::routeEnds() const {
    return OrderForm::routeBetween(ends_.pickUpLat, ends_.pickUpLng, ends_.destinationLat,
                                   ends_.destinationLng);
}

}  // namespace booking
