#pragma once

#include <memory>

#include "ui/ViewController.h"

namespace fees {

// "计费明细": a pushed screen that says only "暂无相关数据"; its back button pops it, animated.
// Nothing in the application opens it today.
//
//   navigationController()->push(fees::DetailRuleViewController::create(), true);
class DetailRuleViewController : public ui::ViewController {
  public:
    static constexpr const char* kTitle = "计费明细";
    static constexpr const char* kNoData = "暂无相关数据";

    static std::shared_ptr<DetailRuleViewController> create() {
        return make<DetailRuleViewController>();
    }

  protected:
    DetailRuleViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

  private:
    void createNavButn();
};

}  // namespace fees
