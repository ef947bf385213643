/*
 * Drives the fee-rules page through the test harness. On opening, the page reads the stored
 * located city, asks the service for that city's id, then loads a page for the id. The city button
 * in the bar opens a chooser, and the city picked there loads its own page. Tests script answers
 * per path and sometimes hold them with OnDemand delivery, to check what shows before an answer
 * and what a late answer does after a choice. locatedIn must come before openPage, because the
 * page reads the stored city when it opens; choose needs an open page.
 */
#include "fees/JiFeeViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BillingPageTest.h"
#include "foundation/UserDefaults.h"
#include "places/ChooiceCityViewController.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationItem.h"

namespace {

// The lookup the page sends for the located city's name; tests answer, count and read parameters
// by this path.
constexpr const char* kCityIdPath = "Order/GetIdByCityName";
constexpr const char* kCitiesPath = "PersonalOrder/GetEnabledAllCityList";
// The chooser's list: 上海市 has id 1 and 北京市 has id 2, which is why choosing them loads pages for
// "1" and "2".
constexpr const char* kCities = R"([{"CT_ID": 1, "CT_NAME": "上海市", "CT_SERVICESTATUS": 1},
                                    {"CT_ID": 2, "CT_NAME": "北京市", "CT_SERVICESTATUS": 1}])";

class JiFeeViewControllerTest : public feestest::BillingPageTest {
  protected:
    // Stores the city under the key the page reads when it opens.
    void locatedIn(const std::string& city) {
        foundation::UserDefaults::standard().setText("location_City", city);
    }
    void openPage() {
        // Makes a fresh page on each call, so loops that open again start from a new page.
        page = fees::JiFeeViewController::create();
        open(page);
    }
    // Gives the bar button's text: the custom Button's title when there is one, otherwise the
    // item's title, and empty text when there is no right item.
    std::string cityButtonTitle() const {
        auto item = page->navigationItem()->rightBarButtonItem();
        if (!item) {
            return {};
        }
        auto button = std::dynamic_pointer_cast<ui::Button>(item->customView());
        return button ? button->title() : item->title();
    }
    // Picks a city in the chooser that the city button opens.
    void choose(const std::string& city) {
        // The list is queued before the tap, because the chooser asks for it as it opens.
        harness.answer(kCitiesPath, kCities);
        ASSERT_TRUE(harness.driver().tapText(cityButtonTitle()));
        harness.driver().settle();
        ASSERT_TRUE(harness.driver().tapText(city));
        harness.driver().settle();
        // After the pick the chooser must be gone and the fee page on top again; ASSERT stops the
        // test here if not.
        ASSERT_EQ(harness.driver().topScreen(), page);
    }

    std::shared_ptr<fees::JiFeeViewController> page;
};

TEST_F(JiFeeViewControllerTest, TheLocatedCityIsAskedForWithoutIndicatorAndItsPageLoads) {
    struct Case {
        const char* label;
        const char* answer;
        const char* id;
    };
    // The expected id is the text the page keeps: the number 12 becomes "12", the text "007" keeps
    // its zeros, and the third answer shows that Code may be missing.
    const Case cases[] = {
        {"id as a number", R"({"Code": 1, "CityId": 12})", "12"},
        {"id as a text", R"({"Code": 1, "CityId": "12"})", "12"},
        {"the answer's text as it came", R"({"CityId": "007"})", "007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        harness.transport().reset();
        locatedIn("上海市");
        // Holds answers so the screen can be checked before the id arrives.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        harness.answer(kCityIdPath, c.answer);
        openPage();

        EXPECT_EQ(cityButtonTitle(), "上海市");
        // The located name goes out as the only parameter, "name".
        EXPECT_EQ(harness.lastParameters(kCityIdPath), (http::Parameters{{"name", "上海市"}}));
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        // Until the answer comes the screen shows only its background and bar.
        EXPECT_FALSE(showsWebView(*page));

        // Releases the held answer; settle lets the page react before the checks.
        harness.transport().deliverAll();
        harness.driver().settle();
        EXPECT_EQ(page->CT_ID(), c.id);
        EXPECT_EQ(page->cityAddressName(), "上海市");
        EXPECT_TRUE(showsWebView(*page));
        // Exactly one page load, for the id that was answered.
        EXPECT_EQ(pagesRequested(), std::vector<std::string>{pageOf(c.id, "2")});
        EXPECT_TRUE(harness.driver().toasts().empty());
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);
    }
}

TEST_F(JiFeeViewControllerTest, AnIdOfZeroOrNoneShowsTheToastAndNoPage) {
    // None of these answers carries a usable id: zero as a number or as text, no CityId, null,
    // text that is not a number, or no object at all. Each must give the same toast and no page.
    const char* answers[] = {
        R"({"Code": 1, "CityId": 0})", R"({"CityId": "0"})",   R"({"Code": 1})",
        R"({"CityId": null})",         R"({"CityId": "abc"})", R"([1, 2])"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        harness.transport().reset();
        locatedIn("广州市");
        harness.answer(kCityIdPath, answer);
        openPage();
        EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"城市不存在"});
        EXPECT_FALSE(showsWebView(*page));
        EXPECT_TRUE(pagesRequested().empty());
        // Lets 3.5 seconds pass so this case's toast can go before the next case checks for
        // exactly one.
        harness.driver().advance(3.5);
    }
}

TEST_F(JiFeeViewControllerTest, AFailedIdRequestShowsNothingAndTheChooserStillLoadsACity) {
    locatedIn("上海市");
    // The lookup times out; the page shows neither an alert nor a toast for it.
    failNext(kCityIdPath, http::ErrorCode::TimedOut);
    openPage();
    EXPECT_TRUE(harness.driver().alerts().empty());
    EXPECT_TRUE(harness.driver().toasts().empty());
    EXPECT_FALSE(showsWebView(*page));
    // One request only: the failed lookup is not sent again.
    EXPECT_EQ(harness.requestCount(kCityIdPath), 1u);

    // The chooser still works after the failure; the id "2" comes from the city list, not from a
    // lookup.
    choose("北京市");
    EXPECT_EQ(cityButtonTitle(), "北京市");
    EXPECT_EQ(page->cityAddressName(), "北京市");
    EXPECT_EQ(page->CT_ID(), "2");
    EXPECT_TRUE(showsWebView(*page));
    EXPECT_EQ(pagesRequested(), std::vector<std::string>{pageOf("2", "2")});
    // A chosen city is loaded as it is: no id request for it.
    EXPECT_EQ(harness.requestCount(kCityIdPath), 1u);
}

TEST_F(JiFeeViewControllerTest, EachCityChosenReplacesThePageAndGoingBackFromTheChooserKeepsIt) {
    locatedIn("上海市");
    harness.answer(kCityIdPath, R"({"CityId": 1})");
    openPage();
    choose("北京市");
    choose("上海市");
    // Every choice loads a page, including the return to the first city: three loads in order, and
    // the last is the current one.
    EXPECT_EQ(pagesRequested(),
              (std::vector<std::string>{pageOf("1", "2"), pageOf("2", "2"), pageOf("1", "2")}));
    EXPECT_EQ(page->webView()->currentURL(), pageOf("1", "2"));

    // The chooser asks for its list each time it opens, so the list is answered again; the tap is
    // on the button, whose title is 上海市.
    harness.answer(kCitiesPath, kCities);
    ASSERT_TRUE(harness.driver().tapText("上海市"));
    harness.driver().settle();
    // Leaving the chooser with back picks nothing, so the title and the page count stay as they
    // were.
    ASSERT_TRUE(harness.driver().back());
    harness.driver().settle();
    EXPECT_EQ(harness.driver().topScreen(), page);
    EXPECT_EQ(cityButtonTitle(), "上海市");
    EXPECT_EQ(pagesRequested().size(), 3u);
}

// The located city's answer may come after the person has picked another city: the chosen city
// stays, whatever the late answer says.
TEST_F(JiFeeViewControllerTest, ALateAnswerForTheLocatedCityNeverReplacesAChosenCity) {
    // Both a valid id and a zero id that arrive late are ignored; the zero case also checks that
    // no toast appears.
    for (const char* late : {R"({"CityId": 1})", R"({"CityId": 0})"}) {
        SCOPED_TRACE(late);
        harness.transport().reset();
        locatedIn("上海市");
        harness.transport().enqueue(kCityIdPath, http::ScriptedAnswer::json(late));
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        openPage();
        // Keeps the held lookup's id so that it can be delivered alone after the choice.
        auto idRequest = harness.transport().requestsTo(kCityIdPath).at(0).id;
        // Immediate again, so the city list in choose answers at once while the lookup stays held.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);

        choose("北京市");
        ASSERT_TRUE(harness.transport().deliver(idRequest));
        harness.driver().settle();

        EXPECT_EQ(cityButtonTitle(), "北京市");
        EXPECT_EQ(page->cityAddressName(), "北京市");
        EXPECT_EQ(page->CT_ID(), "2");
        EXPECT_EQ(pagesRequested(), std::vector<std::string>{pageOf("2", "2")});
        EXPECT_EQ(page->webView()->currentURL(), pageOf("2", "2"));
        EXPECT_TRUE(harness.driver().toasts().empty());
    }
}

TEST_F(JiFeeViewControllerTest, WithNoLocatedCityTheButtonAsksForOneAndTheRequestIsSent) {
    // With nothing stored the lookup is still sent, with an empty name, and the zero answer gives
    // the toast.
    harness.answer(kCityIdPath, R"({"Code": 1, "CityId": 0})");
    openPage();
    EXPECT_EQ(cityButtonTitle(), "选择城市");
    // The whole text shows, not "选择...".
    auto button = std::dynamic_pointer_cast<ui::Button>(
        page->navigationItem()->rightBarButtonItem()->customView());
    ASSERT_TRUE(button);
    // The button is at least as wide as its title needs, so the title is not cut.
    EXPECT_GE(button->frame().width(), button->sizeThatFits({}).width);
    EXPECT_EQ(harness.lastParameters(kCityIdPath), (http::Parameters{{"name", ""}}));
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"城市不存在"});

    choose("上海市");
    EXPECT_EQ(cityButtonTitle(), "上海市");
    EXPECT_EQ(pagesRequested(), std::vector<std::string>{pageOf("1", "2")});
}

// A side-menu screen is full-screen while it is made and gets its place under the bar
// afterwards; the page must follow, or its last part could never be scrolled into view.
TEST_F(JiFeeViewControllerTest, ThePageFillsTheScreenBelowTheBarSoItsEndCanBeReached) {
    locatedIn("上海市");
    harness.answer(kCityIdPath, R"({"CityId": 1})");
    std::string rows;
    // Sixty rows and an end marker make the page longer than the screen, so the end has to be
    // scrolled to.
    for (int row = 0; row < 60; ++row) {
        rows += "<p>第" + std::to_string(row) + "行</p>";
    }
    harness.transport().enqueue(
        kPagePath,
        http::ScriptedAnswer::respond(200, "text/html; charset=utf-8", rows + "<p>页尾</p>"));
    openPage();
    auto webView = page->webView();
    // The web view fills the screen's view, and that view is shorter than the main screen, so it
    // has taken its place below the bar.
    EXPECT_EQ(webView->frame(), page->view()->bounds());
    EXPECT_LT(page->view()->bounds().height(),
              ui::Application::shared().mainScreenBounds().height());
    EXPECT_TRUE(harness.driver().scrollUntilVisible(uitest::Selector::byText("页尾"),
                                                    uitest::Direction::Down));
    auto end = harness.driver().find(uitest::Selector::byText("页尾"));
    ASSERT_TRUE(end);
    // After scrolling, the marker's bottom lies inside the screen's view, so it can be seen.
    EXPECT_LE(end->frameInWindow().maxY(), page->view()->frameInWindow().maxY());
}

TEST_F(JiFeeViewControllerTest, TheServiceNumberOnThePageCanBeTapped) {
    locatedIn("北京市");
    harness.answer(kCityIdPath, R"({"CityId": 2})");
    servePage("北京市 · 个人用户");
    openPage();
    ASSERT_TRUE(harness.driver().isTextVisible("北京市 · 个人用户"));
    ASSERT_TRUE(harness.driver().tapText("400-820-0000"));
    // A tap on the number in the page opens a tel: address of its digits, with the dashes left
    // out.
    EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"tel:4008200000"});
}

TEST_F(JiFeeViewControllerTest, ChromeAndBackToTheHomeStack) {
    locatedIn("上海市");
    harness.answer(kCityIdPath, R"({"CityId": 1})");
    openPage();
    EXPECT_EQ(page->navigationItem()->title(), "计费规则");
    EXPECT_EQ(page->view()->backgroundColor(), ui::Color::rgb(239, 239, 239));
    // Back from this page leaves the home as the container's content; container and home come from
    // the base fixture.
    ASSERT_TRUE(harness.driver().back());
    harness.driver().settle();
    EXPECT_EQ(container->contentViewController(), home);
}

}  // namespace
