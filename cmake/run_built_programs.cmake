# How the build's own commands and the tests start a program built here. On Windows a
# program linked to Qt's DLLs finds them only on PATH, and after the Qt installer Qt's
# bin folder is not on it. In a cross build the programs run under the emulator (Wine),
# which is given its DLL path by whoever sets it up.
set(ORVANTA_LAUNCHER "")
set(ORVANTA_QT_ON_PATH "")
if(CMAKE_CROSSCOMPILING)
    set(ORVANTA_LAUNCHER ${CMAKE_CROSSCOMPILING_EMULATOR})
elseif(WIN32)
    if(CMAKE_VERSION VERSION_LESS 3.25)
        message(FATAL_ERROR "Building on Windows needs CMake 3.25 or later (cmake -E env --modify).")
    endif()
    set(ORVANTA_QT_ON_PATH "PATH=path_list_prepend:$<TARGET_FILE_DIR:Qt6::Core>")
    set(ORVANTA_LAUNCHER ${CMAKE_COMMAND} -E env --modify ${ORVANTA_QT_ON_PATH})
endif()

# The GUI tests' platform: offscreen needs no display; a cross build's tests under Wine
# use Qt's real windows platform on an X display.
set(ORVANTA_TEST_PLATFORM offscreen CACHE STRING "Qt platform plugin that the tests run on")
