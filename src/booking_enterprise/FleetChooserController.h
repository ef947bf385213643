#pragma once

#include <memory>
#include <string>
#include <vector>

#include "booking/OpeningPosition.h"
#include "booking_enterprise/OwrViewCell.h"
#include "requests/ServiceCall.h"
#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

namespace booking_enterprise {

// The base of the two own-fleet choosers, the vehicle list and the driver chooser. It loads the
// company's fleet once (GET `path` with "bId", records under "aaData"), shows one `OwrViewCell`
// row per record with the first one marked, moves the single mark to a tapped row, and on
// "下一步" refuses a marked record that is off line ("下线") or none at all before it runs the
// session guard and opens the next screen. The home's opening position travels on unchanged.
//
// A chooser names its texts and fills its rows:
//
//   class MyChooser : public FleetChooserController<models::DriverModel> {
//       MyChooser() : FleetChooserController({.title = "选择司机", ...}) {}
//       void fillCell(OwrViewCell& cell, const models::DriverModel& driver) const override;
//       bool takeChosen(const models::DriverModel& driver) override;  // false: no id
//       void openNext() override;
//   };
template <class Record>
class FleetChooserController : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public booking::OpeningPosition {
  public:
    static constexpr const char* kOffline = "下线";
    static constexpr const char* kCellIdentifier = "Cell";

    // The records of the answer, in its order.
    const std::vector<Record>& data() const { return data_; }
    // The marked record, or none while the list is empty.
    const Record* oldmodel() const;
    const std::shared_ptr<ui::TableView>& tbview() const { return tbview_; }
    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }

    // "下一步".
    void nextClick();

    int numberOfRows(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    struct Traits {
        std::string title;
        std::string path;
        // The vehicle list covers the window while it loads; the driver chooser only its view.
        requests::ServiceCall::Busy busy = requests::ServiceCall::Busy::Window;
        std::string offlineMessage;
        std::string emptyMessage;
        // The vehicle list runs the session guard before it goes back to the home.
        bool guardsGoingBack = false;
    };

    explicit FleetChooserController(Traits traits);

    void viewDidLoad() override;

    virtual void fillCell(OwrViewCell& cell, const Record& record) const = 0;
    // Keeps the ids of the marked record that the next screen needs; answers false (and keeps
    // none) when the record lacks them, which counts as no choice at all.
    virtual bool takeChosen(const Record& record) = 0;
    virtual void openNext() = 0;

    // Shows the refusal alert "提示" / `message` / "知道了".
    static void refuse(const std::string& message);

  private:
    void addTable();
    void addNextButton();
    void addBackButton();
    void loadRecords();
    void recordsAnswered(const requests::ServiceCall::Answer& answer);

    Traits traits_;
    std::vector<Record> data_;
    std::shared_ptr<ui::TableView> tbview_;
    std::shared_ptr<ui::Button> nextButton_;
};

}  // namespace booking_enterprise
