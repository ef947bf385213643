#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "models/RuleModel.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewDelegate.h"

namespace booking {

// The vehicle levels of an order form, one page each, swiped page by page: the level's name
// centred above its picture. The picture comes from the level's `VL_LOGO` (percent-escaped, and
// the escaped address written back into the level), with the application's picture named by
// the level's name until it arrives. When a swipe comes to rest, `onPageTurned` runs.
//
//   auto pager = LevelPager::create({0, top, width, LevelPager::heightFor(screenHeight)});
//   pager->onPageTurned([this] { levelChanged(); });
//   pager->setLevels(Mutadata);      // after the level list arrived
//   int shown = pager->page();
class LevelPager : public ui::ScrollView, public ui::ScrollViewDelegate {
  public:
    // The pager is 220 points at 568, shrinking on taller screens and 180 on the 480 one.
    static double heightFor(double screenHeight);

    static std::shared_ptr<LevelPager> create(const ui::Rect& frame);

    // Shows `levels`, keeping the page on screen when the new list still has it, else its last.
    void setLevels(std::vector<models::RuleModel>& levels);
    // The page on screen: the whole pages scrolled past.
    int page() const;
    void onPageTurned(std::function<void()> turned);

    void scrollViewDidEndDecelerating(ui::ScrollView&) override;

  protected:
    explicit LevelPager(const ui::Rect& frame);

  private:
    void addPage(models::RuleModel& level, int index);

    std::function<void()> turned_;
};

}  // namespace booking
