#pragma once

#include <memory>
#include <vector>

#include "common/ButtonsView.h"
#include "models/OrderStatesModel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace home {

// The foot of a home: the grid of the city's service types with its expand arrow, or, when the
// city offers none, the white bar "当前城市未开通服务". Frames are measured from the host view's
// bounds on every layout pass, so the grid sits on the bottom of what the person sees however
// the host's size settles after the types arrive, expanded or not.
//
//   services_.show(orderStatesArray, *view(), sharedAs<RootViewController>());
//   // the home wires the arrow's tap (services_.arrow()) to services_.filterBtnClick()
//   // and calls services_.layout(view()->bounds()) from its layout pass
class HomeServiceGrid {
  public:
    static constexpr int kArrowTag = 101;
    static constexpr const char* kNotServedText = "当前城市未开通服务";

    // Puts the grid for the types (or the not-served bar for none) on the host view, replacing
    // what an earlier call put there.
    void show(const std::vector<models::OrderStatesModel>& types, ui::View& host,
              std::weak_ptr<common::ButtonsViewDelegate> delegate);
    // Removes the grid and the bar.
    void clear();
    // The arrow's tap: flips between the expanded and the collapsed grid.
    void filterBtnClick();
    // Places the grid or the bar on the bottom of the host's bounds, keeping whether the grid
    // is expanded.
    void layout(const ui::Rect& hostBounds);

    const std::shared_ptr<common::ButtonsView>& buttonView() const { return buttonView_; }
    const std::shared_ptr<ui::Button>& arrow() const { return arrow_; }
    const std::shared_ptr<ui::View>& footButtonView() const { return footButtonView_; }

  private:
    void showGrid(const std::vector<models::OrderStatesModel>& types, ui::View& host,
                  std::weak_ptr<common::ButtonsViewDelegate> delegate);
    void showNotServed(ui::View& host);
    void placeGrid(const ui::Rect& hostBounds);

    std::shared_ptr<common::ButtonsView> buttonView_;
    std::shared_ptr<ui::Button> arrow_;
    std::shared_ptr<ui::View> footButtonView_;
    std::shared_ptr<ui::Label> notServedLabel_;
    // The grid's height, how far its top stands above the host's bottom, and the arrow's top
    // inside it: the first showing, the expanded and the collapsed grid each have their own.
    double gridHeight_ = 0;
    double gridRise_ = 0;
    double arrowTop_ = 0;
};

}  // namespace home
