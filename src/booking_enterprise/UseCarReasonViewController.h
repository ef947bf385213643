#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "booking/HandedOnValues.h"
#include "common/ReasonTiles.h"
#include "net/ZOTAHttp.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextView.h"
#include "ui/TextViewDelegate.h"
#include "ui/ViewController.h"

namespace booking_enterprise {

// "用车事由", the last step of every enterprise order: the person taps one of five reasons or
// writes one, and "提交" posts the form's order dictionary with the company, the customer, the
// reason and the remark to "Order/NewOrder2". The new order's id and the handed-on values then
// go to the dispatch screen.
//
//   auto reason = UseCarReasonViewController::create();
//   reason->messdic = EnterpriseOrderDictionary::common(fields);
//   reason->handedOn.O_SERVICETYPE = "1";          // and the estimate's values
//   navigationController()->push(reason, true);
class UseCarReasonViewController : public ui::ViewController, public ui::TextViewDelegate {
  public:
    static constexpr const char* kPostPath = "Order/NewOrder2";
    // The fixed reasons, in the order shown.
    static constexpr std::array<const char*, 5> kReasons = {"公务外出", "拜访客户", "出差",
                                                            "接送客户", "加班"};
    static constexpr const char* kTextViewPrompt = "其它用车";
    static constexpr const char* kEmptyReason = "其它事由";

    static std::shared_ptr<UseCarReasonViewController> create();

    net::Parameters messdic = net::Parameters::object();
    booking::HandedOnValues handedOn;

    // The reason as last chosen: a tile's text, or the text view's when its editing ended.
    const std::string& reMarktext() const { return reMarktext_; }
    // The new order's id exactly as the answer gave it.
    const std::optional<net::Json>& oId() const { return oId_; }
    const std::shared_ptr<ui::TextView>& otherResonText() const { return otherResonText_; }
    const std::shared_ptr<ui::Button>& nextbutn() const { return nextbutn_; }

    // "提交".
    void postClick();

    bool textViewShouldBeginEditing(ui::TextView&) override { return true; }
    void textViewDidBeginEditing(ui::TextView& textView) override;
    bool shouldChangeTextInRange(ui::TextView& textView, foundation::TextRange range,
                                 const std::string& replacement) override;
    void textViewDidChange(ui::TextView& textView) override;
    void textViewDidEndEditing(ui::TextView& textView) override;

  protected:
    UseCarReasonViewController();
    void viewDidLoad() override;

  private:
    void addTextView(double width);
    void addSubmitButton();
    void tileSelected(const std::string& reason);
    net::Parameters postParameters() const;
    void postAnswered(const requests::ServiceCall::Answer& answer);
    void openDispatch();

    std::shared_ptr<ui::ScrollView> scrollview_;
    std::unique_ptr<common::ReasonTiles> tiles_;
    std::shared_ptr<ui::TextView> otherResonText_;
    std::shared_ptr<ui::Button> nextbutn_;
    std::string reMarktext_;
    std::string content_;
    std::optional<net::Json> oId_;
    requests::CallSlot posts_;
};

}  // namespace booking_enterprise
