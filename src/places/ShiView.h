#pragma once

#include <functional>
#include <memory>

#include "places/OfflineHeaderView.h"
#include "ui/Button.h"

namespace places {

// The header of a city that is one package by itself in the offered-city list: its name, and the
// button that downloads it or "已下载" once its package is complete.
class ShiView : public OfflineHeaderView {
  public:
    static std::shared_ptr<ShiView> create(const ui::Rect& frame);

    std::shared_ptr<ui::Label> lblDownLoad;
    std::shared_ptr<ui::Button> downButn;
    std::function<void(ui::Button&)> downblock;

    void downClick();

  protected:
    explicit ShiView(const ui::Rect& frame);

    void build() override;
    void layoutSubviews() override;
};

}  // namespace places
