# The packed bundle folder of the build lists every bundle, the scenes among them.
add_test(NAME bundles_list
  COMMAND $<TARGET_FILE:quillmere-tool> bundles list ${PROJECT_BINARY_DIR}/src/app/StreamingAssets/AllAssetBundles/Andriod)
set_tests_properties(bundles_list PROPERTIES PASS_REGULAR_EXPRESSION "capter_1  1 asset[^\n]*\n  scene +Capter_1")
