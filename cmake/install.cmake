# `cmake --install build --prefix DIR`: the program finds its assets from its own place, so any prefix will do.

install(TARGETS quorbix)
install(DIRECTORY ${assetsDir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorbix)
install(FILES packaging/quorbix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The prefix may be off the PATH and is known only now, so the desktop entry is filled in while installing.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    set(program \"\${prefix}/${CMAKE_INSTALL_BINDIR}/quorbix\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/quorbix.desktop.in\" \"${PROJECT_BINARY_DIR}/quorbix.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/quorbix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
