# The pictures held in the program: the splash, the character sheet and the
# tile sheet, assembled from the text sources under assets/pictures by
# tools/pictures/pictures.py, which also writes PNG copies for review.
set(MILTEA_PICTURES_DIR ${CMAKE_SOURCE_DIR}/assets/pictures)
file(GLOB MILTEA_PICTURE_TEXT CONFIGURE_DEPENDS
  ${MILTEA_PICTURES_DIR}/*.manifest
  ${MILTEA_PICTURES_DIR}/palette.txt
  ${MILTEA_PICTURES_DIR}/characters/*.txt
  ${MILTEA_PICTURES_DIR}/tiles/*.txt
  ${MILTEA_PICTURES_DIR}/splash/*.txt)
file(GLOB MILTEA_PICTURE_TOOL CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/pictures/*.py)

set(MILTEA_PICTURE_SOURCES ${MILTEA_GENERATED_DIR}/pictures/sheets_data.cpp)
# The sheets' cells under their manifest names, for the game's code.
set(MILTEA_PICTURE_HEADERS ${MILTEA_GENERATED_DIR}/pictures/sheet_cells.h)
set(MILTEA_PICTURE_PNGS
  ${MILTEA_DATA_DIR}/characters.png ${MILTEA_DATA_DIR}/tiles.png ${MILTEA_DATA_DIR}/splash.png
  ${MILTEA_DATA_DIR}/contact-sheet.png ${MILTEA_DATA_DIR}/composition.png)

add_custom_command(
  OUTPUT ${MILTEA_PICTURE_SOURCES} ${MILTEA_PICTURE_HEADERS} ${MILTEA_PICTURE_PNGS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/pictures/pictures.py build
          --pictures ${MILTEA_PICTURES_DIR}
          --data-dir ${MILTEA_DATA_DIR} --generated-dir ${MILTEA_GENERATED_DIR}
  DEPENDS ${MILTEA_PICTURE_TEXT} ${MILTEA_PICTURE_TOOL}
  COMMENT "Assembling and checking the pictures"
  VERBATIM)
add_custom_target(miltea_pictures ALL DEPENDS ${MILTEA_PICTURE_SOURCES} ${MILTEA_PICTURE_HEADERS}
  ${MILTEA_PICTURE_PNGS})
set_property(GLOBAL APPEND PROPERTY MILTEA_DATA_TARGETS miltea_pictures)

add_test(NAME pictures_check
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/pictures/pictures.py check
          --pictures ${MILTEA_PICTURES_DIR})
add_test(NAME pictures_checker_faults
  COMMAND ${Python3_EXECUTABLE} -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/pictures -p "*_test.py")
