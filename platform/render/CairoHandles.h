#pragma once

#include <memory>

#include <cairo.h>
#include <glib-object.h>

namespace render {

// Calls a C library's release function, so that unique_ptr can own that library's objects and
// every path out of a function releases them.
template <auto Release>
struct CDeleter {
    template <typename T>
    void operator()(T* object) const {
        Release(object);
    }
};

using CairoContextPtr = std::unique_ptr<cairo_t, CDeleter<cairo_destroy>>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CDeleter<cairo_surface_destroy>>;
template <typename T>
using GObjectPtr = std::unique_ptr<T, CDeleter<g_object_unref>>;
using GCharPtr = std::unique_ptr<gchar, CDeleter<g_free>>;

}  // namespace render
