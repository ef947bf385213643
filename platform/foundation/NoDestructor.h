#pragma once

#include <new>
#include <utility>

namespace foundation {

// A process-wide object that is made on first use and never destroyed. Objects that other
// objects reach from their destructors (the notification centre, which screens leave as they
// go) must not go first when the process tears its statics down at exit, in whatever order
// that is; this one stays until the process is gone. What it holds is still referenced, so
// leak checkers do not report it.
//
//   NotificationCenter& NotificationCenter::defaultCenter() {
//       static foundation::NoDestructor<NotificationCenter> center;
//       return *center;
//   }
template <class T>
class NoDestructor {
  public:
    template <class... Arguments>
    explicit NoDestructor(Arguments&&... arguments) {
        new (storage_) T(std::forward<Arguments>(arguments)...);
    }
    ~NoDestructor() = default;
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& operator*() { return *get(); }
    T* operator->() { return get(); }
    T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }

  private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace foundation
