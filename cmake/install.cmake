# The game looks for its content in ../share/snugload from its own folder, so an installed tree can be moved.

install(TARGETS snugload RUNTIME DESTINATION bin)
install(DIRECTORY Assets DESTINATION share/snugload)
install(DIRECTORY config DESTINATION share/snugload OPTIONAL)
install(FILES Assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME snugload.svg)
install(FILES packaging/snugload.desktop DESTINATION share/applications)
install(FILES packaging/example.snugload.Snugload.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/snugload.6 DESTINATION share/man/man6)
