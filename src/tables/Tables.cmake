# The table families are generated from the schema at build time; the generator reruns when the schema or
# the generator changes. Output: <build>/src/generated/tables/.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QM_TABLES_SCHEMA ${CMAKE_CURRENT_SOURCE_DIR}/tables/schema/tables.schema.json)
set(QM_TABLES_GENERATOR ${PROJECT_SOURCE_DIR}/scripts/gen_tables.py)
set(QM_TABLES_OUT ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(QM_TABLES_FILES ${QM_TABLES_OUT}/tables/TableFamilies.h ${QM_TABLES_OUT}/tables/TableList.cpp)
foreach(k RANGE 7)
  list(APPEND QM_TABLES_FILES ${QM_TABLES_OUT}/tables/TableFamilies_${k}.cpp)
endforeach()
add_custom_command(
  OUTPUT ${QM_TABLES_FILES}
  COMMAND Python3::Interpreter ${QM_TABLES_GENERATOR} ${QM_TABLES_SCHEMA} ${QM_TABLES_OUT}
  DEPENDS ${QM_TABLES_SCHEMA} ${QM_TABLES_GENERATOR}
  COMMENT "Generating the table families from tables.schema.json"
  VERBATIM)
target_sources(qm_game PRIVATE ${QM_TABLES_FILES})
# Line tables only for the generated code: full debug info of its hundreds of row types doubles the compile time.
set_source_files_properties(${QM_TABLES_FILES} PROPERTIES COMPILE_OPTIONS "-g1")
