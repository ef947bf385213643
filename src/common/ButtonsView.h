#pragma once

#include <memory>
#include <vector>

#include "common/ButtonsViewDelegate.h"
#include "models/OrderStatesModel.h"
#include "ui/Button.h"
#include "ui/View.h"

namespace common {

// The grid of service-type buttons at the foot of both homes: up to two rows of up to three
// buttons, each an image over a title, tagged with its type's code. The caller sets the delegate
// and the frame first; the grid is laid out from the frame when the models are set.
//
// A tap anywhere on a button's picture or title reaches that button, even where a view laid over
// the grid (the homes' expand arrow) reaches into them: the rest of such a view still takes its
// taps.
class ButtonsView : public ui::View {
  public:
    // A zero frame and a translucent white background.
    static std::shared_ptr<ButtonsView> create();

    const std::vector<models::OrderStatesModel>& imgsArray() const { return imgsArray_; }
    // Keeps the models and lays the grid out for them, in the given order, from the frame's width
    // and height. One row holds up to three buttons; with more than three models the first row
    // holds three and the second the count modulo 3 (three when that is 0), so that of seven
    // models only the first four are shown. New models replace the buttons of the previous ones.
    void setImgsArray(std::vector<models::OrderStatesModel> models);

    std::shared_ptr<ButtonsViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ButtonsViewDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // The button made last, or nullptr before any.
    const std::shared_ptr<ui::Button>& myBtn() const { return myBtn_; }
    // How many buttons have been made.
    int num() const { return num_; }
    // The number of button rows (0 to 2).
    double myH_Num() const { return myH_Num_; }
    // The vertical centre of the row laid out last.
    double center_y() const { return center_y_; }

    std::string className() const override { return "ButtonsView"; }
    std::shared_ptr<ui::View> hitTest(ui::Point point) override;

  protected:
    ButtonsView();

  private:
    static int rowCount(int models);
    static int buttonsInRow(int row, int rows, int models);
    double rowCenterY(int row) const;
    double buttonCenterX(int column) const;

    void removeButtons();
    void addButton(const models::OrderStatesModel& model, ui::Point center);
    void btnClicked(ui::Button& button);
    // The button whose picture or title lies under the point (in the grid's coordinates).
    std::shared_ptr<ui::Button> buttonShowingAt(ui::Point point) const;

    std::vector<models::OrderStatesModel> imgsArray_;
    std::weak_ptr<ButtonsViewDelegate> delegate_;
    std::vector<std::shared_ptr<ui::Button>> buttons_;
    std::shared_ptr<ui::Button> myBtn_;
    int num_ = 0;
    double myH_Num_ = 0;
    double center_y_ = 0;
};

}  // namespace common
