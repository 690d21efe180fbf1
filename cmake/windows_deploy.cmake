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

# The licences of what the folder hands out, as the Debian packages state them (the
# Windows Qt is built from Debian's own qt6-base source, of the host Qt's version),
# with the full texts that they name by their place on a Debian system, the program's
# own, and a note in Czech on the program, its folder and the exact Debian sources.
# Notepad reads them right with a byte order mark and CR LF line ends.
string(ASCII 239 187 191 utf8_byte_order_mark)
function(orvanta_windows_text source destination)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/windows_texts/${destination}
         "${utf8_byte_order_mark}${text}")
endfunction()
function(orvanta_debian_text package source destination)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: install the Debian package ${package}.")
    endif()
    orvanta_windows_text(${source} ${destination})
endfunction()

# The Debian source, as "name version", that the installed package was built from;
# where that source only packages another (GCC), that one too, after a comma.
function(orvanta_debian_source package variable)
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}|\${Built-Using}"
                            ${package}
                    OUTPUT_VARIABLE source RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-query knows no package ${package}: install it.")
    endif()
    string(REGEX REPLACE "\\|(.+) \\(= (.+)\\)$" ", \\1 \\2" source "${source}")
    string(REGEX REPLACE "\\|$" "" source "${source}")
    set(${variable} "${source}" PARENT_SCOPE)
endfunction()

# Each package, the name of its licence's file and the note's name for its source.
set(licence_packages qt6-base-dev qt6-translations-l10n gcc-mingw-w64-x86-64-posix-runtime
                     mingw-w64-x86-64-dev)
set(licence_names Qt Qt-translations GCC winpthreads)
foreach(package name IN ZIP_LISTS licence_packages licence_names)
    orvanta_debian_text(${package} /usr/share/doc/${package}/copyright LICENSES/${name}.txt)
    string(REPLACE - _ variable "ORVANTA_SOURCE_${name}")
    orvanta_debian_source(${package} ${variable})
endforeach()
foreach(name LGPL-3 GPL-3)
    orvanta_debian_text(base-files /usr/share/common-licenses/${name} LICENSES/${name}.txt)
endforeach()
orvanta_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSES/Orvanta.txt)
configure_file(${PROJECT_SOURCE_DIR}/app/ČTIMNE.txt ${CMAKE_CURRENT_BINARY_DIR}/ČTIMNE.txt @ONLY)
orvanta_windows_text(${CMAKE_CURRENT_BINARY_DIR}/ČTIMNE.txt ČTIMNE.txt)
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/windows_texts/ DESTINATION .)
