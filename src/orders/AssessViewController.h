#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace orders {

// "服务评价", the rating of a finished trip in both editions: one to five stars (five at first),
// below five stars eight complaint reasons to tick, and a message. "提交" posts the rating, and
// an accepted rating returns to the screen that opened this one; a refusal shows the service's
// message and leaves the screen as it was.
//
//   auto assess = AssessViewController::create();
//   assess->oId = detail.O_ID;
//   assess->pushType = true;                        // the personal edition
//   navigationController()->push(assess, true);
class AssessViewController : public ui::ViewController, public ui::TextFieldDelegate {
  public:
    static constexpr int kStars = 5;
    static constexpr int kReasons = 8;
    // The tag of the bar's "提交", which shares the reasons' action.
    static constexpr int kSubmitTag = 20;

    static std::shared_ptr<AssessViewController> create();

    // The order's id; without one the rating goes without it and the service refuses.
    std::optional<double> oId;
    // True in the personal edition.
    bool pushType = false;

    int oScore() const { return oScore_; }
    // The ticked reasons' numbers in ascending order joined by "|", as sent.
    std::string reasonList() const;
    const std::shared_ptr<ui::TextField>& assessText() const { return assessText_; }

    // A star button: the score becomes its tag.
    void startClick1(ui::Button& star);
    // A reason button toggles its reason; the button tagged `kSubmitTag` submits.
    void reasonClick1(ui::Button& button);

    bool textFieldShouldBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool textFieldShouldReturn(ui::TextField& field) override;

  protected:
    AssessViewController();
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

  private:
    void addStars(double width);
    void addReasons(double width);
    void addRemarkField(double width);
    void setScore(int score);
    void setReasonSelected(ui::Button& reason, bool selected);
    bool remarkLowered() const;
    void submit();
    void ratingAnswered(const requests::ServiceCall::Answer& answer);

    std::shared_ptr<ui::ScrollView> scrollveiw_;
    std::array<std::shared_ptr<ui::Button>, kStars> stars_;
    std::array<std::shared_ptr<ui::Button>, kReasons> reasons_;
    std::shared_ptr<ui::TextField> assessText_;
    int oScore_ = kStars;
    requests::CallSlot ratings_;
};

}  // namespace orders
