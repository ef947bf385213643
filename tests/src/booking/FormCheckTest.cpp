/*
 * Tests FormCheck::firstFailing, which walks a table of checks in order and returns a pointer to
 * the first whose predicate returns true, or null when none does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/FormCheck.h"

namespace {

using booking::FormCheck;

TEST(FormCheckTest, TheFirstFailingCheckInOrderIsTheOneTold) {
    std::vector<std::string> asked;
    // Each check records its name when asked, so the test can see which predicates actually ran.
    auto check = [&asked](std::string name, bool fails) {
        return FormCheck{[&asked, name, fails] {
                             asked.push_back(name);
                             return fails;
                         },
                         name};
    };
    std::vector<FormCheck> checks{check("城市", false), check("目的地", true),
                                  check("计费规则", true)};

    const FormCheck* failed = FormCheck::firstFailing(checks);

    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->message, "目的地");
    // A later check is not even asked once one has failed.
    EXPECT_EQ(asked, (std::vector<std::string>{"城市", "目的地"}));
}

TEST(FormCheckTest, NoneFailsWhenEveryCheckPassesOrTheTableIsEmpty) {
    std::vector<FormCheck> passing{{[] { return false; }, "乘车地址为空"},
                                   {[] { return false; }, "请选择目的地"}};
    EXPECT_EQ(FormCheck::firstFailing(passing), nullptr);
    // An empty table yields null, the same as a table where every check passes.
    EXPECT_EQ(FormCheck::firstFailing({}), nullptr);
}

TEST(FormCheckTest, ARowWithoutACheckNeverFails) {
    // A null predicate is passed over as passing rather than called, so the second row is the one
    // returned.
    std::vector<FormCheck> checks{{nullptr, "空"}, {[] { return true; }, "请选择目的地"}};
    const FormCheck* failed = FormCheck::firstFailing(checks);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->message, "请选择目的地");
}

}  // namespace
