# The house: which src/ folder may include which (tools/layers/layers.rules, with the crossings still
# tolerated in crossings.allow) and no import circle in the content generators.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME house_layers COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/layers/check.py)
add_test(NAME house_layers_checker COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/tools/layers_test.py)
