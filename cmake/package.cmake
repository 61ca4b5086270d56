# The zip that unpacks to "c:\Vexo": the stripped library, its manual, and the folders that the
# library writes to but does not create.
set(VEXO_PACKAGE ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}.zip)

add_custom_command(OUTPUT ${VEXO_PACKAGE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf Vexo ${VEXO_PACKAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory Vexo/ini Vexo/temp
  COMMAND ${CMAKE_STRIP} -o Vexo/${PROJECT_NAME}.dll $<TARGET_FILE:${PROJECT_NAME}>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md Vexo
  COMMAND ${CMAKE_COMMAND} -E tar cf ${VEXO_PACKAGE} --format=zip Vexo
  DEPENDS ${PROJECT_NAME} ${PROJECT_SOURCE_DIR}/README.md)
add_custom_target(zip ALL DEPENDS ${VEXO_PACKAGE})
