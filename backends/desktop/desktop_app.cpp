// The desktop loop: window, renderer, cursor, fullscreen, the real clock and the native services.
#include "backends/desktop/desktop_app.h"

#include <SDL.h>
#include <cairo.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "backends/cairo/cairo_renderer.h"
#include "backends/cairo/frame_painter.h"
#include "backends/desktop/desktop_input.h"
#include "backends/desktop/script_player.h"
#include "backends/desktop/sdl_sound.h"
#include "backends/native/external_browser.h"
#include "backends/native/file_storage.h"
#include "backends/native/native_system.h"
#include "backends/native/net_interfaces.h"
#include "platform/sim_services.h"
#include "services/sim_settings.h"
#include "shell/game.h"

namespace desktop {

namespace {

constexpr int64_t kNetPollMs = 2000;
// After a long stall (a suspended machine, a debugger) the game catches up at most this much at once;
// the rest of the gap is simply not played.
constexpr int64_t kMaxCatchUpMs = 1000;
constexpr int kMinWidth = 480, kMinHeight = 270;

class App {
 public:
  explicit App(const AppOptions& opt) : opt_(opt) {}
  ~App();
  int run();

 private:
  bool open();
  void handle(const SDL_Event& e);
  bool render(bool force);
  bool saveFrame(const std::string& file, std::string* error);
  void updateCursor();
  void syncWindowSize();

  AppOptions opt_;
  std::vector<runner::Command> script_;

  pf::NullServices null_;
  pf::SimServices sim_{services::simulatedServiceSettings()};  // ads, video, push, rating the player sees
  std::unique_ptr<native::FileStorage> storage_;
  native::NetInterfaces net_;
  std::unique_ptr<native::ExternalBrowser> browser_;
  SdlSound sound_{&null_.log};
  native::NativeSystem system_;
  std::unique_ptr<pf::Engine> engine_;
  std::unique_ptr<DesktopInput> input_;
  std::unique_ptr<ScriptPlayer> player_;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  cairo_backend::FramePainter painter_;
  int surfW_ = 0, surfH_ = 0;
  bool cursorShown_ = true, cursorHand_ = false;
  bool fullscreen_ = false;
  bool running_ = true;
  bool dirty_ = true;
};

App::~App() {
  engine_.reset();
  sound_.close();
  if (texture_) SDL_DestroyTexture(texture_);
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool App::open() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click on the window counts
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "roomescape: cannot open a window: " << SDL_GetError() << "\n"
              << "With no display, see the game through the headless runner's screenshots\n"
              << "(build/roomescape-headless with a script ending in `shot FILE.png`) or the web build.\n";
    return false;
  }
  // With no display SDL quietly falls back to a window nobody can see; a player should hear about
  // it instead. A script (or an explicit SDL_VIDEODRIVER) may run that way on purpose.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && opt_.script.empty() && !SDL_getenv("SDL_VIDEODRIVER")) {
    std::cerr << "roomescape: there is no display to open the window on.\n"
              << "With no display, see the game through the headless runner's screenshots\n"
              << "(build/roomescape-headless with a script ending in `shot FILE.png`) or the web build.\n";
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opt_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Room Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(pf::kDesignWidth), static_cast<int>(pf::kDesignHeight), flags);
  if (!window_) {
    std::cerr << "roomescape: cannot create the window: " << SDL_GetError() << "\n";
    return false;
  }
  fullscreen_ = opt_.fullscreen;
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::cerr << "roomescape: cannot draw into the window: " << SDL_GetError() << "\n";
    return false;
  }
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  return true;
}

void App::syncWindowSize() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  input_->setWindowSize(w, h);
}

void App::handle(const SDL_Event& e) {
  WindowRequest req = input_->handle(e);
  if (req.quit) running_ = false;
  if (req.toggleFullscreen || (req.leaveFullscreen && fullscreen_)) {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    syncWindowSize();
    req.redraw = true;
  }
  if (req.redraw) dirty_ = true;
}

// Draws the current tree into the window; with `force` false a picture identical to the one on
// screen is not drawn again (an idle screen costs almost nothing).
bool App::render(bool force) {
  int pw = 0, ph = 0;
  if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) return false;
  if (pw != surfW_ || ph != surfH_ || !texture_) {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cairo's RGB24 is a native-endian 32-bit xRGB word, which is SDL's RGB888.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
    surfW_ = pw, surfH_ = ph;
    force = true;
  }
  auto painted = painter_.paint(engine_->render(&painter_.shown()), pw, ph, force);
  if (!painted.presented) return false;
  if (texture_) {
    // Only the rectangles that changed go up to the texture.
    cairo_surface_t* surface = painter_.surface();
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (const auto& p : painted.rects) {
      SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
      SDL_UpdateTexture(texture_, &r, data + static_cast<size_t>(p.y0) * stride + static_cast<size_t>(p.x0) * 4,
                        stride);
    }
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  return true;
}

bool App::saveFrame(const std::string& file, std::string* error) {
  render(true);
  if (!painter_.surface()) {
    if (error) *error = "the window has no picture";
    return false;
  }
  cairo_status_t st = cairo_surface_write_to_png(painter_.surface(), file.c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + file + ": " + cairo_status_to_string(st);
    return false;
  }
  return true;
}

void App::updateCursor() {
  auto& stage = engine_->stage();
  bool shown = stage.pointerShown();
  bool hand = shown && stage.handCursor();
  if (shown != cursorShown_) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  if (hand != cursorHand_) SDL_SetCursor(hand ? hand_ : arrow_);
  cursorShown_ = shown, cursorHand_ = hand;
}

int App::run() {
  if (!opt_.script.empty()) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (opt_.script != "-") {
      file.open(opt_.script);
      if (!file) {
        std::cerr << "roomescape: cannot read " << opt_.script << "\n";
        return 2;
      }
      in = &file;
    }
    std::string error;
    if (!runner::parseScript(*in, script_, error)) {
      std::cerr << error << "\n";
      return 2;
    }
  }
  if (!open()) return 1;

  null_.log.echo = [](const std::string& l) { std::cerr << l << "\n"; };
  std::string dir = native::dataDirectory(opt_.dataDir);
  storage_ = std::make_unique<native::FileStorage>(dir);
  browser_ =
      std::make_unique<native::ExternalBrowser>(&null_.log, "xdg-open", native::ExternalBrowser::installedPagesDir());
  system_.onKeepAwake = [](bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); };
  system_.onQuit = [this] { running_ = false; };
  pf::Services services = null_.set();
  services.storage = storage_.get();
  services.network = &net_;
  services.browser = browser_.get();
  sound_.open();  // before the game starts: the stored mute reaches the device
  services.sound = &sound_;
  services.system = &system_;
  // A player sees the simulated services; a script drives the screens with nothing over them.
  if (script_.empty()) sim_.install(services);
  engine_ = std::make_unique<pf::Engine>(services);
  engine_->textInk = cairo_backend::textInk;  // the spans' boxes hold the glyphs Cairo draws
  input_ = std::make_unique<DesktopInput>(*engine_, system_);
  syncWindowSize();
  game::start(*engine_);
  system_.fire(pf::LifecycleEvent::Invoke, "launch");
  if (!script_.empty())
    player_ = std::make_unique<ScriptPlayer>(
        script_, *engine_, *input_, SDL_GetWindowID(window_),
        [this](const std::string& f, std::string* e) { return saveFrame(f, e); }, std::cout, std::cerr);

  const Uint64 start = SDL_GetTicks64();
  int64_t skipped = 0;  // real time left out after stalls
  Uint64 lastPoll = start;
  while (running_) {
    if (player_) player_->step();
    // Sleep until the next frame is due or an event arrives; a script waits for nothing.
    int timeout = 0;
    if (!player_) {
      int64_t real = static_cast<int64_t>(SDL_GetTicks64() - start) - skipped;
      int64_t due = pf::Engine::frameTime(engine_->frameCount() + 1);
      timeout = static_cast<int>(std::clamp<int64_t>(due - real, 0, 100));
    }
    SDL_Event e;
    int got = timeout > 0 ? SDL_WaitEventTimeout(&e, timeout) : SDL_PollEvent(&e);
    while (got) {
      handle(e);
      got = SDL_PollEvent(&e);
    }
    if (!running_) break;
    if (player_ && player_->finished()) break;  // after the events of its last command were handled

    int64_t frameBefore = engine_->frameCount();
    if (player_) {
      int64_t t = player_->wantedTime();
      if (t >= 0) engine_->advanceTo(t);
    } else {
      int64_t real = static_cast<int64_t>(SDL_GetTicks64() - start) - skipped;
      if (real - engine_->now() > kMaxCatchUpMs) {
        skipped += real - engine_->now() - kMaxCatchUpMs;
        real = engine_->now() + kMaxCatchUpMs;
      }
      engine_->advanceTo(real);
    }
    Uint64 nowReal = SDL_GetTicks64();
    if (nowReal - lastPoll >= static_cast<Uint64>(kNetPollMs)) {
      lastPoll = nowReal;
      net_.poll();
      browser_->reap();
    }
    updateCursor();
    if (engine_->frameCount() != frameBefore || dirty_) {
      render(dirty_);
      dirty_ = false;
    }
  }
  null_.log.line("sound: " + std::to_string(sound_.startedVoices()) + " sounds started, " +
                 std::to_string(sound_.mixedFrames()) + " frames mixed");
  int code = player_ ? player_->exitCode() : 0;
  if (player_ && !player_->finished()) {
    // The game or the player closed the window with commands still to run: they did not hold.
    std::cerr << "roomescape: the window closed before the script ended\n";
    code = 1;
  }
  if (!opt_.shotOnExit.empty()) {
    std::string error;
    if (!saveFrame(opt_.shotOnExit, &error)) {
      std::cerr << "roomescape: " << error << "\n";
      if (code == 0) code = 1;
    }
  }
  return code;
}

}  // namespace

int run(const AppOptions& options) {
  App app(options);
  return app.run();
}

}  // namespace desktop
