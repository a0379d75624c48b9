# Copies the built bundle into ~/.vst3, where Linux VST 3 hosts look for per-user plug-ins.
# Run by the install-plugin target: cmake -DBUNDLE=<path to .vst3> -P InstallBundle.cmake
if(NOT DEFINED ENV{HOME} OR NOT IS_DIRECTORY "${BUNDLE}")
  message(FATAL_ERROR "install-plugin: needs HOME and the built bundle (${BUNDLE})")
endif()
get_filename_component(name "${BUNDLE}" NAME)
set(target "$ENV{HOME}/.vst3/${name}")
file(REMOVE_RECURSE "${target}")
file(MAKE_DIRECTORY "$ENV{HOME}/.vst3")
file(COPY "${BUNDLE}" DESTINATION "$ENV{HOME}/.vst3" USE_SOURCE_PERMISSIONS)
message(STATUS "install-plugin: ${target}")
