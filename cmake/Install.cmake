# The programs look for the assets beside themselves, so all three share a private folder and bin/ holds links.

include(GNUInstallDirs)
set(home ${CMAKE_INSTALL_LIBEXECDIR}/dorva)

install(TARGETS dorva dorva-server DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION ${home} MESSAGE_NEVER)

file(RELATIVE_PATH from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/dorva)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program dorva dorva-server)
    file(CREATE_LINK ${from_bin}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/links/${program} TYPE BIN)
endforeach()

install(FILES ${PROJECT_BINARY_DIR}/assets/system/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME dorva.png)

# The entry names the program by its whole path, which `cmake --install --prefix` decides only at the last moment.
install(CODE "
    set(program \"${CMAKE_INSTALL_BINDIR}/dorva\")
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
    cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY \"\${prefix}\" NORMALIZE)
    configure_file(\"${PROJECT_SOURCE_DIR}/src/desktop/dorva.desktop.in\" \"${PROJECT_BINARY_DIR}/dorva.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/dorva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
