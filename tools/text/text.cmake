# The game's CP932 table, written as C++ from Python's cp932 codec by
# tools/text/cp932_table.py; the game converts its texts with it on every
# system, with no converter of the system's.
set(MILTEA_TEXT_SOURCES ${MILTEA_GENERATED_DIR}/text/cp932_table.cpp)
add_custom_command(
  OUTPUT ${MILTEA_TEXT_SOURCES}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/text/cp932_table.py -o ${MILTEA_TEXT_SOURCES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/text/cp932_table.py
  COMMENT "Writing the CP932 table"
  VERBATIM)
