#pragma once

#include <memory>
#include <string>

#include "models/OrderDetailModel.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace orders {

// The driver above an order's card: one avatar picture for every driver, the driver addressed
// by the first character of the name and "师傅", the plate with its middle hidden, the vehicle,
// and a button that calls the driver. The screen gives it its frame and fills it once.
class DetailHeadView : public ui::View {
  public:
    static std::shared_ptr<DetailHeadView> create();

    // Builds the children afresh and writes the order's driver into them; only the mobile
    // number is kept.
    void reloadDataText(const models::OrderDetailModel& order);
    // The call button's action: asks to dial the driver.
    void CallClick();

    // "沪A·D1234" reads "沪A***234": the third to fifth characters hidden. A plate shorter than
    // five keeps what it has of its first two. Empty for none.
    static std::string maskedPlate(const models::Text& plate);
    // "王建国" reads "王师傅"; empty for no name.
    static std::string driverLine(const models::Text& name);

    std::shared_ptr<ui::Label> csName;
    std::string o_mobile;
    std::shared_ptr<ui::Label> V_PLATES;
    std::shared_ptr<ui::Label> NVB_NAME;

    std::string className() const override { return "DetailHeadView"; }

  protected:
    DetailHeadView() = default;

  private:
    void createLabel();
    std::shared_ptr<ui::Label> addLine(double top);
};

}  // namespace orders
