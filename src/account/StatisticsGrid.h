#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Label.h"
#include "ui/View.h"

namespace account {

// The side menus' statistics: figures in a grid of equal cells on a translucent rounded backing,
// each figure in white over a smaller caption that says what it is.
class StatisticsGrid : public ui::View {
  public:
    static std::shared_ptr<StatisticsGrid> create(int rows, int columns);

    // Adds a figure with its caption in the grid cell (`row`, `column`) and answers the label
    // that shows the figure.
    std::shared_ptr<ui::Label> addFigure(const std::string& caption, int row, int column);

  protected:
    StatisticsGrid(int rows, int columns);

    void layoutSubviews() override;

  private:
    struct Figure {
        std::shared_ptr<ui::Label> value;
        std::shared_ptr<ui::Label> caption;
        int row;
        int column;
    };

    int rows_;
    int columns_;
    std::vector<Figure> figures_;
};

}  // namespace account
