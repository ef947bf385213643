#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "wallet/CardEntryController.h"

namespace wallet {

// The card-binding form of the card entry: a sample card (a bank name and "622***********123"),
// then the fields for the three digits on the card's back, its validity, the bank's phone number
// and a six-digit code beside "获取验证码". Nothing reads the fields and nothing submits them;
// "获取验证码" does nothing.
class BindCardController : public CardEntryController {
  public:
    static constexpr const char* kSampleBank = "招商银行";
    static constexpr const char* kSampleNumber = "622***********123";

    static std::shared_ptr<BindCardController> create() { return make<BindCardController>(); }

    std::shared_ptr<ui::Label> cardName;
    std::shared_ptr<ui::Label> carNumber;
    std::shared_ptr<ui::TextField> CVN2Textfield;
    std::shared_ptr<ui::TextField> validityTime;
    std::shared_ptr<ui::TextField> telphone;
    std::shared_ptr<ui::TextField> codeField;

    void postCodeClick();

  protected:
    BindCardController() = default;
    void createBackView() override;

  private:
    void createCardBand(double top);
    void createCodeBand(double top);
};

}  // namespace wallet
