# The browser build (emcmake, or the `web` preset): one swivel.js + swivel.wasm + swivel.data
# in build/web, over Bullet, SQLite and FriBidi compiled once by scripts/web-deps.

set(SWIVEL_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web-deps put the WebAssembly libraries")
if(NOT EXISTS "${SWIVEL_WEB_PREFIX}/lib/libsqlite3.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${SWIVEL_WEB_PREFIX}: run scripts/web-deps")
endif()

add_library(swivel_web_deps INTERFACE)
target_include_directories(swivel_web_deps SYSTEM INTERFACE
  "${CMAKE_SOURCE_DIR}/src/platform/compat" "${SWIVEL_WEB_PREFIX}/include" "${SWIVEL_WEB_PREFIX}/include/bullet" "${SWIVEL_WEB_PREFIX}/include/stb"
  "${SWIVEL_WEB_PREFIX}/include/fribidi")
target_link_libraries(swivel_web_deps INTERFACE
  "${SWIVEL_WEB_PREFIX}/lib/libBulletDynamics.a" "${SWIVEL_WEB_PREFIX}/lib/libBulletCollision.a"
  "${SWIVEL_WEB_PREFIX}/lib/libLinearMath.a" "${SWIVEL_WEB_PREFIX}/lib/libsqlite3.a"
  "${SWIVEL_WEB_PREFIX}/lib/libfribidi.a")
target_compile_definitions(swivel_web_deps INTERFACE GLM_ENABLE_EXPERIMENTAL)

include(${CMAKE_CURRENT_LIST_DIR}/backends.cmake)
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/*.cpp ${CMAKE_SOURCE_DIR}/src/core/*.cpp
  ${CMAKE_SOURCE_DIR}/src/racers/*.cpp ${CMAKE_SOURCE_DIR}/src/economy/*.cpp
  ${CMAKE_SOURCE_DIR}/src/frontend/*.cpp ${CMAKE_SOURCE_DIR}/src/ads/*.cpp
  ${CMAKE_SOURCE_DIR}/src/game_base/*.cpp ${CMAKE_SOURCE_DIR}/src/content/*.cpp)
foreach(desktop IN LISTS SWIVEL_DESKTOP_BACKENDS)
  list(REMOVE_ITEM WEB_SOURCES ${CMAKE_SOURCE_DIR}/${desktop})
endforeach()
# The app's start-up pieces the page needs, and the autopilot's reading of the track behind the
# pulls the page's test asks for; its window and command-line tools stay behind.
list(APPEND WEB_SOURCES
  ${CMAKE_SOURCE_DIR}/src/app/main_browser.cpp ${CMAKE_SOURCE_DIR}/src/app/world_setup.cpp
  ${CMAKE_SOURCE_DIR}/src/app/start_scene.cpp ${CMAKE_SOURCE_DIR}/src/app/frames/headless_step.cpp
  ${CMAKE_SOURCE_DIR}/src/app/stop_signals.cpp)
foreach(tool suggested_pull track_reading track_probe shot_planner pull_gesture play_style)
  list(APPEND WEB_SOURCES ${CMAKE_SOURCE_DIR}/src/app/tools/${tool}.cpp)
endforeach()

add_executable(swivel_web ${WEB_SOURCES})
set_target_properties(swivel_web PROPERTIES OUTPUT_NAME swivel SUFFIX ".js")
target_include_directories(swivel_web PRIVATE ${CMAKE_SOURCE_DIR}/src)
# The page loads the assets and the fonts at the paths the desktop build reads them from.
target_compile_definitions(swivel_web PRIVATE SWIVEL_ASSET_DIR="/assets")
# The game reports bad content and failed GL set-ups with exceptions: WebAssembly's own, which
# take less code than emscripten's JavaScript ones.
target_compile_options(swivel_web PRIVATE -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
target_precompile_headers(swivel_web PRIVATE ${SWIVEL_COMMON_HEADERS})
target_link_libraries(swivel_web PRIVATE swivel_web_deps -lidbfs.js -lopenal)
set(SWIVEL_FONT_DIR /usr/share/fonts/truetype/dejavu)
# DejaVu without the hinting instructions that our unhinted drawing never runs, nor its MATH
# table: every glyph, its kerning and its layout stay, at a sixth less to download.
set(SWIVEL_WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
foreach(face DejaVuSans DejaVuSans-Bold)
  add_custom_command(OUTPUT ${SWIVEL_WEB_FONTS}/${face}.ttf
    COMMAND /usr/bin/python3 -m fontTools.subset ${SWIVEL_FONT_DIR}/${face}.ttf "--unicodes=*"
            --no-hinting "--layout-features=*" --notdef-outline --legacy-kern
            --drop-tables+=FFTM,MATH --output-file=${SWIVEL_WEB_FONTS}/${face}.ttf
    DEPENDS ${SWIVEL_FONT_DIR}/${face}.ttf VERBATIM)
  list(APPEND SWIVEL_WEB_FONT_FILES ${SWIVEL_WEB_FONTS}/${face}.ttf)
endforeach()
add_custom_target(swivel_web_fonts DEPENDS ${SWIVEL_WEB_FONT_FILES})
add_dependencies(swivel_web swivel_web_fonts)
set_property(TARGET swivel_web APPEND PROPERTY LINK_DEPENDS ${SWIVEL_WEB_FONT_FILES})
target_link_options(swivel_web PRIVATE
  -Os -fwasm-exceptions
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${SWIVEL_WEB_FONTS}/DejaVuSans.ttf@${SWIVEL_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${SWIVEL_WEB_FONTS}/DejaVuSans-Bold.ttf@${SWIVEL_FONT_DIR}/DejaVuSans-Bold.ttf")

# The text libraries and the fallback fonts from scripts/web-deps: FreeType, HarfBuzz and
# utf8proc linked in; the fonts beside the page (fetched only when a name needs one, never
# preloaded) and the list of what each holds preloaded.
target_include_directories(swivel_web_deps SYSTEM INTERFACE
  "${SWIVEL_WEB_PREFIX}/include/freetype2" "${SWIVEL_WEB_PREFIX}/include/harfbuzz")
target_link_libraries(swivel_web_deps INTERFACE
  "${SWIVEL_WEB_PREFIX}/lib/libharfbuzz.a" "${SWIVEL_WEB_PREFIX}/lib/libfreetype.a"
  "${SWIVEL_WEB_PREFIX}/lib/libpng16.a" "${SWIVEL_WEB_PREFIX}/lib/libz.a"
  "${SWIVEL_WEB_PREFIX}/lib/libutf8proc.a")
set(SWIVEL_FALLBACK_FONTS "${SWIVEL_WEB_PREFIX}/../fonts")
file(GLOB SWIVEL_PACKED_FONTS CONFIGURE_DEPENDS "${SWIVEL_FALLBACK_FONTS}/*.ttf")
target_link_options(swivel_web PRIVATE
  "SHELL:--preload-file ${SWIVEL_FALLBACK_FONTS}/fallback-fonts.txt@/fonts/fallback-fonts.txt")

# The served folder, build/web/site: the game's files under hashed names beside the page, the
# privacy and terms pages the consent screen links to, the manifest, its icons and the service
# worker, each with its brotli and gzip copies.
find_program(SWIVEL_NODE node REQUIRED)
set(SWIVEL_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(SWIVEL_SITE_SOURCES
  web/pack.mjs web/index.html web/sw.js web/manifest.webmanifest web/icons/icon-192.png
  web/icons/icon-512.png docs/privacy.html docs/terms.html)
list(TRANSFORM SWIVEL_SITE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
# The fallback fonts go beside the page, fetched only when a name needs one.
set(SWIVEL_FONT_ARGS)
foreach(font ${SWIVEL_PACKED_FONTS})
  list(APPEND SWIVEL_FONT_ARGS --font ${font})
endforeach()
add_custom_command(OUTPUT ${SWIVEL_SITE_DIR}/index.html
  COMMAND ${SWIVEL_NODE} ${CMAKE_SOURCE_DIR}/web/pack.mjs ${CMAKE_BINARY_DIR} ${SWIVEL_SITE_DIR}
          ${CMAKE_SOURCE_DIR} ${SWIVEL_FONT_ARGS}
  DEPENDS swivel_web ${SWIVEL_SITE_SOURCES} ${SWIVEL_PACKED_FONTS}
  COMMENT "Packing the site into ${SWIVEL_SITE_DIR}" VERBATIM)
add_custom_target(swivel_site ALL DEPENDS ${SWIVEL_SITE_DIR}/index.html)
