#pragma once

#include <memory>
#include <string>

#include "booking/FormRow.h"
#include "booking/OrderFormRows.h"
#include "places/ChooicePlaneAirController.h"
#include "places/chooicePlaneAirControllerDelegate.h"
#include "ui/Label.h"

namespace booking {

// An airport form of either edition: the edition's transfer form, which gives the direction
// (`mode`), with the flight row above the time row. A tap on the row opens the flight chooser for
// a landing time ("接机", segment 0) or a take-off time; its answer shows as "number  time". A
// new direction clears the flight: a landing time must never travel as a take-off time.
//
//   class PlaneAirController : public booking::AirportForm<TransferOrderForm> {
//       PlaneAirController() : AirportForm(traits, enterprise, directions) {}
//       // its checks and its order, reading `planenumber` and `planeTime`
//   };
template <class TransferForm>
class AirportForm : public TransferForm, public places::chooicePlaneAirControllerDelegate {
  public:
    static constexpr const char* kNoFlight = "请填写航班号";

    // The flight as the chooser handed it back; empty until then and after a new direction.
    std::string planenumber;
    std::string planeTime;

    const std::shared_ptr<ui::Label>& planeLabel() const { return planeLabel_; }
    const std::shared_ptr<FormRow>& flightRow() const { return flightRow_; }

    // A tap on the flight row: the flight chooser, for a landing or a take-off time.
    void planetapClick() {
        auto chooser = places::ChooicePlaneAirController::create();
        chooser->delegate = this->template sharedAs<AirportForm>();
        chooser->planeType = this->mode() == 0;
        this->pushChooser(chooser);
    }

    void reloadplaneCustomNumber_AndtimeString(const std::string& flightNumber,
                                               const std::string& time) override {
        planenumber = flightNumber;
        planeTime = time;
        planeLabel_->setText(flightNumber + "  " + time);
    }

  protected:
    using TransferForm::TransferForm;

    void extendRows(OrderFormRows& rows) override {
        TransferForm::extendRows(rows);
        flightRow_ = rows.insertRowAboveTime("btn_airplane", kNoFlight, planeLabel_);
        flightRow_->onTap(this->whileAlive([this] { planetapClick(); }));
    }

    void directionChanged() override {
        TransferForm::directionChanged();
        planenumber.clear();
        planeTime.clear();
        planeLabel_->setText(kNoFlight);
    }

  private:
    std::shared_ptr<FormRow> flightRow_;
    std::shared_ptr<ui::Label> planeLabel_;
};

}  // namespace booking
