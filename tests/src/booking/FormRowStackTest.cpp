/*
 * Tests FormRowStack's vertical layout. Each visible row is placed at the previous visible row's
 * bottom plus its own gap. Hidden rows are skipped along with their gaps, and the stack's height
 * ends at the last visible row's bottom.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "booking/FormRowStack.h"

namespace {

using booking::FormRowStack;

// Every row is 320 wide and 44 high unless a height is given.
std::shared_ptr<ui::View> row(double height = 44) {
    return ui::View::create({0, 0, 320, height});
}

TEST(FormRowStackTest, EachRowSitsItsOwnGapBelowTheVisibleRowBeforeIt) {
    // The personal layout: passenger, then 10 points to the time and to the pick-up, then 1
    // point to the destination.
    auto stack = FormRowStack::create(320);
    auto passenger = row(), time = row(), pickUp = row(), destination = row();
    stack->addRow(passenger, 0);
    stack->addRow(time, 10);
    stack->addRow(pickUp, 10);
    // Added with no gap, the destination gets a 1-point gap: 108 + 44 + 1 = 153.
    stack->addRow(destination);

    EXPECT_EQ(passenger->frame().y(), 0);
    EXPECT_EQ(time->frame().y(), 54);
    EXPECT_EQ(pickUp->frame().y(), 108);
    EXPECT_EQ(destination->frame().y(), 153);
    // 153 + 44 = 197: the height ends at the last row's bottom, with no trailing gap.
    EXPECT_EQ(stack->frame().height(), 197);
}

TEST(FormRowStackTest, AHiddenRowTakesNeitherPlaceNorGapAndTheFirstVisibleRowHasNoGap) {
    auto stack = FormRowStack::create(320);
    auto rider = row(), approver = row(), time = row();
    stack->addRow(rider, 5);
    stack->addRow(approver, 10);
    stack->addRow(time);

    approver->setHidden(true);
    stack->restack();
    EXPECT_EQ(rider->frame().y(), 0);
    // With the approver hidden, time sits at 44 + 1 = 45, using its own default gap. The rider's
    // gap of 5 is dropped because it is the first visible row.
    EXPECT_EQ(time->frame().y(), 45);
    EXPECT_EQ(stack->frame().height(), 89);

    rider->setHidden(true);
    stack->restack();
    // Once the rider is hidden too, time is the first visible row, so its gap is dropped as well.
    EXPECT_EQ(time->frame().y(), 0);
    EXPECT_EQ(stack->frame().height(), 44);
}

TEST(FormRowStackTest, AnInsertedRowKeepsItsGapAndPushesTheRowsBelowDown) {
    auto stack = FormRowStack::create(320);
    auto rider = row(), time = row();
    stack->addRow(rider);
    stack->addRow(time);
    auto flight = row(30);
    // The flight row goes above time with its gap of 10: 44 + 10 = 54. Time follows at 54 + 30 + 1
    // = 85, and the height ends at 85 + 44 = 129.
    stack->insertRow(flight, *time, 10);

    EXPECT_EQ(flight->frame().y(), 54);
    EXPECT_EQ(time->frame().y(), 85);
    EXPECT_EQ(stack->frame().height(), 129);
}

TEST(FormRowStackTest, AnEmptyStackHasNoHeight) {
    auto stack = FormRowStack::create(320);
    // Restacking with no rows gives a height of 0.
    stack->restack();
    EXPECT_EQ(stack->frame().height(), 0);
}

}  // namespace
