# Content: generated tables and language files match their sources and keep the readers' rules.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME content_check COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/content/check.py)
add_test(NAME content_check_balance COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content/check_balance_test.py)
add_test(NAME content_check_panel_lookups COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content/check_panel_lookups_test.py)
add_test(NAME content_check_language_glyphs COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content/check_language_glyphs_test.py)
add_test(NAME content_check_icons COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content/check_icons_test.py)
add_test(NAME content_check_shown_texts COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content/check_shown_texts_test.py)
add_test(NAME content_played_figures COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content/played_figures_test.py)
