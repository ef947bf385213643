#include "places/CityChooserBase.h"

#include <algorithm>

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "places/CityIds.h"
#include "requests/ServiceCall.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"

namespace places {

namespace {
constexpr const char* kCellIdentifier = "aa";
constexpr double kListTop = 10;
}  // namespace

void CityChooserBase::viewDidLoad() {
    common::ScreenChrome::styleGreenBar(*this);
    view()->setBackgroundColor(common::Theme::screenBackground());
    setTitle("选择城市");
    common::ScreenChrome::installPopBackButton(*this, false);

    tableView_ = ui::TableView::create();
    tableView_->setTableFooterView(ui::View::create());
    tableView_->registerCell(kCellIdentifier, [](const std::string& identifier) {
        return ui::TableViewCell::create(ui::TableViewCellStyle::Subtitle, identifier);
    });
    tableView_->setDataSource(std::weak_ptr<ui::TableViewDataSource>(sharedAs<CityChooserBase>()));
    tableView_->setDelegate(std::weak_ptr<ui::TableViewDelegate>(sharedAs<CityChooserBase>()));
    view()->addSubview(tableView_);
    viewDidLayoutSubviews();

    CityRequest request = cityRequest();
    auto call = requests::ServiceCall::get(request.path, std::move(request.parameters));
    call.busy(requests::ServiceCall::Busy::Window).failureAlert("网络连接错误");
    if (logsAnswer()) {
        call.logAnswer("");
    }
    call.send(*this, &CityChooserBase::citiesAnswered);
}

// The list ends at the bottom of the view, also once the bar has taken its part of the screen,
// so that the last city of a long list can be scrolled to and chosen.
void CityChooserBase::viewDidLayoutSubviews() {
    if (tableView_) {
        const ui::Rect bounds = view()->bounds();
        tableView_->setFrame(
            {0, kListTop, bounds.width(), std::max(0.0, bounds.height() - kListTop)});
    }
}

void CityChooserBase::citiesAnswered(const std::optional<nlohmann::json>& answer) {
    if (answer) {
        auto cities = models::Mapper::list<models::CityModel>(*answer);
        for (const auto& city : cities) {
            if (city.CT_NAME && city.CT_ID) {
                CityIds::remember(*city.CT_NAME,
                                  foundation::Text::describe(net::Json(*city.CT_ID)));
            }
        }
        data_.insert(data_.end(), std::make_move_iterator(cities.begin()),
                     std::make_move_iterator(cities.end()));
    }
    tableView_->reloadData();
}

int CityChooserBase::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    return static_cast<int>(data_.size());
}

std::shared_ptr<ui::TableViewCell> CityChooserBase::cellForRow(ui::TableView& table,
                                                               const ui::IndexPath& path) {
    auto cell = table.dequeueReusableCell(kCellIdentifier);
    cell->textLabel()->setText(data_.at(static_cast<std::size_t>(path.row)).CT_NAME.value_or(""));
    return cell;
}

void CityChooserBase::didSelectRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    if (path.row < 0 || static_cast<std::size_t>(path.row) >= data_.size()) {
        return;
    }
    const models::CityModel& city = data_[static_cast<std::size_t>(path.row)];
    if (!handBack(city.CT_NAME.value_or(""), city.CT_ID)) {
        return;
    }
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace places
