#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "models/CityModel.h"
#include "net/ZOTAHttp.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

namespace places {

// "选择城市": the cities where the service offers one service type, in the service's order. A
// tap on a city hands its name and id to the edition's delegate and pops the screen, animated;
// the back button pops it without an answer. Every city listed can be chosen, whatever its
// service status. The editions differ in the request and the delegate only.
class CityChooserBase : public ui::ViewController,
                        public ui::TableViewDataSource,
                        public ui::TableViewDelegate {
  public:
    // The order service code whose cities are listed (4/5 airport, 6/7 station, 8 one-hour).
    void setChooiceAddressType(int type) { chooiceAddressType_ = type; }
    int chooiceAddressType() const { return chooiceAddressType_; }

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    CityChooserBase() = default;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    struct CityRequest {
        std::string path;
        net::Parameters parameters;
    };
    virtual CityRequest cityRequest() const = 0;
    // Whether the answer is logged as it arrives.
    virtual bool logsAnswer() const { return false; }
    // Hands the city to the delegate; false when no delegate takes it (the screen then stays).
    virtual bool handBack(const std::string& cityName, const std::optional<double>& cityId) = 0;

    // The editions' delegates take the city through an operation of the same name.
    template <class Delegate>
    static bool handTo(const std::weak_ptr<Delegate>& delegate, const std::string& cityName,
                       const std::optional<double>& cityId) {
        auto receiver = delegate.lock();
        if (!receiver) {
            return false;
        }
        receiver->reloadCityName_AndCityId(cityName, cityId);
        return true;
    }

  private:
    void citiesAnswered(const std::optional<nlohmann::json>& answer);

    int chooiceAddressType_ = 0;
    std::shared_ptr<ui::TableView> tableView_;
    std::vector<models::CityModel> data_;
};

}  // namespace places
