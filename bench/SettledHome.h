#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "StandInService.h"
#include "home/MapHomeController.h"
#include "testing/AppDriver.h"
#include "ui/Window.h"

namespace bench {

// The application logged in once through an edition's login steps, in-process against the
// stand-in service, on that edition's map home once it shows the address, the vehicles and the
// service buttons and has come to rest. The device stands in 人民广场, among the demo's vehicles.
//
//   bench::SettledHome session("ondrel-home-bench", &bench::logInAsEnterpriseCustomer);
//   if (!session.home()) return 1;
//   ... bench::paintHomeFrames(state, session, 0);
class SettledHome {
  public:
    using LogIn = bool (*)(uitest::AppDriver&);

    SettledHome(const std::string& serviceName, LogIn logIn);

    ui::Window& window() { return driver_.window(); }
    uitest::AppDriver& driver() { return driver_; }
    StandInService& standIn() { return standIn_; }
    // None when the home never came up.
    const std::shared_ptr<home::MapHomeController>& home() const { return home_; }

  private:
    StandInService standIn_;
    uitest::AppDriver driver_;
    std::shared_ptr<home::MapHomeController> home_;
};

// Paints the whole window as it stands, with the home's map moved by `step` points before each
// frame (none when zero), as a drag moves it. Counters: pins (vehicles on the map),
// frame_budget_ms (one frame at 120 Hz), thread_ms (this thread's processor time per frame,
// which a busy machine does not inflate).
void paintHomeFrames(benchmark::State& state, SettledHome& session, double step);

// The main of a home's frame bench: logs in once, then runs BM_<edition>HomeFrame (the window
// as it stands) and BM_<edition>HomePannedFrame (the map moved 10 points each frame).
int runHomeFrameBenchmarks(int argc, char** argv, const std::string& edition,
                           SettledHome::LogIn logIn);

}  // namespace bench
