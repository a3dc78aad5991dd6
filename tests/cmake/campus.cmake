# Campus scenes and models: the committed files are what the campus generator writes from its layouts.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME campus_generated_up_to_date
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/content/scenes/generator/generate.py --check)
