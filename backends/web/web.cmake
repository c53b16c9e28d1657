# The web build (emcmake cmake -S . -B build-web): roomescape.js + roomescape.wasm, our own page,
# manifest, icons and the two DejaVu Sans faces, all copied next to them in the build folder.

# Debian's emscripten runs its JS optimiser under node and finds acorn only through NODE_PATH.
set(RE_WEB_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The game code is built small for the page.
foreach(t re_platform re_game)
  get_target_property(type ${t} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${t} PRIVATE -Os -g0)
  endif()
endforeach()

add_executable(roomescape app/web_main.cpp backends/web/web_host.cpp backends/web/web_services.cpp
               backends/web/web_logic.cpp backends/web/draw_encoding.cpp)
target_include_directories(roomescape PRIVATE ${CMAKE_SOURCE_DIR} ${RE_JSON_INCLUDE})
target_compile_options(roomescape PRIVATE -Os -g0)
target_link_libraries(roomescape PRIVATE re_game)
set(RE_WEB_LIB ${CMAKE_SOURCE_DIR}/backends/web/library_roomescape.js)
target_link_options(roomescape PRIVATE
  -Os -g0
  --js-library ${RE_WEB_LIB}
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=16MB
  -sEXPORTED_FUNCTIONS=_main
  -sEXPORTED_RUNTIME_METHODS=[]
  -sINCOMING_MODULE_JS_API=[canvas,preRun,onAbort,print,printErr,locateFile,onRuntimeInitialized])
set_target_properties(roomescape PROPERTIES
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  CXX_LINKER_LAUNCHER "${RE_WEB_LAUNCHER}"
  LINK_DEPENDS ${RE_WEB_LIB})

# The page and what it loads, copied on every build.
set(RE_WEB_PAGE
  ${CMAKE_SOURCE_DIR}/backends/web/index.html
  ${CMAKE_SOURCE_DIR}/backends/web/page.js
  ${CMAKE_SOURCE_DIR}/backends/web/manifest.webmanifest
  ${CMAKE_SOURCE_DIR}/backends/web/icon-192.png
  ${CMAKE_SOURCE_DIR}/backends/web/icon-512.png)
set(RE_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(RE_WEB_OUT)
foreach(f ${RE_WEB_PAGE})
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${n} COMMAND ${CMAKE_COMMAND} -E copy ${f} ${CMAKE_BINARY_DIR}/${n}
                     DEPENDS ${f} VERBATIM)
  list(APPEND RE_WEB_OUT ${CMAKE_BINARY_DIR}/${n})
endforeach()
foreach(n DejaVuSans.ttf DejaVuSans-Bold.ttf)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/${n}
                     COMMAND ${CMAKE_COMMAND} -E copy ${RE_FONT_DIR}/${n} ${CMAKE_BINARY_DIR}/fonts/${n}
                     DEPENDS ${RE_FONT_DIR}/${n} VERBATIM)
  list(APPEND RE_WEB_OUT ${CMAKE_BINARY_DIR}/fonts/${n})
endforeach()
add_custom_target(roomescape_page ALL DEPENDS ${RE_WEB_OUT})
