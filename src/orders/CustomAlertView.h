#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orders/CustomAlertViewDelegate.h"
#include "ui/Font.h"
#include "ui/Geometry.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace orders {

// The application's own modal dialog: it dims the whole window and shows a white panel with a
// green title bar, a middle area and at most two buttons, reported to the delegate by the
// dialog's own indexes (the other title on the left 0, the cancel title on the right 1, a lone
// button 0). Given a message it does not print it: the middle area shows a looping running
// figure and a progress indicator, which is how the dispatch screens say that a driver is being
// looked for.
//
//     auto dialog = orders::CustomAlertView::create("正在派单", "正在派单", delegate, "取消订单",
//                                                   {"返回首页"});
//     dialog->show();        // on the application's window, above the navigation stack
//     ...
//     dialog->didmissView(); // when the request ends
class CustomAlertView : public ui::View {
  public:
    static std::shared_ptr<CustomAlertView> create(std::optional<std::string> title,
                                                   std::optional<std::string> message,
                                                   std::weak_ptr<CustomAlertViewDelegate> delegate,
                                                   std::optional<std::string> cancelButtonTitle,
                                                   std::vector<std::string> otherButtonTitles);
    static std::shared_ptr<CustomAlertView> create();
    // One dialog for the whole process, made empty on first use.
    static std::shared_ptr<CustomAlertView> defaultAlert();

    std::string className() const override { return "CustomAlertView"; }

    // Fills a dialog again; the other titles are taken only when it has none yet.
    void initTitle(std::optional<std::string> title, std::optional<std::string> message,
                   std::weak_ptr<CustomAlertViewDelegate> delegate,
                   std::optional<std::string> cancelButtonTitle,
                   std::vector<std::string> otherButtonTitles);

    std::weak_ptr<CustomAlertViewDelegate> delegate;
    bool isNeedCloseBtn = false;
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> cancelButtonTitle;
    // Absent unless a first other title was given; never empty then.
    std::optional<std::vector<std::string>> otherButtonTitles;

    // The panel (made on the first layout and kept) and the title bar's views of the latest pass.
    std::shared_ptr<ui::View> backView;
    std::shared_ptr<ui::View> titleBackgroundView;
    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<ui::ImageView> titleIcon;

    // Views stacked in the middle area when there is no message.
    void addCustomerSubview(std::shared_ptr<ui::View> view);
    const std::vector<std::shared_ptr<ui::View>>& customerViewsToBeAdd() const {
        return customerViews_;
    }

    // Lays out and puts the dialog on the application's window (once); the first showing pops in.
    void show();
    // Takes the dialog off the window and tells the delegate it closed.
    void didmissView();
    bool isShown() const { return isShow_; }

    // The pop-in: from 1.3 times the size and transparent to the view as it is, over 0.35 s
    // whatever `duration` says.
    static void exChangeOut_dur(ui::View& view, double duration);
    // The size of `text` in `font` within an unbounded width and `height`, or `width` and an
    // unbounded height.
    static ui::Size caculator_font_height(const std::string& text, const ui::Font& font,
                                          float height);
    static ui::Size caculator_font_width(const std::string& text, const ui::Font& font,
                                         float width);

  protected:
    CustomAlertView();
    void layoutSubviews() override;

  private:
    void addTitleBar();
    std::shared_ptr<ui::View> addMiddleArea();
    void addRunningFigure(ui::View& area);
    void addButtonBar();
    void addButton(ui::View& bar, const std::string& title, double x, int index);
    void addTouchCatcher();
    void buttonClicked(int index);
    void closeBtnClicked();
    void touchViewClickDown();
    void tellWillPresent();
    void takeOffWindow();

    bool isShow_ = false;
    std::vector<std::shared_ptr<ui::View>> customerViews_;
};

}  // namespace orders
