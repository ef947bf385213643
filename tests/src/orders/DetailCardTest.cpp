/*
 * Tests the order detail card and its header. Each card is built from JSON mapped into an order
 * model. The tests check which titled rows it lays out for a layout type and origin, and that the
 * drawn bottom matches the static content height. They also check which optional labels exist, the
 * texts the labels show, and that a second fill rebuilds the card. For the header, they check the
 * masking helpers and a call button whose effect is read from the shared application's list of
 * opened URLs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "models/Mapper.h"
#include "orders/DetailHeadView.h"
#include "orders/DetailOrderView.h"
#include "ui/Application.h"
#include "ui/Label.h"

namespace {

class DetailCardTest : public ::testing::Test {
  protected:
    // Resetting the shared application before and after each test keeps URLs opened by one test
    // out of the next test's `openedURLs()`.
    void SetUp() override { ui::Application::shared().reset(); }
    void TearDown() override { ui::Application::shared().reset(); }

    static models::OrderDetailModel order(const std::string& json) {
        // `nlohmann::json::parse` throws on malformed text, so every case must pass well-formed
        // JSON even when it carries no fields.
        return models::Mapper::object<models::OrderDetailModel>(nlohmann::json::parse(json));
    }

    // The row titles of the card, top to bottom, and where its content ends.
    static std::vector<std::string> titles(const orders::DetailOrderView& card) {
        // Titles are told apart from value labels only by position: a label whose left edge is
        // under 40 points counts as a row title. The order is the order of `subviews()`, which the
        // expected lists take as top to bottom.
        std::vector<std::string> found;
        for (const auto& child : card.subviews()) {
            auto label = std::dynamic_pointer_cast<ui::Label>(child);
            if (label && label->frame().minX() < 40) {
                found.push_back(label->text());
            }
        }
        return found;
    }
    static double bottom(const orders::DetailOrderView& card) {
        // Starts at 0, so a card with no subviews ends at 0. Otherwise it is the lowest edge of
        // any subview.
        double end = 0;
        for (const auto& child : card.subviews()) {
            end = std::max(end, child->frame().maxY());
        }
        return end;
    }

    std::shared_ptr<orders::DetailOrderView> card(int type, std::optional<std::string> from,
                                                  const std::string& json = "{}") {
        auto view = orders::DetailOrderView::create();
        // The frame is set before the fill. `from` is set before it too, because the fill reads
        // it: only type 2 with origin "1" gets the cost-center row.
        view->setFrame({10, 110, 300, 420});
        view->from = std::move(from);
        // The default "{}" maps to a model with no values, which is enough to check the rows
        // alone.
        view->reloadDataText_AndorderType(order(json), type);
        return view;
    }
};

TEST_F(DetailCardTest, TheLayoutTypeAndOriginDecideTheRows) {
    const std::vector<std::string> common = {"订单状态", "订单类型", "订单编号",
                                             "用车时间", "上车地址", "下车地址"};
    auto with = [&](std::vector<std::string> more) {
        auto all = common;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    struct Case {
        int type;
        std::optional<std::string> from;
        std::vector<std::string> rows;
        double end;
    };
    // Six common rows come first. Type 2 adds mileage, duration and finish time, plus cost center
    // when `from` is "1". Type 1 adds cancel time. Types 0 and 5 add only the passenger row. For
    // example, seven rows end at 255 and eight at 290.
    const Case cases[] = {
        {2, "1", with({"成本中心", "乘车人", "总里程", "总时长", "完成时间"}), 410},
        {2, std::nullopt, with({"乘车人", "总里程", "总时长", "完成时间"}), 375},
        {2, "2", with({"乘车人", "总里程", "总时长", "完成时间"}), 375},
        {1, "1", with({"乘车人", "取消时间"}), 290},
        {0, "1", with({"乘车人"}), 255},
        {5, std::nullopt, with({"乘车人"}), 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.from.value_or("-"));
        auto view = card(c.type, c.from);
        EXPECT_EQ(titles(*view), c.rows);
        EXPECT_EQ(bottom(*view), c.end);
        // The static height must equal the laid-out bottom, so a caller can size the card without
        // building it.
        EXPECT_EQ(orders::DetailOrderView::contentHeight(c.type, c.from), c.end);
        // Each optional label pointer is non-null exactly when its row was built, and null
        // otherwise.
        EXPECT_EQ(view->costCenterFee != nullptr, c.type == 2 && c.from == "1");
        EXPECT_EQ(view->cancelTimeLable != nullptr, c.type == 1);
        EXPECT_EQ(view->totalMileage != nullptr, c.type == 2);
    }
}

TEST_F(DetailCardTest, ValuesShowAsReceivedAndOnlyACompletedOrderShowsTheActualAddresses) {
    const std::string fields =
        R"("O_SERVICETYPE":"预约用车","O_VLIDNAME":"舒适型","O_CODE":"QY20251012",
        "O_BOOKEDTIME":"2025-06-08 09:30","O_BOOKINGADDRESS":"人民大道200号","O_ORDERADDRESS":"上海虹桥站",
        "O_STARTADDRESS":"东门","O_ENDADDRESS":"P9停车场","O_NAME":"刘洋","O_PHONE":"13811110001",
        "O_MILEAGE":"23.6公里","O_LENGTH":"52分钟","O_COMPLETETIME":"2025-06-08 10:24","O_COSTCENTER":"市场部")";
    // Status "订单完成" with type 2 and origin "1" shows the start and end addresses, not the booked
    // ones. The type line joins the service type and the vehicle name with "&". The person line
    // joins the name and the phone with a space.
    auto done = card(2, "1", R"({"O_ORDERSTATUS":"订单完成",)" + fields + "}");
    EXPECT_EQ(done->orderType->text(), "订单完成");
    EXPECT_EQ(done->orderStates->text(), "预约用车&舒适型");
    EXPECT_EQ(done->StartAddress->text(), "东门");
    EXPECT_EQ(done->EndAddress->text(), "P9停车场");
    EXPECT_EQ(done->person->text(), "刘洋 13811110001");
    EXPECT_EQ(done->costCenterFee->text(), "市场部");
    EXPECT_EQ(done->totalMileage->text(), "23.6公里");
    EXPECT_EQ(done->finishTimeLable->text(), "2025-06-08 10:24");

    // Any other status, here "服务结束", shows the booking and order addresses in the same two labels.
    auto ending = card(0, std::nullopt, R"({"O_ORDERSTATUS":"服务结束",)" + fields + "}");
    EXPECT_EQ(ending->StartAddress->text(), "人民大道200号");
    EXPECT_EQ(ending->EndAddress->text(), "上海虹桥站");

    // Absent texts show empty, never a placeholder word.
    auto bare = card(1, std::nullopt, R"({"O_ORDERSTATUS":7})");
    // A numeric status still shows as its digits. Absent parts leave only their separators: "&"
    // and a single space.
    EXPECT_EQ(bare->orderType->text(), "7");
    EXPECT_EQ(bare->orderStates->text(), "&");
    EXPECT_EQ(bare->person->text(), " ");
    EXPECT_EQ(bare->cancelTimeLable->text(), "");
}

TEST_F(DetailCardTest, ASecondFillReplacesTheFirstBuild) {
    auto view = card(2, "1");
    std::size_t first = view->subviews().size();
    // The refill uses type 1 with a different status, so the row set shrinks. That leaves eight
    // titles: six common rows, the passenger and the cancel time.
    view->reloadDataText_AndorderType(order(R"({"O_ORDERSTATUS":"订单取消"})"), 1);
    EXPECT_LT(view->subviews().size(), first);
    EXPECT_EQ(titles(*view).size(), 8u);
    // The cost-center pointer from the first build is cleared, not left pointing at a removed
    // label.
    EXPECT_EQ(view->costCenterFee, nullptr);
    EXPECT_EQ(view->orderType->text(), "订单取消");
}

TEST_F(DetailCardTest, PlatesAndNamesAreMaskedByCharacterNeverByByte) {
    struct Case {
        models::Text plate;
        std::string masked;
    };
    // The first two characters are kept, then "***", then the last length−5 characters, if any. So
    // 7 characters keep 2 (京A***45), 8 keep 3, and 5 or fewer keep none. An empty or absent plate
    // gives an empty string, not "***".
    const Case plates[] = {
        {"京A12345", "京A***45"},
        {"京AD12345", "京A***345"},
        {"沪A·D1234", "沪A***234"},
        {"ABCDE", "AB***"},
        {"ABC", "AB***"},
        {"A", "A***"},
        {"", ""},
        {std::nullopt, ""},
    };
    for (const auto& c : plates) {
        EXPECT_EQ(orders::DetailHeadView::maskedPlate(c.plate), c.masked) << c.masked;
    }
    // The driver line is the first character of the name followed by "师傅". An empty or absent name
    // gives an empty string.
    EXPECT_EQ(orders::DetailHeadView::driverLine("王小明"), "王师傅");
    EXPECT_EQ(orders::DetailHeadView::driverLine("李"), "李师傅");
    EXPECT_EQ(orders::DetailHeadView::driverLine(""), "");
    EXPECT_EQ(orders::DetailHeadView::driverLine(std::nullopt), "");
}

TEST_F(DetailCardTest, TheHeaderShowsTheDriverAndItsButtonCallsThem) {
    auto head = orders::DetailHeadView::create();
    head->setFrame({10, 10, 300, 90});
    head->reloadDataText(order(
        R"({"D_NAME":"王建国","D_MOBILE":"13700000001","V_PLATES":"沪A·D1234","VB_NAME":"别克GL8","NVB_NAME":"other"})"));
    EXPECT_EQ(head->csName->text(), "王师傅");
    EXPECT_EQ(head->V_PLATES->text(), "沪A***234");
    // This label takes its text from `VB_NAME`; the `NVB_NAME` field in the JSON is not what it
    // shows.
    EXPECT_EQ(head->NVB_NAME->text(), "别克GL8");
    head->CallClick();
    EXPECT_EQ(ui::Application::shared().openedURLs(),
              (std::vector<std::string>{"telprompt://13700000001"}));

    // No driver yet: empty lines, and the button has nobody to call.
    head->reloadDataText(order("{}"));
    EXPECT_EQ(head->csName->text(), "");
    EXPECT_EQ(head->NVB_NAME->text(), "");
    // With no mobile number the call opens nothing, so the count stays at the single earlier URL.
    head->CallClick();
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    // The refill keeps five subviews, so reloading does not stack new labels on the old ones.
    EXPECT_EQ(head->subviews().size(), 5u);
}

}  // namespace
