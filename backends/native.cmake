# Native backends: the headless runner, and (with SDL2 and Cairo) the renderer and the desktop window.
# The headless host (the game on a virtual clock) and the monkey that plays it, for both binaries and
# the unit tests.
add_library(re_headless STATIC backends/headless/headless_host.cpp backends/headless/monkey.cpp
            backends/headless/damage_check.cpp)
target_link_libraries(re_headless PUBLIC re_analysis re_game re_runner)
add_executable(roomescape-headless app/headless_main.cpp)
target_link_libraries(roomescape-headless PRIVATE re_headless)
set_target_properties(roomescape-headless PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The monkey (build/roomescape-monkey): seeded random play through the runner's input with the
# invariants checked after every line; the full-game route's sections are its checkpoints.
add_executable(roomescape-monkey app/monkey_main.cpp)
target_link_libraries(roomescape-monkey PRIVATE re_headless)
target_compile_definitions(roomescape-monkey PRIVATE RE_DEFAULT_ROUTE="${CMAKE_SOURCE_DIR}/tests/scenarios/full_game.txt")
set_target_properties(roomescape-monkey PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The Cairo renderer with the game's typeface compiled in (DejaVu Sans from fonts-dejavu-core).
find_package(PkgConfig REQUIRED)
pkg_check_modules(RE_CAIRO REQUIRED IMPORTED_TARGET cairo cairo-ft freetype2)
set(RE_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(RE_FONT_OUT ${CMAKE_BINARY_DIR}/generated/fonts)
set(RE_FONT_SRC)
foreach(pair "regular:DejaVuSans.ttf" "bold:DejaVuSans-Bold.ttf")
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 sym)
  list(GET pair 1 ttf)
  if(NOT EXISTS ${RE_FONT_DIR}/${ttf})
    message(FATAL_ERROR "${RE_FONT_DIR}/${ttf} is missing: install fonts-dejavu-core (tools/deps.sh build)")
  endif()
  add_custom_command(OUTPUT ${RE_FONT_OUT}/font_${sym}.cpp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RE_FONT_OUT}
    COMMAND ${CMAKE_COMMAND} -DIN=${RE_FONT_DIR}/${ttf} -DOUT=${RE_FONT_OUT}/font_${sym}.cpp -DSYMBOL=${sym}
            -P ${CMAKE_SOURCE_DIR}/backends/cairo/embed_file.cmake
    DEPENDS ${RE_FONT_DIR}/${ttf} ${CMAKE_SOURCE_DIR}/backends/cairo/embed_file.cmake
    COMMENT "Embedding ${ttf}")
  list(APPEND RE_FONT_SRC ${RE_FONT_OUT}/font_${sym}.cpp)
endforeach()
add_library(re_cairo STATIC backends/cairo/cairo_renderer.cpp backends/cairo/frame_painter.cpp ${RE_FONT_SRC})
target_link_libraries(re_cairo PUBLIC re_platform PkgConfig::RE_CAIRO)
target_link_libraries(re_headless PUBLIC re_cairo)

# The host's own services: file storage, network interfaces, external browser, processor family.
add_library(re_native STATIC backends/native/file_storage.cpp backends/native/net_interfaces.cpp
            backends/native/external_browser.cpp backends/native/native_system.cpp)
target_include_directories(re_native PUBLIC ${CMAKE_SOURCE_DIR} ${RE_JSON_INCLUDE})
target_link_libraries(re_native PUBLIC re_platform)
target_link_libraries(re_headless PUBLIC re_native)


# The desktop window (build/roomescape), when SDL2 is there.
pkg_check_modules(RE_SDL2 IMPORTED_TARGET sdl2)
if(RE_SDL2_FOUND)
  add_library(re_desktop STATIC backends/desktop/desktop_input.cpp backends/desktop/desktop_app.cpp
              backends/desktop/sdl_sound.cpp
              backends/desktop/script_player.cpp)
  target_link_libraries(re_desktop PUBLIC re_game re_runner re_cairo re_native PkgConfig::RE_SDL2)
  add_executable(roomescape app/desktop_main.cpp)
  target_link_libraries(roomescape PRIVATE re_desktop)
  set_target_properties(roomescape PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  # Installed as bin/roomescape with its pages in share/roomescape/pages (app/pages.cmake).
  include(GNUInstallDirs)
  install(TARGETS roomescape RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
  message(STATUS "SDL2 not found: the desktop window is not built (tools/deps.sh desktop installs it)")
endif()

# The contact sheet of the item pictures (build/items-sheet OUT.png), for checking how they read.
add_executable(items-sheet app/items_sheet.cpp)
target_link_libraries(items-sheet PRIVATE re_game re_cairo)
set_target_properties(items-sheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The contact sheets of the prop pictures (build/props-sheet OUTDIR), for checking how they read.
add_executable(props-sheet app/props_sheet.cpp)
target_link_libraries(props-sheet PRIVATE re_game re_cairo)
set_target_properties(props-sheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The solvability report (build/roomescape-solve): the search over the game's tables from the start.
add_executable(roomescape-solve app/solve_main.cpp)
target_link_libraries(roomescape-solve PRIVATE re_analysis re_game re_runner)
target_compile_definitions(roomescape-solve PRIVATE RE_DEFAULT_ROUTE="${CMAKE_SOURCE_DIR}/tests/scenarios/full_game.txt")
set_target_properties(roomescape-solve PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The sounds as WAV files with what each measures (build/sounds-sheet OUTDIR), for listening to them.
add_executable(sounds-sheet app/sounds_sheet.cpp)
target_link_libraries(sounds-sheet PRIVATE re_game)
set_target_properties(sounds-sheet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
