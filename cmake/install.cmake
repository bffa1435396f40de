# The game finds its content relative to itself, so the prefix can be anywhere and can be moved.
# A player keeps the game without its debug information, which is ten times its size.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS edgewise RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION share/edgewise PATTERN ".*" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/src/app/edgewise.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/content/images/icons/app_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME edgewise.svg)
install(FILES ${PROJECT_BINARY_DIR}/content/fonts/LICENSE.txt
        DESTINATION share/doc/edgewise RENAME font-licence.txt)
