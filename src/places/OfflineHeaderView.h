#pragma once

#include <memory>

#include "ui/Label.h"
#include "ui/View.h"

namespace places {

// The header of an entry of the offered-city list: a white band 44 high with the entry's name at
// the left and a grey line along its bottom. ShengView (a province) and ShiView (a city that is
// one package) add what they differ in.
class OfflineHeaderView : public ui::View {
  public:
    static constexpr double kHeight = 44;

    std::shared_ptr<ui::Label> lblName;

  protected:
    explicit OfflineHeaderView(const ui::Rect& frame);

    // Puts the parts in place; the factories call it once the view is owned, as subviews need
    // their superview's shared ownership.
    virtual void build();
    void layoutSubviews() override;

  private:
    std::shared_ptr<ui::View> line_;
};

}  // namespace places
