#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/CustomTableCell.h"
#include "ui/Button.h"

namespace places {

// A row of both offline-package lists: the city (with its per cent in the download list), the
// package's size, and a button whose action is the row's own `downblock` ("下载", "下载中",
// "删除"). A downloaded city shows `lblAreadDownLoad` in place of the button.
class OfflineViewCell : public common::CustomTableCell {
  public:
    static std::shared_ptr<OfflineViewCell> create(const std::string& reuseIdentifier);

    // A package size as the lists show it: whole kilobytes, in megabytes with one decimal.
    static std::string sizeText(int bytes);

    std::shared_ptr<ui::Label> cityName;
    std::shared_ptr<ui::Label> boxSix;
    std::shared_ptr<ui::Button> downButn;
    std::shared_ptr<ui::Label> lblAreadDownLoad;
    // What the button does; set for every row shown, so a reused row acts for its own city.
    std::function<void(ui::Button&)> downblock;

    // Gives the button the outlined look of the lists: rounded, a 1-point border of `border`.
    static void outline(ui::Button& button, const ui::Color& border);

  protected:
    explicit OfflineViewCell(const std::string& reuseIdentifier);

    void layoutSubviews() override;
};

}  // namespace places
