// librsvg renders into a cairo image surface, whose premultiplied BGRA words become straight RGBA bytes.
#include "app/art/SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace art {

// Parses the document, sizes the target from its intrinsic size, draws it through cairo and
// converts the pixels one by one. `out` is replaced only once drawing has succeeded, so a failure
// leaves the caller's bitmap as it was and puts the reason in `error`.
bool RasteriseSvg(std::string_view svg, float scale, engine::Bitmap& out, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &gerror);
    if (!handle) {
        error = gerror ? gerror->message : "not an SVG document";
        if (gerror) g_error_free(gerror);
        return false;
    }
    // Releases the handle on each later return, early failures included.
    std::unique_ptr<RsvgHandle, void (*)(RsvgHandle*)> own(handle, [](RsvgHandle* h) { g_object_unref(h); });
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        error = "the document gives no width and height";
        return false;
    }
    // The small subtraction absorbs float error: 100 units at 0.1f come to 10.0000001, which would
    // otherwise round up to 11 pixels instead of 10.
    int pw = int(std::ceil(w * scale - 1e-3)), ph = int(std::ceil(h * scale - 1e-3));
    if (pw > 8192 || ph > 8192) {
        error = "the picture is larger than 8192 pixels a side";
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    // The scale takes effect only here: librsvg fits the document to this viewport, with no cairo
    // transform set.
    RsvgRectangle viewport{0, 0, double(pw), double(ph)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    if (!drawn) {
        error = gerror ? gerror->message : "the document does not draw";
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return false;
    }
    // Pending drawing must land in memory before the pixels are read directly.
    cairo_surface_flush(surface);
    out = engine::Bitmap(pw, ph);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows are stepped by cairo's own stride, which need not be the width times four.
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < ph; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < pw; ++x) {
            std::uint32_t p = row[x];
            unsigned a = p >> 24;
            std::uint8_t* o = out.At(x, y);
            // Divides the alpha back out, rounding to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. Zero alpha gives 0 rather than a division by zero.
            auto unmul = [a](unsigned c) {
                return std::uint8_t(a ? std::min(255u, (c * 255 + a / 2) / a) : 0);
            };
            o[0] = unmul((p >> 16) & 0xFF);
            o[1] = unmul((p >> 8) & 0xFF);
            o[2] = unmul(p & 0xFF);
            o[3] = std::uint8_t(a);
        }
    }
    // `data` points into the surface, so it can go only after the last row is copied.
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace art
