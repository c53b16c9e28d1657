# Our own pages (app/pages.h): the walkthrough and the privacy page, made at build time by
# roomescape-pages from the steps' table and the table of stored keys, with the small pictures of the spots
# (docs/screens/spots, taken by the runner's `shot`: tools/screens.sh). The web build puts them beside
# index.html; the native build into build/pages, installed with the desktop game.
# The page maker is built from its own files and the two tables alone (no game library).
set(RE_PAGES_LIB_SRC ${CMAKE_SOURCE_DIR}/app/pages.cpp ${CMAKE_SOURCE_DIR}/shell/stored_keys.cpp)
set(RE_PAGES_SRC ${RE_PAGES_LIB_SRC} ${CMAKE_SOURCE_DIR}/app/pages_main.cpp)
set(RE_PAGES_DEPS ${RE_PAGES_SRC} ${CMAKE_SOURCE_DIR}/app/pages.h ${CMAKE_SOURCE_DIR}/services/walkthrough_steps.h
    ${CMAKE_SOURCE_DIR}/shell/stored_keys.h)
file(GLOB RE_SPOT_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/screens/spots/*.png)

if(EMSCRIPTEN)
  # The page maker runs on the build machine: compiled there with its own compiler.
  find_program(RE_HOST_CXX NAMES c++ g++ clang++ PATHS /usr/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(RE_PAGES_TOOL ${CMAKE_BINARY_DIR}/host/roomescape-pages)
  add_custom_command(OUTPUT ${RE_PAGES_TOOL}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
    COMMAND ${RE_HOST_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR} ${RE_PAGES_SRC} -o ${RE_PAGES_TOOL}
    DEPENDS ${RE_PAGES_DEPS} COMMENT "Building the page maker for the build machine" VERBATIM)
  set(RE_PAGES_OUT ${CMAKE_BINARY_DIR})
else()
  add_library(re_pages STATIC ${RE_PAGES_LIB_SRC})
  target_include_directories(re_pages PUBLIC ${CMAKE_SOURCE_DIR})
  add_executable(roomescape-pages ${CMAKE_SOURCE_DIR}/app/pages_main.cpp)
  target_link_libraries(roomescape-pages PRIVATE re_pages)
  set_target_properties(roomescape-pages PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set(RE_PAGES_TOOL $<TARGET_FILE:roomescape-pages>)
  set(RE_PAGES_OUT ${CMAKE_BINARY_DIR}/pages)
endif()

set(RE_PAGES_FILES ${RE_PAGES_OUT}/walkthrough.html ${RE_PAGES_OUT}/privacy.html)
add_custom_command(OUTPUT ${RE_PAGES_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RE_PAGES_OUT}
  COMMAND ${RE_PAGES_TOOL} ${RE_PAGES_OUT}
  DEPENDS ${RE_PAGES_TOOL} ${RE_PAGES_DEPS} COMMENT "Making the walkthrough and privacy pages" VERBATIM)
foreach(p ${RE_SPOT_PICTURES})
  get_filename_component(n ${p} NAME)
  add_custom_command(OUTPUT ${RE_PAGES_OUT}/spots/${n}
    COMMAND ${CMAKE_COMMAND} -E copy ${p} ${RE_PAGES_OUT}/spots/${n} DEPENDS ${p} VERBATIM)
  list(APPEND RE_PAGES_FILES ${RE_PAGES_OUT}/spots/${n})
endforeach()
add_custom_target(roomescape_pages ALL DEPENDS ${RE_PAGES_FILES})

if(NOT EMSCRIPTEN)
  # Installed with the desktop game: the window finds them in share/roomescape/pages beside bin/.
  include(GNUInstallDirs)
  install(DIRECTORY ${RE_PAGES_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/roomescape/pages)
endif()
