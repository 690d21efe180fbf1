# What the portable Windows folder needs beside the program, installed by hand where
# Qt's deploy tool cannot run (a cross build has no windeployqt): Qt's DLLs, the
# platform and style plugins, the MinGW runtime, and Qt's Czech texts taken from the
# build machine's Qt (a Windows Qt built without its translations has none).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    install(FILES ${runtime} DESTINATION .)
endforeach()

find_file(ORVANTA_QTBASE_CS qtbase_cs.qm
          PATHS ${QT_HOST_PATH}/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORVANTA_QTBASE_CS)
    message(FATAL_ERROR "Qt's Czech translation qtbase_cs.qm is missing: install qt6-translations-l10n.")
endif()
install(FILES ${ORVANTA_QTBASE_CS} DESTINATION translations)
