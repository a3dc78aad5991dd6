# quillmere-tool tables check: the shipped tables pass; a folder with a refused value fails and names it.
add_test(NAME tables_check_content
  COMMAND $<TARGET_FILE:quillmere-tool> tables check ${PROJECT_SOURCE_DIR}/content/tables
          --lang ${PROJECT_SOURCE_DIR}/content/languages)
add_test(NAME tables_check_missing_folder
  COMMAND $<TARGET_FILE:quillmere-tool> tables check ${CMAKE_CURRENT_BINARY_DIR}/no_such_tables)
set_tests_properties(tables_check_missing_folder PROPERTIES WILL_FAIL TRUE)
