#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderFormTest.h"
#include "booking/OpeningPosition.h"
#include "booking_enterprise/OwrViewCell.h"
#include "foundation/UserDefaults.h"
#include "ui/TableView.h"

namespace booking_enterprise_test {

inline constexpr const char* kVehiclesPath = "Order/GetVehcToBid";
inline constexpr const char* kDriversPath = "Order/GetDriverToBid";
inline constexpr const char* kGuardPath = "Customer/WhetherQuit";
inline constexpr const char* kLoginRecord = "41";

// The company's vehicles: the first off line, the third without a seat count.
inline constexpr const char* kVehicles = R"({"Code": 1, "iTotalRecords": 3, "aaData": [
    {"D_ID": 11, "V_ID": 101, "VL_ID": 2, "VL_NAME": "舒适型", "V_CAPACITY": "5",
     "D_WORKSTATUS": "下线", "V_COLOR": "黑色", "V_PLATES": "沪A·K0001"},
    {"D_ID": 12, "V_ID": 102, "VL_ID": 3, "VL_NAME": "商务型", "V_CAPACITY": "7",
     "D_WORKSTATUS": "空闲", "V_COLOR": "白色", "V_PLATES": "沪A·K0002"},
    {"D_ID": 13, "V_ID": 103, "VL_ID": 1, "VL_NAME": "经济型", "V_CAPACITY": "",
     "D_WORKSTATUS": "空闲", "V_COLOR": "银色", "V_PLATES": "沪A·K0003"}]})";
// The company's drivers: the first free, the second off line.
inline constexpr const char* kDrivers = R"({"Code": 1, "iTotalRecords": 2, "aaData": [
    {"D_ID": 21, "V_ID": 102, "D_NAME": "周建国", "D_MOBILE": "13700000021",
     "D_WORKSTATUS": "空闲", "WORKSTATUS": 1},
    {"D_ID": 22, "V_ID": 101, "D_NAME": "吴立新", "D_MOBILE": "13700000022",
     "D_WORKSTATUS": "下线", "WORKSTATUS": 3}]})";

// Where the home says the order starts.
inline booking::OpeningPosition homePosition() {
    return {.City_Name = "上海市",
            .address = "上海市黄浦区人民大道120号",
            .yuyuelat = "31.230416",
            .yuyuelng = "121.473701",
            .nowAddress = "上海市黄浦区人民大道100号",
            .latitude = "31.230000",
            .longtitude = "121.473000"};
}

// The screens of the own-fleet road pushed on a home stack, with requests held until the test
// delivers them.
class OwnFleetTest : public OrderFormTest {
  protected:
    // Logs the user in and shows an empty home stack.
    void startHome(bool approval = false) {
        harness.delegate()->user = enterpriseUser(approval);
        foundation::UserDefaults::standard().setText("LR_ID", kLoginRecord);
        home = ui::NavigationController::create(ui::ViewController::create());
        driver().window().setRootViewController(home);
        driver().settle();
    }

    // Pushes `screen` on the home stack and delivers what it asks as it loads.
    void show(const std::shared_ptr<ui::ViewController>& screen) {
        home->push(screen, false);
        driver().settle();
        deliver();
    }

    template <class Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(home->topViewController());
    }

    // What each row shows: its three texts and its mark.
    static std::vector<std::vector<std::string>> rows(ui::TableView& table) {
        std::vector<std::vector<std::string>> shown;
        auto* source = table.dataSource().get();
        for (int row = 0; row < source->numberOfRows(table, 0); ++row) {
            auto cell = std::static_pointer_cast<booking_enterprise::OwrViewCell>(
                source->cellForRow(table, {0, row}));
            shown.push_back({cell->carPlateNumber->text(), cell->carMassage->text(),
                             cell->carType->text(), cell->chooiceType->image()->name()});
        }
        return shown;
    }

    // The session guard ran once more than `before` times, with the login record.
    void expectGuardAfter(std::size_t before) {
        EXPECT_EQ(harness.requestCount(kGuardPath), before + 1);
        EXPECT_EQ(harness.lastParameters(kGuardPath), (http::Parameters{{"lrid", kLoginRecord}}));
    }

    void expectOneAlert(const std::string& message) {
        auto alerts = driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
    }

    // The home's seven values arrived unchanged.
    template <class Screen>
    static void expectPosition(const Screen& given) {
        auto expected = homePosition();
        EXPECT_EQ(given.City_Name, expected.City_Name);
        EXPECT_EQ(given.address, expected.address);
        EXPECT_EQ(given.yuyuelat, expected.yuyuelat);
        EXPECT_EQ(given.yuyuelng, expected.yuyuelng);
        EXPECT_EQ(given.nowAddress, expected.nowAddress);
        EXPECT_EQ(given.latitude, expected.latitude);
        EXPECT_EQ(given.longtitude, expected.longtitude);
    }
};

}  // namespace booking_enterprise_test
