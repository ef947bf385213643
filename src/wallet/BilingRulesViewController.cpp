/*
 * Shows the gift rules in a table under two column captions. On load it sets up the chrome, lays
 * out the captions and the table, and asks for the rules once. rulesAnswered appends the mapped
 * rules to data_ and reloads the table, which reads them back through numberOfRows and cellForRow.
 * tableView() creates the table on its first call and registers the cell and this controller as
 * the data source. A failed request logs and alerts, and the table stays empty.
 */
#include "wallet/BilingRulesViewController.h"

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "models/Mapper.h"
#include "ui/AlertView.h"
#include "wallet/BilingRulesTableViewCell.h"

namespace wallet {

namespace {

constexpr double kColumnInset = 20;
constexpr double kCaptionTop = 10;
constexpr double kCaptionHeight = 30;

std::shared_ptr<ui::Label> columnCaption(const std::string& text) {
    auto caption = ui::Label::create(text);
    // sizeToFit gives the caption its text's width, which createUI then uses to place it.
    caption->sizeToFit();
    return caption;
}

}  // namespace

std::shared_ptr<BilingRulesViewController> BilingRulesViewController::create() {
    return make<BilingRulesViewController>();
}

BilingRulesViewController::BilingRulesViewController() {
    setTitle("充值赠送规则");
}

void BilingRulesViewController::viewDidLoad() {
    createNaviController();
    createUI();
    loadData();
}

void BilingRulesViewController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
}

void BilingRulesViewController::createNaviController() {
    view()->setBackgroundColor(common::Theme::formBackground());
    common::ScreenChrome::installPopBackButton(*this);
}

void BilingRulesViewController::createUI() {
    double width = view()->bounds().width();
    auto prepaid = columnCaption("预存金额(元)");
    prepaid->setFrame({kColumnInset, kCaptionTop, prepaid->frame().width(), kCaptionHeight});
    view()->addSubview(prepaid);
    auto gift = columnCaption("赠送金额(元)");
    // The gift caption's right edge sits 20 points from the view's right, mirroring the left
    // caption's 20-point inset.
    gift->setFrame({width - kColumnInset - gift->frame().width(), kCaptionTop,
                    gift->frame().width(), kCaptionHeight});
    view()->addSubview(gift);
    view()->addSubview(tableView());
    // Called directly so the table gets its frame right away, not only on a later layout pass.
    viewDidLayoutSubviews();
}

// The table runs from below the captions to the bottom of the view, so that every rule can be
// scrolled to.
void BilingRulesViewController::viewDidLayoutSubviews() {
    // Layout can run before createUI has made the table, and then there is nothing to place.
    if (!tableView_) {
        return;
    }
    ui::Rect bounds = view()->bounds();
    double top = kCaptionTop + kCaptionHeight;
    // max keeps the height from going negative on a view shorter than the 40 points of captions. A
    // 30-tall view gives a height of 0, not -10.
    tableView_->setFrame({0, top, bounds.width(), std::max(0.0, bounds.height() - top)});
}

const std::shared_ptr<ui::TableView>& BilingRulesViewController::tableView() {
    if (!tableView_) {
        tableView_ = ui::TableView::create();
        tableView_->registerCell(BilingRulesTableViewCell::kReuseIdentifier,
                                 [](const std::string& identifier) {
                                     return BilingRulesTableViewCell::create(identifier);
                                 });
        tableView_->setDataSource(
            std::weak_ptr<ui::TableViewDataSource>(sharedAs<BilingRulesViewController>()));
    }
    return tableView_;
}

void BilingRulesViewController::loadData() {
    requests::ServiceCall::get(kPath)
        .busy(requests::ServiceCall::Busy::Window)
        .send(*this, &BilingRulesViewController::rulesAnswered,
              &BilingRulesViewController::rulesFailed);
}

void BilingRulesViewController::rulesAnswered(const requests::ServiceCall::Answer& answer) {
    // An empty answer leaves data_ as it was, but the table is still reloaded.
    if (answer) {
        auto rules = models::Mapper::list<models::DevoteModel>(*answer);
        // Rules are appended, not replaced. loadData runs once, from viewDidLoad, so each rule
        // appears once.
        data_.insert(data_.end(), rules.begin(), rules.end());
    }
    tableView()->reloadData();
}

void BilingRulesViewController::rulesFailed(const http::Error& error) {
    foundation::Log::write("Error: " + error.description());
    ui::AlertView::create("提示", error.description(), {}, "知道了")->show();
}

int BilingRulesViewController::numberOfRows(ui::TableView&, int /*section*/) {
    return static_cast<int>(data_.size());
}

std::shared_ptr<ui::TableViewCell> BilingRulesViewController::cellForRow(
    ui::TableView& table, const ui::IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<BilingRulesTableViewCell>(
        table.dequeueReusableCell(BilingRulesTableViewCell::kReuseIdentifier));
    // A cell of another type, or a row outside data_, is returned without being filled. A failed
    // cast returns null.
    if (cell && path.row >= 0 && static_cast<std::size_t>(path.row) < data_.size()) {
        cell->updateDataWithModel(data_[static_cast<std::size_t>(path.row)]);
    }
    return cell;
}

}  // namespace wallet
