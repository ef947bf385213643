/*
 * Checks the view tree basics: the order of subviews and moving them between parents, hit testing
 * that passes over views unable to take a touch, conversion of coordinates through frames and a
 * shifted bounds origin, and lookup by tag through a subtree.
 */
#include "ui/View.h"

#include <gtest/gtest.h>

#include "ui/Window.h"

namespace {

using ui::Point;
using ui::Rect;
using ui::View;

TEST(ViewTest, SubviewsKeepZOrderAndMoveBetweenParents) {
    auto a = View::create();
    auto b = View::create();
    auto child1 = View::create();
    auto child2 = View::create();
    a->addSubview(child1);
    a->addSubview(child2);
    // The front is the end of subviews(), so child1 moves to back().
    a->bringSubviewToFront(*child1);
    ASSERT_EQ(a->subviews().size(), 2u);
    EXPECT_EQ(a->subviews().back(), child1);
    // Adding a view to a new parent takes it out of its old one.
    b->addSubview(child1);
    EXPECT_EQ(a->subviews().size(), 1u);
    EXPECT_EQ(child1->superview(), b);
}

TEST(ViewTest, HitTestSkipsHiddenNonInteractiveAndTransparentViews) {
    auto root = View::create({0, 0, 100, 100});
    auto under = View::create({0, 0, 50, 50});
    auto over = View::create({0, 0, 50, 50});
    root->addSubview(under);
    root->addSubview(over);
    // Where two views overlap, the one added later wins.
    EXPECT_EQ(root->hitTest({10, 10}), over);
    over->setHidden(true);
    EXPECT_EQ(root->hitTest({10, 10}), under);
    over->setHidden(false);
    over->setAlpha(0);
    EXPECT_EQ(root->hitTest({10, 10}), under);
    over->setAlpha(1);
    over->setUserInteractionEnabled(false);
    EXPECT_EQ(root->hitTest({10, 10}), under);
    // (70, 70) is outside both children, so it hits root; (170, 70) is outside root, so it hits
    // nothing.
    EXPECT_EQ(root->hitTest({70, 70}), root);
    EXPECT_EQ(root->hitTest({170, 70}), nullptr);
}

TEST(ViewTest, CoordinatesFollowFramesAndScrolledBounds) {
    auto window = ui::Window::create({0, 0, 320, 568});
    auto scroller = View::create({10, 20, 100, 100});
    auto content = View::create({0, 50, 100, 30});
    window->addSubview(scroller);
    scroller->addSubview(content);
    // A bounds origin of y 40 shifts the content up by 40: the point (5, 5) ends up at x 10+0+5 =
    // 15 and y 20+50-40+5 = 35 in the window.
    scroller->setBoundsOrigin({0, 40});
    EXPECT_EQ(content->convertToWindow({5, 5}), (Point{15, 35}));
    EXPECT_EQ(content->convertFromWindow({15, 35}), (Point{5, 5}));
    EXPECT_EQ(window->hitTest({15, 35}), content);
    EXPECT_EQ(content->window(), window.get());
    content->removeFromSuperview();
    EXPECT_EQ(content->window(), nullptr);
}

TEST(ViewTest, ViewWithTagSearchesTheSubtree) {
    auto root = View::create();
    auto mid = View::create();
    auto leaf = View::create();
    leaf->setTag(7);
    root->addSubview(mid);
    mid->addSubview(leaf);
    // The search goes below direct children and finds the grandchild leaf.
    EXPECT_EQ(root->viewWithTag(7), leaf);
    EXPECT_EQ(root->viewWithTag(8), nullptr);
}

}  // namespace
