/*
 * Tests that LevelPager lays out one page per level. Each page is as wide as the pager, with a
 * name label and an image view among the pager's direct subviews.
 */
#include "booking/LevelPager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/ImageView.h"
#include "ui/Label.h"

namespace {

using booking::LevelPager;

// Each page shows its level's name 10 points from its top and the picture right below it.
TEST(LevelPagerTest, APageShowsTheNameNearItsTopAndThePictureBelow) {
    std::vector<models::RuleModel> levels(2);
    levels[0].VL_NAME = "经济型";
    levels[1].VL_NAME = "舒适型";
    auto pager = LevelPager::create({0, 0, 320, LevelPager::heightFor(568)});
    pager->setLevels(levels);

    std::vector<std::shared_ptr<ui::Label>> names;
    std::vector<std::shared_ptr<ui::ImageView>> pictures;
    // Labels and pictures are told apart by dynamic cast, and any other subview is ignored. The
    // checks below rely on subview order matching page order.
    for (const auto& child : pager->subviews()) {
        if (auto label = std::dynamic_pointer_cast<ui::Label>(child)) {
            names.push_back(label);
        } else if (auto picture = std::dynamic_pointer_cast<ui::ImageView>(child)) {
            pictures.push_back(picture);
        }
    }
    ASSERT_EQ(names.size(), 2U);
    ASSERT_EQ(pictures.size(), 2U);
    for (std::size_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(names[page]->visibleText(), levels[page].VL_NAME.value());
        EXPECT_EQ(names[page]->frame().y(), 10);
        // Page n starts at x = 320 * n, so its name is centred at 320n + 160: 160 for page 0 and
        // 480 for page 1.
        EXPECT_EQ(names[page]->frame().midX(), 320.0 * static_cast<double>(page) + 160);
        // The picture's top equals the name's bottom, with no gap between them.
        EXPECT_EQ(pictures[page]->frame().y(), names[page]->frame().maxY());
        EXPECT_EQ(pictures[page]->frame().x(), 320.0 * static_cast<double>(page));
    }
}

}  // namespace
