/*
 * Checks that Session's static accessors find each edition's login where that login keeps it. The
 * users and the business come from the harness delegate's fields. The enterprise login record
 * comes from the user defaults' "LR_ID" text, and the personal one from the personal user model's
 * lrId.
 */
#include "app/Session.h"

#include <gtest/gtest.h>

#include "foundation/UserDefaults.h"
#include "support/AppHarness.h"

namespace {

using app::Edition;
using app::Session;

TEST(SessionTest, AnswersNothingBeforeLaunchAndBeforeAnyLogin) {
    EXPECT_EQ(Session::enterpriseUser(), nullptr);
    EXPECT_EQ(Session::personalUser(), nullptr);
    // Even before the harness launches, the accessors answer empty rather than failing.
    EXPECT_EQ(Session::loginRecordId(Edition::Personal), std::nullopt);

    testsupport::AppHarness harness;
    harness.launch();
    EXPECT_EQ(Session::enterpriseUser(), nullptr);
    EXPECT_EQ(Session::enterpriseBusiness(), nullptr);
    EXPECT_EQ(Session::personalUser(), nullptr);
    EXPECT_EQ(Session::loginRecordId(Edition::Enterprise), std::nullopt);
    EXPECT_EQ(Session::loginRecordId(Edition::Personal), std::nullopt);
}

TEST(SessionTest, ReadsEachEditionsUserAndLoginRecordWhereItsLoginKeptThem) {
    testsupport::AppHarness harness;
    harness.launch();
    auto delegate = harness.delegate();
    delegate->user = std::make_shared<models::User>();
    delegate->brnussModel = std::make_shared<models::BrsnuessModel>();
    delegate->userPersonModel = std::make_shared<models::UserModel>();
    delegate->userPersonModel->lrId = "p-9";
    // The enterprise record is read from the user defaults, unlike the personal one, which comes
    // from the user model set just above.
    foundation::UserDefaults::standard().setText("LR_ID", "e-41");

    EXPECT_EQ(Session::enterpriseUser(), delegate->user);
    EXPECT_EQ(Session::enterpriseBusiness(), delegate->brnussModel);
    EXPECT_EQ(Session::personalUser(), delegate->userPersonModel);
    EXPECT_EQ(Session::loginRecordId(Edition::Enterprise), "e-41");
    EXPECT_EQ(Session::loginRecordId(Edition::Personal), "p-9");
}

}  // namespace
