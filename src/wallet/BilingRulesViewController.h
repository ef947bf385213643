#pragma once

#include <memory>
#include <vector>

#include "models/DevoteModel.h"
#include "requests/ServiceCall.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/ViewController.h"

namespace wallet {

// The gift-rule table "充值赠送规则", pushed by the recharge screen: the service's gift rules in
// its order, each row the prepaid amount ("预存金额(元)") and the gift per multiple of it
// ("赠送金额(元)"), exactly as the service writes them. The rules are asked for once, when the
// view loads; the back button pops the screen and hands nothing back.
class BilingRulesViewController : public ui::ViewController, public ui::TableViewDataSource {
  public:
    static constexpr const char* kPath = "PersonalUser/GetPresetruleSetting";

    static std::shared_ptr<BilingRulesViewController> create();

    const std::shared_ptr<ui::TableView>& tableView();
    const std::vector<models::DevoteModel>& data() const { return data_; }

    int numberOfRows(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView&,
                                                  const ui::IndexPath& path) override;

  protected:
    BilingRulesViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    void createNaviController();
    void createUI();
    void loadData();
    void rulesAnswered(const requests::ServiceCall::Answer& answer);
    void rulesFailed(const http::Error& error);

    std::shared_ptr<ui::TableView> tableView_;
    std::vector<models::DevoteModel> data_;
};

}  // namespace wallet
