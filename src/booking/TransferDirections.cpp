#include "booking/TransferDirections.h"

#include <utility>

#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"
#include "ui/Application.h"
#include "ui/NavigationItem.h"

namespace booking {

void TransferDirections::installSegmentControl(ui::ViewController& form,
                                               std::function<void()> changed) {
    double width = ui::Application::shared().mainScreenBounds().width();
    double segmentWidth = setup_.segmentWidth;
    segCtrl_ = common::UISegmentedControlCustem::customWithItems_frame(
        {setup_.segments[0].segment, setup_.segments[1].segment},
        {width / 2 - segmentWidth / 2, 10, segmentWidth, 30});
    segCtrl_->setSelectedSegmentIndex(0);
    segCtrl_->setTitleColor(common::Theme::controlGreen(), ui::ControlState::Selected);
    segCtrl_->setTitleColor(ui::Color::black(), ui::ControlState::Normal);
    segCtrl_->setTintColor(ui::Color::white());
    segCtrl_->setBorderWidth(0);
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
    return segCtrl_ && segCtrl_->selectedSegmentIndex() == 1 ? 1 : 0;
}

const TransferDirections::Direction& TransferDirections::direction() const {
    return segment(mode());
}

const TransferDirections::Direction& TransferDirections::segment(int index) const {
    return setup_.segments[index == 1 ? 1 : 0];
}

void TransferDirections::clear(Ends ends) {
    ends.pickUpLat.clear();
    ends.pickUpLng.clear();
    ends.destinationLat.clear();
    ends.destinationLng.clear();
}

}  // namespace booking
