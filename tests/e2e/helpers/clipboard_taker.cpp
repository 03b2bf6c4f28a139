// A clipboard client of the tests' own, as a clipboard manager or a hostile program behaves: it
// owns the clipboard and, whenever another client takes it, takes it straight back.
//   clipboard_taker answer   fetches the text it lost first, then serves it to whoever asks
//   clipboard_taker silent   takes it back at once and never answers a request for it
//   clipboard_taker manager FILE   is the clipboard manager instead: when a program that owns
//                            the clipboard ends and asks it to save the text, it fetches the
//                            text into FILE and prints "saved N" (bytes)
// Prints "ready" once it owns the clipboard, and "took N" each time it has taken it back.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_connection_t* connection;
xcb_window_t window;

xcb_atom_t atom(const char* name) {
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

void notify(const xcb_selection_request_event_t* request, xcb_atom_t property) {
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request->time;
    event.requestor = request->requestor;
    event.selection = request->selection;
    event.target = request->target;
    event.property = property;
    xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

int main(int argc, char** argv) {
    const bool answer = argc > 1 && std::strcmp(argv[1], "answer") == 0;
    const bool manager = argc > 2 && std::strcmp(argv[1], "manager") == 0;
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "clipboard_taker: cannot connect to the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t clipboard = atom("CLIPBOARD");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const xcb_atom_t targets = atom("TARGETS");
    const xcb_atom_t fetched = atom("SELSORT_TEST_FETCHED");
    const xcb_atom_t clipboardManager = atom("CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = atom("SAVE_TARGETS");

    std::string text = "held by the taker";
    long taken = 0;
    xcb_selection_request_event_t saving{};
    xcb_set_selection_owner(connection, window, manager ? clipboardManager : clipboard,
                            XCB_CURRENT_TIME);
    xcb_flush(connection);
    std::printf("ready\n");
    std::fflush(stdout);

    const auto takeBack = [&] {
        xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
        xcb_flush(connection);
        std::printf("took %ld\n", ++taken);
        std::fflush(stdout);
    };

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_CLEAR:
            if (answer) {
                // What the new owner offers, before taking the clipboard back with it.
                xcb_convert_selection(connection, window, clipboard, utf8, fetched,
                                      XCB_CURRENT_TIME);
                xcb_flush(connection);
            } else {
                takeBack();
            }
            break;
        case XCB_SELECTION_NOTIFY: {
            auto* notice = reinterpret_cast<xcb_selection_notify_event_t*>(event);
            if (notice->property != XCB_ATOM_NONE) {
                auto* reply =
                    xcb_get_property_reply(connection,
                                           xcb_get_property(connection, 1, window, fetched,
                                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                                           nullptr);
                if (reply) {
                    text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
                    std::free(reply);
                }
            }
            if (manager) {
                if (FILE* file = std::fopen(argv[2], "wb")) {
                    std::fwrite(text.data(), 1, text.size(), file);
                    std::fclose(file);
                }
                std::printf("saved %zu\n", text.size());
                std::fflush(stdout);
                notify(&saving, saving.property);
                xcb_flush(connection);
                break;
            }
            takeBack();
            break;
        }
        case XCB_SELECTION_REQUEST: {
            auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
            if (manager && request->selection == clipboardManager &&
                request->target == saveTargets) {
                saving = *request;
                xcb_convert_selection(connection, window, clipboard, utf8, fetched,
                                      XCB_CURRENT_TIME);
                xcb_flush(connection);
                break;
            }
            if (!answer)
                break;
            const xcb_atom_t property =
                request->property == XCB_ATOM_NONE ? request->target : request->property;
            if (request->target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                notify(request, property);
            } else if (request->target == utf8) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property,
                                    utf8, 8, static_cast<uint32_t>(text.size()), text.data());
                notify(request, property);
            } else {
                notify(request, XCB_ATOM_NONE);
            }
            xcb_flush(connection);
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    return 0;
}
