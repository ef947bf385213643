#pragma once

#include <memory>
#include <optional>
#include <string>

#include "places/chooicePlaneAirControllerDelegate.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace places {

class FlightTimePanel;

// "航班号选择": the flight number (six characters) and the landing or take-off time of an
// airport order. A tap on the time row opens a date-and-time panel at the bottom of the window;
// "确定时间" puts the chosen time in the row (a past time is replaced by the current one, with an
// alert). "确定" checks both and hands them back through the delegate, then pops the screen.
//
//   auto chooser = places::ChooicePlaneAirController::create();
//   chooser->delegate = sharedAs<PlaneAirController>();  // a chooicePlaneAirControllerDelegate
//   chooser->planeType = true;                          // landing time; false take-off time
//   navigationController()->pushViewController(chooser, true);
class ChooicePlaneAirController : public ui::ViewController, public ui::TextFieldDelegate {
  public:
    static std::shared_ptr<ChooicePlaneAirController> create();
    ~ChooicePlaneAirController() override;

    std::weak_ptr<chooicePlaneAirControllerDelegate> delegate;
    // True asks for the landing time ("降落时间"), false for the take-off time ("起飞时间").
    bool planeType = false;

    bool shouldChangeCharactersInRange(ui::TextField& field, foundation::TextRange range,
                                       const std::string& replacement) override;
    bool textFieldShouldReturn(ui::TextField& field) override;

  protected:
    ChooicePlaneAirController();

    void viewDidLoad() override;
    // Leaving the screen in any way takes the time panel off the window.
    void viewWillDisappear(bool animated) override;

  private:
    void buildBarButtons();
    void buildRows();
    void openTimePanel();
    void confirmTime();
    void confirmClick();
    void backClick();
    void closeTimePanel();
    void showPastTimeAlert();
    // The first check that refuses the confirmation, as its toast; none when all pass.
    std::optional<std::string> firstInputProblem() const;
    const char* timePlaceholder() const;

    std::shared_ptr<ui::TextField> planeCustomField_;
    std::shared_ptr<ui::Label> timeLabel_;
    std::shared_ptr<FlightTimePanel> timePanel_;
    std::string recordedTime_;
};

}  // namespace places
