# The web build (emcmake cmake -S . -B build-web): roomescape.js + roomescape.wasm, our own page,
# manifest, icons and the two DejaVu Sans faces, all copied next to them in the build folder.

# Debian's emscripten runs its JS optimiser under node and finds acorn only through NODE_PATH.
set(RE_WEB_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The game code is built small for the page (link-time optimisation trims about a tenth).
foreach(t re_platform re_game)
  get_target_property(type ${t} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    target_compile_options(${t} PRIVATE -Os -g0 -flto)
  endif()
endforeach()

add_executable(roomescape app/web_main.cpp backends/web/web_host.cpp backends/web/web_services.cpp
               backends/web/web_logic.cpp backends/web/draw_encoding.cpp backends/web/web_sound.cpp)
target_include_directories(roomescape PRIVATE ${CMAKE_SOURCE_DIR} ${RE_JSON_INCLUDE})
target_compile_options(roomescape PRIVATE -Os -g0 -flto)
target_link_libraries(roomescape PRIVATE re_game)
set(RE_WEB_LIB ${CMAKE_SOURCE_DIR}/backends/web/library_roomescape.js)
target_link_options(roomescape PRIVATE
  -Os -g0 -flto
  --js-library ${RE_WEB_LIB}
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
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
  ${CMAKE_SOURCE_DIR}/backends/web/manifest.webmanifest
  ${CMAKE_SOURCE_DIR}/backends/web/icon-192.png
  ${CMAKE_SOURCE_DIR}/backends/web/icon-512.png)
set(RE_WEB_OUT)
foreach(f ${RE_WEB_PAGE})
  get_filename_component(n ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${n} COMMAND ${CMAKE_COMMAND} -E copy ${f} ${CMAKE_BINARY_DIR}/${n}
                     DEPENDS ${f} VERBATIM)
  list(APPEND RE_WEB_OUT ${CMAKE_BINARY_DIR}/${n})
endforeach()
# The fonts: the full DejaVu Sans faces, which the page loads only for a character outside the core
# ranges; a core subset of each (Latin, punctuation, a few symbols), loaded once the first frame is
# drawn; and the first frame's face, the bold one cut to the characters the splash writes (listed in
# first-face.txt), the only face loaded before it. Without pyftsubset (Debian package fonttools) the cut files are the
# full faces.
set(RE_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(RE_FONT_CORE "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2199,U+2212,U+2605-2606,U+2713-2718")
file(STRINGS ${CMAKE_SOURCE_DIR}/backends/web/first-face.txt RE_FONT_FIRST REGEX "^U[+]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/backends/web/first-face.txt)
configure_file(${CMAKE_SOURCE_DIR}/backends/web/page.js ${CMAKE_BINARY_DIR}/page.js @ONLY)
find_program(RE_PYFTSUBSET pyftsubset)
# fonts/FACE-CUT.ttf: FACE cut to RANGES.
function(re_font_cut face cut ranges)
  set(full ${RE_FONT_DIR}/${face}.ttf)
  set(out ${CMAKE_BINARY_DIR}/fonts/${face}-${cut}.ttf)
  if(RE_PYFTSUBSET)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${RE_PYFTSUBSET} ${full} --unicodes=${ranges} --layout-features=kern,liga --drop-tables+=FFTM
                               --no-hinting --output-file=${out}
                       DEPENDS ${full} VERBATIM)
  else()
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${full} ${out} DEPENDS ${full} VERBATIM)
  endif()
endfunction()
foreach(face DejaVuSans DejaVuSans-Bold)
  set(full ${RE_FONT_DIR}/${face}.ttf)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/${face}.ttf
                     COMMAND ${CMAKE_COMMAND} -E copy ${full} ${CMAKE_BINARY_DIR}/fonts/${face}.ttf
                     DEPENDS ${full} VERBATIM)
  re_font_cut(${face} core "${RE_FONT_CORE}")
  list(APPEND RE_WEB_OUT ${CMAKE_BINARY_DIR}/fonts/${face}.ttf ${CMAKE_BINARY_DIR}/fonts/${face}-core.ttf)
endforeach()
re_font_cut(DejaVuSans-Bold first "${RE_FONT_FIRST}")
list(APPEND RE_WEB_OUT ${CMAKE_BINARY_DIR}/fonts/DejaVuSans-Bold-first.ttf)

# The text files in gzip and brotli forms beside them (FILE.gz, FILE.br), made once per build for
# serve.mjs (the icons and the walkthrough's pictures are PNGs, compressed already). Our own pages
# are made by app/pages.cmake.
find_program(RE_NODE node REQUIRED)
set(RE_WEB_PACKED)
foreach(f roomescape.js roomescape.wasm page.js index.html manifest.webmanifest fonts/DejaVuSans-core.ttf
          fonts/DejaVuSans-Bold-core.ttf fonts/DejaVuSans-Bold-first.ttf fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf walkthrough.html privacy.html)
  set(out ${CMAKE_BINARY_DIR}/${f})
  if(f MATCHES "^roomescape[.]")
    set(from roomescape)  # the link writes both; the target stands for them
  else()
    set(from ${out})
  endif()
  add_custom_command(OUTPUT ${out}.gz ${out}.br COMMAND ${RE_NODE} ${CMAKE_SOURCE_DIR}/backends/web/compress.mjs ${out}
                     DEPENDS ${from} ${CMAKE_SOURCE_DIR}/backends/web/compress.mjs VERBATIM)
  list(APPEND RE_WEB_PACKED ${out}.gz ${out}.br)
endforeach()
add_custom_target(roomescape_page ALL DEPENDS ${RE_WEB_OUT} ${RE_WEB_PACKED})
