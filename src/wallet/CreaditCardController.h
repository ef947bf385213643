#pragma once

#include <memory>

#include "ui/TextField.h"
#include "wallet/CardEntryController.h"

namespace wallet {

// The card-number screen of the card entry: one band "卡号" and "下一步", which refuses an empty
// number ("请填写卡号") and otherwise opens the binding form. The number is not checked further
// and is handed to nobody. A tap on the background puts the keyboard away.
class CreaditCardController : public CardEntryController {
  public:
    static std::shared_ptr<CreaditCardController> create() { return make<CreaditCardController>(); }

    std::shared_ptr<ui::TextField> cardNumberField;

    void nextClick();

  protected:
    CreaditCardController() = default;
    void createBackView() override;
};

}  // namespace wallet
