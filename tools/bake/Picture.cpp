/*
 * Loads an SVG, draws it on a cairo surface and saves that as a PNG, throwing at the first step
 * that fails.
 */
#include "Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

void BakePicture(const std::filesystem::path& source, const std::filesystem::path& output) {
    GError* error = nullptr;
    // A message from GLib wins over `problem`, which serves the calls that leave `error` null.
    const auto require = [&](bool holds, const char* problem) {
        if (!holds) throw std::runtime_error(fmt::format("{}: {}", source.string(), error ? error->message : problem));
    };

    // The deleter of a shared_ptr runs even for a null pointer, and g_clear_object accepts one.
    const std::shared_ptr<RsvgHandle> svg(rsvg_handle_new_from_file(source.c_str(), &error),
                                          [](RsvgHandle* handle) { g_clear_object(&handle); });
    require(svg != nullptr, "cannot be read");
    RsvgRectangle area{};
    require(rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height),
            "needs a width and a height");

    // Rounded up so that no edge is cut off: a width of 24.5 gets 25 pixels.
    const std::shared_ptr<cairo_surface_t> picture(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::ceil(area.width), std::ceil(area.height)),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> brush(cairo_create(picture.get()), cairo_destroy);
    require(rsvg_handle_render_document(svg.get(), brush.get(), &area, &error), "cannot be drawn");
    require(cairo_surface_write_to_png(picture.get(), output.c_str()) == CAIRO_STATUS_SUCCESS, "cannot be saved");
}
