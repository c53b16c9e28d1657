// The page's side of the web backend: functions of library_roomescape.js that C++ calls.
#pragma once

extern "C" {
// Installs the page handlers (pointer, resize, network, visibility, keys) and window.roomescape.
void re_js_install();
// Replays one encoded frame (draw_encoding.h) on the canvas.
void re_js_draw(const double* numbers, int count, const char* strings, int length);
// The canvas's backing store in pixels.
int re_js_canvas_width();
int re_js_canvas_height();
// 0 arrow, 1 hand, 2 hidden.
void re_js_cursor(int mode);
// Client facts into the given buffers: touch points, coarse pointer, agent and platform strings.
int re_js_max_touch_points();
int re_js_coarse_pointer();
int re_js_user_agent(char* out, int capacity);
int re_js_platform(char* out, int capacity);
int re_js_online();
// localStorage: length in UTF-8 bytes of the value (without NUL), -1 missing, -2 unreadable;
// then re_js_storage_take copies the value read last into `out`.
int re_js_storage_get(const char* key);
void re_js_storage_take(char* out, int capacity);
// 1 when written.
int re_js_storage_set(const char* key, const char* value);
void re_js_open(const char* url);
void re_js_open_button(int show);
void re_js_keep_awake(int on);
void re_js_quit();
void re_js_log(const char* line);
// Web Audio: a rendered sound handed over as buffer `index`; play it once; loop it (fading in,
// any other loop fading out); fade the loop out; fade everything out; the master volume 0..1.
void re_js_sound_buffer(int index, const float* samples, int count, int rate);
void re_js_sound_play(int index);
void re_js_sound_loop(int index);
void re_js_sound_stop_loop();
void re_js_sound_stop_all();
void re_js_sound_volume(double volume);
}
