# quillmere-tool save: dumps a Mono-written stream (big integers in decimal) and refuses a truncated one.
set(QM_SAVE_CORPUS ${PROJECT_SOURCE_DIR}/tests/engine/serial/corpus)
add_test(NAME save_dump_reads_mono_stream
  COMMAND $<TARGET_FILE:quillmere-tool> save dump ${QM_SAVE_CORPUS}/good/everything-mono.bin)
set_tests_properties(save_dump_reads_mono_stream PROPERTIES
  PASS_REGULAR_EXPRESSION "BigInteger \\(library 3\\) = 1267650600228229401496703205381")
add_test(NAME save_check_refuses_truncated
  COMMAND $<TARGET_FILE:quillmere-tool> save check ${QM_SAVE_CORPUS}/bad/truncated-member-values.bin)
set_tests_properties(save_check_refuses_truncated PROPERTIES WILL_FAIL TRUE)
