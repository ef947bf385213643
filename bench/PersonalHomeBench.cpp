// Painting the personal home as the window paints it, once its map tiles are cached: the map
// with the device's position, the vehicles' pins, the address bar, the service buttons of
// 上海市, the recentre button and the centre marker, after logging in against the stand-in
// service in-process. The budget is one frame at 120 Hz (8.33 ms).
//
// BM_PersonalHomeFrame        the whole window repainted as it stands
// BM_PersonalHomePannedFrame  the whole window with the map moved 10 points each frame
// counters: pins, frame_budget_ms, thread_ms (as the enterprise home's bench)
#include "JourneySteps.h"
#include "SettledHome.h"

int main(int argc, char** argv) {
    return bench::runHomeFrameBenchmarks(argc, argv, "Personal", &bench::logInAsPersonalCustomer);
}
