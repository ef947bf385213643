#pragma once

#include <functional>
#include <memory>

#include "ui/View.h"

namespace orders {

// The notice that no driver nearby is free and the order passes to the customer service, with a
// white box to call the customer service. It spans the screen's width and stays put while the
// cards below it would scroll.
class ManualDispatchCard : public ui::View {
  public:
    static std::shared_ptr<ManualDispatchCard> create(double screenWidth,
                                                      std::function<void()> call);

  protected:
    explicit ManualDispatchCard(const ui::Rect& frame) : ui::View(frame) {}

  private:
    void build(std::function<void()> call);
};

}  // namespace orders
