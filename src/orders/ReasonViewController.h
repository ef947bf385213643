#pragma once

#include <memory>
#include <optional>
#include <string>

#include "orders/OrderCancellation.h"
#include "ui/AlertViewDelegate.h"
#include "ui/Label.h"
#include "ui/TextView.h"
#include "ui/TextViewDelegate.h"
#include "ui/ViewController.h"

namespace orders {}  // namespace orders

namespace common {
class ReasonTiles;
}  // namespace common

namespace orders {

// "取消原因", the cancellation of an order in both editions. The customer picks one of four fixed
// reasons or writes one of their own, and "提交" cancels the order. When the order's type and
// state carry a fee for a late cancellation and the booked time is less than an hour ahead, an
// alert first tells the fee and asks for confirmation. A cancelled order returns the navigation
// stack to its first screen; a refusal leaves the screen as it was, to submit again.
//
//   auto reason = ReasonViewController::create();
//   reason->oId = row.O_ID;
//   reason->isMarksType = true;                     // the personal edition
//   reason->O_BOOKEDTIME = row.O_BOOKEDTIME.value_or("");
//   reason->O_SERVICETYPE = row.O_SERVICETYPE.value_or("");
//   reason->O_ORDERSTATUS = row.O_ORDERSTATUS.value_or("");
//   navigationController()->push(reason, true);
class ReasonViewController : public ui::ViewController,
                             public ui::TextViewDelegate,
                             public ui::AlertViewDelegate {
  public:
    static constexpr const char* kOtherReasonPrompt = "其他原因";

    static std::shared_ptr<ReasonViewController> create();
    ~ReasonViewController() override;

    // The order's id; without one the request goes without it and the service refuses.
    std::optional<double> oId;
    // True in the personal edition.
    bool isMarksType = false;
    // The booked time ("yyyy-MM-dd HH:mm"), the service type and the state, as display texts.
    std::string O_BOOKEDTIME;
    std::string O_SERVICETYPE;
    std::string O_ORDERSTATUS;

    // The chosen fixed reason's number ("1" to "4"), or empty.
    const std::string& reMarktext() const { return reMarktext_; }
    // The customer's own reason, or empty.
    const std::string& cancelremark() const { return cancelremark_; }
    const std::shared_ptr<ui::TextView>& otherResonText() const { return otherResonText_; }

    // Fixed reasons 1 to 4.
    void tap1Click() { chooseReason(1); }
    void tap2Click() { chooseReason(2); }
    void tap3Click() { chooseReason(3); }
    void tap4Click() { chooseReason(4); }
    // "提交": the late-cancellation warning when it applies, otherwise the cancellation.
    void postClick();
    // Sends the cancellation with the reason as it stands.
    void cancelOrderLoad();

    // The warning's "确定" (index 0) cancels; "取消" does nothing.
    void alertViewClickedButton(ui::AlertView& alert, int buttonIndex) override;

    void textViewDidBeginEditing(ui::TextView& textView) override;
    bool shouldChangeTextInRange(ui::TextView& textView, foundation::TextRange range,
                                 const std::string& replacement) override;
    void textViewDidChange(ui::TextView& textView) override;
    void textViewDidEndEditing(ui::TextView& textView) override;

  protected:
    ReasonViewController();
    void viewDidLoad() override;

  private:
    app::Edition edition() const;
    void addPrompt(double width);
    void addTextView(double width);
    void chooseReason(int number);
    void reasonChosen(std::size_t index);
    void showLateWarning(const std::string& message);

    std::unique_ptr<common::ReasonTiles> labels_;
    std::shared_ptr<ui::TextView> otherResonText_;
    std::string reMarktext_;
    std::string cancelremark_;
    OrderCancellation cancellation_;
};

}  // namespace orders
