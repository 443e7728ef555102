# Installing Kivo, and its packages.
#
# Linux: the Debian package is made by debian/ (dpkg-buildpackage), from
# this install; its documentation (copyright, changelog) and its
# dependencies are debhelper's. Windows and macOS: CPack, below, packs the
# one folder the install makes there.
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
    set(CPACK_PACKAGE_NAME Kivo)
    set(CPACK_PACKAGE_VENDOR "Lumo")
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "floor robot programming for young children")
    if(APPLE)
        set(CPACK_GENERATOR DragNDrop)
    else()
        set(CPACK_GENERATOR ZIP)
    endif()
    include(CPack)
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
# The component IDs are the desktop IDs in lower case (AppStream's rule);
# each description launches its desktop entry.
foreach(id ${kivo_desktop_ids})
    string(TOLOWER ${id} component)
    install(FILES ${desk}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${desk}/${component}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
install(FILES ${desk}/org.lumo.kivo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${desk}/kivo.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(DIRECTORY ${desk}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# A manual page for every program in bin: the English pages, and beside them
# the translated ones (desktop/man/LANG).
set(kivo_manpages)
set(kivo_man_languages de es fr it nl pl pt_BR)
foreach(language "" ${kivo_man_languages})
    if(language)
        set(source_dir ${desk}/man/${language})
        set(built_dir ${CMAKE_BINARY_DIR}/man/${language})
        set(install_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    else()
        set(source_dir ${desk}/man)
        set(built_dir ${CMAKE_BINARY_DIR}/man)
        set(install_dir ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    set(pages)
    foreach(program ${kivo_programs})
        set(page ${built_dir}/${program}.1.gz)
        add_custom_command(OUTPUT ${page}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${built_dir}
            COMMAND gzip -9 -n -c ${source_dir}/${program}.1 > ${page}
            DEPENDS ${source_dir}/${program}.1
            COMMENT "Compressing the manual page of ${program} ${language}")
        list(APPEND pages ${page})
    endforeach()
    list(APPEND kivo_manpages ${pages})
    install(FILES ${pages} DESTINATION ${install_dir})
endforeach()
add_custom_target(kivo_install_docs ALL DEPENDS ${kivo_manpages})

