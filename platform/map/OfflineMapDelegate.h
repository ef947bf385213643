#pragma once

namespace mapkit {

class OfflineMap;

// Hears what happens to offline packages (OfflineReport's types), on the main thread.
class OfflineMapDelegate {
  public:
    virtual ~OfflineMapDelegate() = default;
    virtual void onOfflineMapState(OfflineMap& manager, int type, int state) = 0;
};

}  // namespace mapkit
