// Reads the pixels of a region of a window straight from the X server, as one GetImage request:
// a look at the window costs a few milliseconds, where starting ImageMagick's import costs a
// third of a second of processor time, which a loaded 2-core machine does not have to spare.
//   window_pixels WINDOW txt WxH+X+Y    the pixels as ImageMagick's txt: format prints them
//   window_pixels WINDOW hash WxH+X+Y   one hash of all of them, equal only for equal pixels
// WINDOW as xdotool prints it (decimal, or hexadecimal with 0x); the region in the window's own
// coordinates, inside it.
#include <xcb/xcb.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Region {
    int width = 0, height = 0, x = 0, y = 0;
};

bool parseRegion(const char* text, Region& region) {
    char tail = 0;
    return std::sscanf(text, "%dx%d+%d+%d%c", &region.width, &region.height, &region.x, &region.y,
                       &tail) == 4 &&
           region.width > 0 && region.height > 0 && region.x >= 0 && region.y >= 0;
}

int shiftOf(std::uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

const xcb_visualtype_t* visualOf(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths))
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals))
                if (visuals.data->visual_id == id)
                    return visuals.data;
    return nullptr;
}

const xcb_format_t* formatOf(const xcb_setup_t* setup, std::uint8_t depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == depth)
            return formats.data;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    Region region;
    const bool txt = argc == 4 && std::strcmp(argv[2], "txt") == 0;
    const bool hash = argc == 4 && std::strcmp(argv[2], "hash") == 0;
    if ((!txt && !hash) || !parseRegion(argv[3], region)) {
        std::fprintf(stderr, "usage: window_pixels WINDOW txt|hash WxH+X+Y\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_pixels: cannot connect to the display\n");
        return 1;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, std::int16_t(region.x),
                      std::int16_t(region.y), std::uint16_t(region.width),
                      std::uint16_t(region.height), ~0u),
        &error);
    if (!image) {
        std::fprintf(stderr, "window_pixels: no image of window %s at %s (X error %d)\n", argv[1],
                     argv[3], error ? error->error_code : 0);
        return 1;
    }
    const xcb_visualtype_t* visual = visualOf(setup, image->visual);
    const xcb_format_t* format = formatOf(setup, image->depth);
    if (!visual || !format || (format->bits_per_pixel != 32 && format->bits_per_pixel != 24) ||
        visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR ||
        visual->red_mask >> shiftOf(visual->red_mask) != 0xffu ||
        visual->green_mask >> shiftOf(visual->green_mask) != 0xffu ||
        visual->blue_mask >> shiftOf(visual->blue_mask) != 0xffu) {
        std::fprintf(stderr, "window_pixels: depth %d is not true colour of 8 bits a channel\n",
                     image->depth);
        return 1;
    }
    const int bytesPerPixel = format->bits_per_pixel / 8;
    const int pad = format->scanline_pad;
    const int stride = (region.width * format->bits_per_pixel + pad - 1) / pad * pad / 8;
    const std::uint8_t* data = xcb_get_image_data(image);
    const bool msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    const int redShift = shiftOf(visual->red_mask), greenShift = shiftOf(visual->green_mask),
              blueShift = shiftOf(visual->blue_mask);
    // FNV-1a over the size and every pixel's red, green and blue.
    std::uint64_t digest = 14695981039346656037ull;
    const auto mix = [&digest](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            digest ^= (value >> (8 * i)) & 0xffu;
            digest *= 1099511628211ull;
        }
    };
    mix(std::uint32_t(region.width));
    mix(std::uint32_t(region.height));
    if (txt)
        std::printf("# ImageMagick pixel enumeration: %d,%d,255,srgb\n", region.width,
                    region.height);
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            const std::uint8_t* p = data + row * stride + column * bytesPerPixel;
            std::uint32_t pixel = 0;
            for (int i = 0; i < bytesPerPixel; ++i)
                pixel |= std::uint32_t(p[i]) << (8 * (msbFirst ? bytesPerPixel - 1 - i : i));
            const unsigned red = (pixel & visual->red_mask) >> redShift;
            const unsigned green = (pixel & visual->green_mask) >> greenShift;
            const unsigned blue = (pixel & visual->blue_mask) >> blueShift;
            if (txt)
                std::printf("%d,%d: (%u,%u,%u)  #%02X%02X%02X  srgb(%u,%u,%u)\n", column, row, red,
                            green, blue, red, green, blue, red, green, blue);
            else
                mix(red << 16 | green << 8 | blue);
        }
    }
    if (hash)
        std::printf("%016" PRIx64 "\n", digest);
    std::free(image);
    xcb_disconnect(connection);
    return 0;
}
