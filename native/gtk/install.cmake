# What `cmake --install` puts where (any prefix): the shell, its icon compiled
# in and in the icon theme, and a desktop entry that starts it. The guard's
# extension installs itself (extension/CMakeLists.txt) where the installed
# shell looks for it.

set(VIVI_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

# The icon is drawn here, once, at each size of the windows' icon list: the
# running shell only decodes small PNG images, and never loads an SVG renderer
# (several megabytes of library) to draw them.
set(VIVI_ICON_SIZES 16 32 48 64 128 256)
set(VIVI_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icon)
find_program(VIVI_PIXBUF_THUMBNAILER gdk-pixbuf-thumbnailer REQUIRED)
set(VIVI_ICON_IMAGES "")
set(VIVI_ICON_FILES "")
foreach(size IN LISTS VIVI_ICON_SIZES)
  set(image ${VIVI_ICON_DIR}/vivi-world-${size}.png)
  add_custom_command(OUTPUT ${image}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VIVI_ICON_DIR}
    COMMAND ${VIVI_PIXBUF_THUMBNAILER} -s ${size} ${VIVI_DATA_DIR}/vivi-world.svg ${image}
    DEPENDS ${VIVI_DATA_DIR}/vivi-world.svg)
  list(APPEND VIVI_ICON_IMAGES ${image})
  string(APPEND VIVI_ICON_FILES "    <file>vivi-world-${size}.png</file>\n")
endforeach()
configure_file(${VIVI_DATA_DIR}/vivi-world.gresource.xml.in ${VIVI_ICON_DIR}/vivi-world.gresource.xml @ONLY)
list(JOIN VIVI_ICON_SIZES "," VIVI_ICON_SIZE_LIST)
set_source_files_properties(application_icon.cpp PROPERTIES
  COMPILE_DEFINITIONS "VIVI_ICON_SIZES=${VIVI_ICON_SIZE_LIST}")

set(VIVI_RESOURCES_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/vivi_resources.c)
find_program(VIVI_GLIB_COMPILE_RESOURCES glib-compile-resources REQUIRED)
add_custom_command(OUTPUT ${VIVI_RESOURCES_SOURCE}
  COMMAND ${VIVI_GLIB_COMPILE_RESOURCES} --generate-source --manual-register --c-name vivi_resources
          --target=${VIVI_RESOURCES_SOURCE}
          --sourcedir=${VIVI_ICON_DIR} ${VIVI_ICON_DIR}/vivi-world.gresource.xml
  DEPENDS ${VIVI_ICON_DIR}/vivi-world.gresource.xml ${VIVI_ICON_IMAGES})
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
