# The message file kaiwa.ptx, compiled from assets/messages/messages.txt by
# tools/messages/kaiwa.py, which refuses a source that breaks the panel's or
# the message table's limits.  The game shows every message up to 41.
set(MILTEA_MESSAGES_SOURCE ${CMAKE_SOURCE_DIR}/assets/messages/messages.txt)
set(MILTEA_MESSAGES_TOOL ${CMAKE_SOURCE_DIR}/tools/messages/kaiwa.py)
file(GLOB MILTEA_MESSAGES_TOOL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/messages/*.py)

add_custom_command(
  OUTPUT ${MILTEA_DATA_DIR}/kaiwa.ptx
  COMMAND ${Python3_EXECUTABLE} ${MILTEA_MESSAGES_TOOL} build --need 41
          ${MILTEA_MESSAGES_SOURCE} -o ${MILTEA_DATA_DIR}/kaiwa.ptx
  DEPENDS ${MILTEA_MESSAGES_SOURCE} ${MILTEA_MESSAGES_TOOL_FILES}
  COMMENT "Compiling the messages into kaiwa.ptx"
  VERBATIM)
add_custom_target(miltea_messages ALL DEPENDS ${MILTEA_DATA_DIR}/kaiwa.ptx)
set_property(GLOBAL APPEND PROPERTY MILTEA_DATA_TARGETS miltea_messages)

add_test(NAME messages_check
  COMMAND ${Python3_EXECUTABLE} ${MILTEA_MESSAGES_TOOL} check --need 41 ${MILTEA_MESSAGES_SOURCE})
add_test(NAME messages_compiler
  COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/messages -p "*_test.py")
