#pragma once

#include <functional>
#include <memory>

#include "models/DispatchDriverModel.h"
#include "ui/View.h"

namespace orders {

// The white card with the driver who took the order: picture, "司机:X师傅", the masked plate,
// the vehicle type and a call button. A missing record shows the captions with empty values.
class DispatchDriverCard : public ui::View {
  public:
    static std::shared_ptr<DispatchDriverCard> create(const ui::Rect& frame,
                                                      const models::DispatchDriverModel& driver,
                                                      std::function<void()> call);

  protected:
    explicit DispatchDriverCard(const ui::Rect& frame) : ui::View(frame) {}

  private:
    void build(const models::DispatchDriverModel& driver, std::function<void()> call);
};

}  // namespace orders
