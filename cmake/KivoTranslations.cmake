# The translations of the programs' texts.
#
# One file per language, translations/kivo_<language>.ts, holds the texts of
# all three programs: they share most of their layers (file errors, the about
# box, the 3D view, the sound player), so a text is translated once and reads
# the same in every program, and one compiled file serves all three.
#
#   cmake --build build --target kivo_lupdate
#
# brings every .ts file up to date with the texts of src/ and apps/ (new texts
# come in unfinished, texts gone from the code are dropped). The build compiles
# each into build/bin/translations/kivo_<language>.qm, beside the programs,
# where they look for it; the install puts it beside the installed programs.

set(KIVO_LANGUAGES de es fr it nl pl pt_BR)

set(KIVO_TS_FILES)
set(KIVO_QM_FILES)
set(kivo_qm_dir ${KIVO_BIN_DIR}/translations)
file(MAKE_DIRECTORY ${kivo_qm_dir})
foreach(language ${KIVO_LANGUAGES})
    set(ts ${CMAKE_SOURCE_DIR}/translations/kivo_${language}.ts)
    set(qm ${kivo_qm_dir}/kivo_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${language} translation"
        VERBATIM)
    list(APPEND KIVO_TS_FILES ${ts})
    list(APPEND KIVO_QM_FILES ${qm})
endforeach()
add_custom_target(kivo_translations ALL DEPENDS ${KIVO_QM_FILES})
foreach(program Kivo1 KVEditor1 kivo-tool)
    add_dependencies(${program} kivo_translations)
endforeach()

# Line numbers relative to the previous text of the same file, so that an edit
# elsewhere in a source file leaves the .ts file alone.
set(KIVO_LUPDATE_OPTIONS -locations relative -no-obsolete -no-ui-lines)
add_custom_target(kivo_lupdate
    COMMAND Qt6::lupdate -recursive ${KIVO_LUPDATE_OPTIONS} src apps -ts ${KIVO_TS_FILES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Bringing the translations up to date with the sources"
    VERBATIM)
