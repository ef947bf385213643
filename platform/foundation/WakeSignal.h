#pragma once

namespace foundation {

// A descriptor that another thread makes readable to wake a thread waiting in poll(): an eventfd,
// opened for the object's lifetime. Signals before a drain merge into one.
class WakeSignal {
  public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    // The descriptor to poll for reading; negative when the system refused one, and then the
    // waiting side must not wait longer than it can afford to miss a signal.
    int fd() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }

    // Makes the descriptor readable. Thread-safe.
    void signal() const;
    // Makes it unreadable again, taking every signal so far.
    void drain() const;

  private:
    int fd_;
};

}  // namespace foundation
