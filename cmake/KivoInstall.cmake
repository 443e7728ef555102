# Installing Kivo, and its Debian package.
#
# The programs and the shipped content stay together in one folder, as in the
# build folder: both programs find every shipped file beside themselves on
# every system, so there is one way to find content and nothing to keep in
# step. On Linux that folder is lib/kivo (a package's private files), with
# links in bin; the programs follow the link back to their own folder.
# Elsewhere the folder is bin itself.

include(GNUInstallDirs)

if(UNIX AND NOT APPLE)
    set(KIVO_INSTALL_APPDIR lib/kivo)
else()
    set(KIVO_INSTALL_APPDIR ${CMAKE_INSTALL_BINDIR})
endif()

set(kivo_programs Kivo1 KVEditor1 kivo-tool)

install(TARGETS ${kivo_programs}
    RUNTIME DESTINATION ${KIVO_INSTALL_APPDIR}
    BUNDLE DESTINATION .)
# The editor's WMA encoder, opened when a recording starts, beside the programs.
install(TARGETS kivo_wmaencoder LIBRARY DESTINATION ${KIVO_INSTALL_APPDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${KIVO_INSTALL_APPDIR})
# The compiled translations, where the programs look for them: beside themselves.
install(FILES ${KIVO_QM_FILES} DESTINATION ${KIVO_INSTALL_APPDIR}/translations)

if(NOT (UNIX AND NOT APPLE))
    return()
endif()

# Relative links, so that the installed tree works wherever DESTDIR puts it.
set(kivo_links_dir ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${kivo_links_dir})
foreach(program ${kivo_programs})
    file(CREATE_LINK ../${KIVO_INSTALL_APPDIR}/${program} ${kivo_links_dir}/${program} SYMBOLIC)
    install(FILES ${kivo_links_dir}/${program} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# What a desktop needs: menu entries, the component descriptions of software
# centres, the file types with their icons, and the thumbnailer.
set(desk ${CMAKE_SOURCE_DIR}/desktop)
set(kivo_desktop_ids org.lumo.Kivo1 org.lumo.KVEditor1)
foreach(id ${kivo_desktop_ids})
    install(FILES ${desk}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${desk}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
install(FILES ${desk}/org.lumo.kivo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${desk}/kivo.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(DIRECTORY ${desk}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian wants its copyright file and a compressed changelog in the package's
# documentation folder, and a manual page for every program in bin.
set(kivo_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kivo)
install(FILES ${desk}/copyright DESTINATION ${kivo_doc_dir})
set(kivo_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${kivo_changelog}
    COMMAND gzip -9 -n -c ${desk}/changelog > ${kivo_changelog}
    DEPENDS ${desk}/changelog
    COMMENT "Compressing the package's changelog")
set(kivo_manpages)
foreach(program ${kivo_programs})
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND gzip -9 -n -c ${desk}/man/${program}.1 > ${page}
        DEPENDS ${desk}/man/${program}.1
        COMMENT "Compressing the manual page of ${program}")
    list(APPEND kivo_manpages ${page})
endforeach()
add_custom_target(kivo_install_docs ALL DEPENDS ${kivo_changelog} ${kivo_manpages})
install(FILES ${kivo_changelog} DESTINATION ${kivo_doc_dir})
install(FILES ${kivo_manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package: its library dependencies are worked out from the programs
# (dpkg-shlibdeps); what no library tells is named here: the GStreamer
# plugins that play MP3 and WMA, the PulseAudio client plugin and the font
# the wizard's look-alike text needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kivo)
set(CPACK_PACKAGE_VENDOR "Lumo")
set(CPACK_PACKAGE_CONTACT "Lumo <kivo@lumo.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "floor robot programming for young children")
set(CPACK_PACKAGE_DESCRIPTION "Young children write a short program for a small floor robot\n(forward, back, turn, pause), press go and watch it run square by\nsquare on a picture mat shown in 3D. Mats carry activities that check\nand score the program. Teachers make mats from their own pictures in\nthe mat editor; children design the robot's shell.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-good, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, fonts-comic-neue, libgl1-mesa-dri | libgl1, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
