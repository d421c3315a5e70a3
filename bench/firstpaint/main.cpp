// SPDX-License-Identifier: GPL-3.0-or-later
// Watches an X display for the start-up benchmark: prints a line for every
// top-level window mapped and for the first drawing the X server reports
// on each (its damage report), with the time, so that a script can tell
// when a program's window became visible and when its first picture came.
//   map WINDOW MICROSECONDS
//   paint WINDOW MICROSECONDS
// Times are microseconds of the real-time clock, as bash's EPOCHREALTIME;
// with --monotonic, of the monotonic clock, as `perf record -k mono` has
// them, to line the reports up with a profile of the program.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

namespace {

clockid_t clockId = CLOCK_REALTIME;

long long Now() {
  timespec t{};
  clock_gettime(clockId, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

void Report(const char* what, xcb_window_t window) {
  std::printf("%s %u %lld\n", what, window, Now());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--monotonic") == 0) clockId = CLOCK_MONOTONIC;
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "firstpaint: cannot open the display\n");
    return 1;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "firstpaint: the X server has no DAMAGE extension\n");
    return 1;
  }
  xcb_damage_query_version_reply_t* version =
      xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr);
  if (!version) return 1;
  std::free(version);

  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(x);
  // Ready: the caller may start the program to be watched.
  std::printf("ready\n");
  std::fflush(stdout);

  std::set<xcb_window_t> painted;
  while (xcb_generic_event_t* e = xcb_wait_for_event(x)) {
    const uint8_t type = e->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      // Watched from its creation on: a program draws only once its window
      // is mapped, well after.
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(e);
      xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(x);
    } else if (type == XCB_DESTROY_NOTIFY) {
      // A later program's window may get the same id.
      painted.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window);
    } else if (type == XCB_MAP_NOTIFY) {
      Report("map", reinterpret_cast<xcb_map_notify_event_t*>(e)->window);
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
      const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(e);
      if (painted.insert(notify->drawable).second) Report("paint", notify->drawable);
    }
    std::free(e);
  }
  return 0;
}
