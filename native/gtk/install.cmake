# What `cmake --install` puts where (any prefix): the shell, its icon compiled
# in and in the icon theme, and a desktop entry that starts it. The guard's
# extension installs itself (extension/CMakeLists.txt) where the installed
# shell looks for it.

set(VIVI_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(VIVI_RESOURCES_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/vivi_resources.c)
find_program(VIVI_GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
add_custom_command(OUTPUT ${VIVI_RESOURCES_SOURCE}
  COMMAND ${VIVI_GLIB_COMPILE_RESOURCES} --generate-source --manual-register --c-name vivi_resources
          --target=${VIVI_RESOURCES_SOURCE}
          --sourcedir=${VIVI_DATA_DIR} ${VIVI_DATA_DIR}/vivi-world.gresource.xml
  DEPENDS ${VIVI_DATA_DIR}/vivi-world.gresource.xml ${VIVI_DATA_DIR}/vivi-world.svg)
target_sources(vivi_gtk PRIVATE ${VIVI_RESOURCES_SOURCE})
set_source_files_properties(${VIVI_RESOURCES_SOURCE} PROPERTIES COMPILE_OPTIONS "-w")

install(TARGETS vivi_world RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VIVI_DATA_DIR}/vivi-world.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The entry names the executable by its installed path, under the prefix the
# installation is made with.
install(CODE "
  set(VIVI_INSTALLED_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:vivi_world>\")
  configure_file(\"${VIVI_DATA_DIR}/vivi-world.desktop.in\" \"${CMAKE_CURRENT_BINARY_DIR}/vivi-world.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_CURRENT_BINARY_DIR}/vivi-world.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
