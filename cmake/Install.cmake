# The program keeps the build's own shape, bin/ beside lib/, in a private folder; the command `talvo` links to it.

set(private lib/talvo)
set(bin "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")

install(TARGETS Talvo HaldenClient Ostrel Vidro
    RUNTIME DESTINATION ${private}/bin
    LIBRARY DESTINATION ${private}/lib)
install(DIRECTORY "${bin}/skin" "${bin}/sound" "${bin}/translations" DESTINATION ${private}/bin)
install(FILES "${bin}/version.txt" DESTINATION ${private}/bin)

file(CREATE_LINK ../${private}/bin/Talvo "${PROJECT_BINARY_DIR}/talvo" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/talvo" DESTINATION bin)

install(FILES "${bin}/skin/default/icons/launcher.png" DESTINATION share/icons/hicolor/128x128/apps RENAME talvo.png)

# The entry names the prefix, which is known only when installing. It is written straight into the prefix, so
# that installs into several prefixes at once share no file of the build.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(entry \"\$ENV{DESTDIR}\${prefix}/share/applications/talvo.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/talvo.desktop.in\" \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")
