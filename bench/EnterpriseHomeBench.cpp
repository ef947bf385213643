// Painting the enterprise home as the window paints it, once its map tiles are cached: the map
// with the device's position, the vehicles' pins, the address bar, the service buttons, the
// recentre button and the centre marker, after logging in against the stand-in service
// in-process. The budget is one frame at 120 Hz (8.33 ms).
//
// BM_EnterpriseHomeFrame        the whole window repainted as it stands
// BM_EnterpriseHomePannedFrame  the whole window with the map moved 10 points each frame, as a
//                               drag moves it
// counters: pins (vehicles on the map), frame_budget_ms, thread_ms (this thread's processor time
//           per frame, which a busy machine does not inflate)
#include "JourneySteps.h"
#include "SettledHome.h"

int main(int argc, char** argv) {
    return bench::runHomeFrameBenchmarks(argc, argv, "Enterprise",
                                         &bench::logInAsEnterpriseCustomer);
}
