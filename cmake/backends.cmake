# Platform files that only the desktop build compiles: the SDL, SDL_mixer, fontconfig and thread
# backends whose browser counterparts are the *_browser.cpp files beside them.
set(SWIVEL_DESKTOP_BACKENDS
  src/platform/audio/mixer_audio_backend.cpp
  src/platform/audio/vibration_device.cpp
  src/platform/render/fontconfig_font_finder.cpp
  src/platform/render/gl_surface.cpp
  src/platform/window/window_events.cpp
  src/platform/sdk/ads_worker.cpp
  src/platform/sdk/analytics_writer.cpp
  src/platform/sdk/delayed_task.cpp
  src/platform/system/side_work.cpp
  src/platform/system/system_url_launcher.cpp)
