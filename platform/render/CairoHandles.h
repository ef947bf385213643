#pragma once

#include <memory>

#include <cairo.h>
#include <glib-object.h>

namespace render {

// Owning handles for the C objects of cairo and GLib, so that every path out of a function
// releases them.
struct CairoContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};

using CairoContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

// A surface shared between a cache and the canvases painting it: cairo's own reference count
// keeps it alive as long as any holder needs it.
using SharedSurface = std::shared_ptr<cairo_surface_t>;
inline SharedSurface shareSurface(cairo_surface_t* surface) {
    return SharedSurface(surface, CairoSurfaceDeleter{});
}

}  // namespace render
