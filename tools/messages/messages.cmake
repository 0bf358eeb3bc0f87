# The message files, compiled by tools/messages/kaiwa.py, which refuses a
# source that breaks the panel's or the message table's limits, measuring
# every line in the panel's face of its language.  The game shows every
# message up to 41.
#   kaiwa.ptx      from assets/messages/messages.txt (Japanese)
#   kaiwa_en.ptx   from assets/messages/messages_en.txt (English, a translation
#                  of messages.txt, message for message)
set(MILTEA_MESSAGES_SOURCE ${CMAKE_SOURCE_DIR}/assets/messages/messages.txt)
set(MILTEA_MESSAGES_TOOL ${CMAKE_SOURCE_DIR}/tools/messages/kaiwa.py)
file(GLOB MILTEA_MESSAGES_TOOL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/messages/*.py)
set(MILTEA_MESSAGES_TOOL_FILES ${MILTEA_MESSAGES_TOOL_FILES} ${CMAKE_SOURCE_DIR}/tools/pictures/ttf.py)

# language: its message file, its source, the panel's face it is measured in,
# and what else the checker is told.
function(miltea_message_file ptx source face)
  set(options --need 41 --face ${face} ${ARGN})
  add_custom_command(
    OUTPUT ${MILTEA_DATA_DIR}/${ptx}
    COMMAND ${Python3_EXECUTABLE} ${MILTEA_MESSAGES_TOOL} build ${options}
            ${source} -o ${MILTEA_DATA_DIR}/${ptx}
    DEPENDS ${source} ${MILTEA_MESSAGES_SOURCE} ${MILTEA_MESSAGES_TOOL_FILES}
    COMMENT "Compiling the messages into ${ptx}"
    VERBATIM)
  add_test(NAME messages_check_${ptx}
    COMMAND ${Python3_EXECUTABLE} ${MILTEA_MESSAGES_TOOL} check ${options} ${source})
endfunction()

miltea_message_file(kaiwa.ptx ${MILTEA_MESSAGES_SOURCE} IPAGothic)
miltea_message_file(kaiwa_en.ptx ${CMAKE_SOURCE_DIR}/assets/messages/messages_en.txt IPAPGothic
                    --translation-of ${MILTEA_MESSAGES_SOURCE})
add_custom_target(miltea_messages ALL DEPENDS ${MILTEA_DATA_DIR}/kaiwa.ptx ${MILTEA_DATA_DIR}/kaiwa_en.ptx)
set_property(GLOBAL APPEND PROPERTY MILTEA_DATA_TARGETS miltea_messages)

add_test(NAME messages_compiler
  COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/messages -p "*_test.py")
