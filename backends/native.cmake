# Native backends: the headless runner, and (with SDL2 and Cairo) the renderer and the desktop window.
add_executable(roomescape-headless app/headless_main.cpp backends/headless/headless_host.cpp)
target_link_libraries(roomescape-headless PRIVATE re_game re_runner)
set_target_properties(roomescape-headless PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
