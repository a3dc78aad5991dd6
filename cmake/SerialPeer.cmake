# The save format's peer: a small C# program run on Mono, whose BinaryFormatter writes the fixture graphs
# our reader must read and checks the streams our writer produces. Optional: skipped when Mono is absent.
find_program(QM_MCS mcs)
find_program(QM_MONO mono)
if(QM_MCS AND QM_MONO)
  set(QM_SERIAL_PEER_DIR ${PROJECT_BINARY_DIR}/serial-peer)
  set(peer_src ${PROJECT_SOURCE_DIR}/tests/engine/serial/peer/SerialPeer.cs)
  add_custom_command(OUTPUT ${QM_SERIAL_PEER_DIR}/SerialPeer.exe
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QM_SERIAL_PEER_DIR}
    COMMAND ${QM_MCS} -nologo -optimize+ -r:System.Numerics.dll -out:${QM_SERIAL_PEER_DIR}/SerialPeer.exe ${peer_src}
    DEPENDS ${peer_src} VERBATIM)
  add_custom_command(OUTPUT ${QM_SERIAL_PEER_DIR}/everything.bin ${QM_SERIAL_PEER_DIR}/late.bin
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${QM_MONO} ${QM_SERIAL_PEER_DIR}/SerialPeer.exe write ${QM_SERIAL_PEER_DIR}
    DEPENDS ${QM_SERIAL_PEER_DIR}/SerialPeer.exe VERBATIM)
  add_custom_target(serial_peer ALL DEPENDS ${QM_SERIAL_PEER_DIR}/everything.bin ${QM_SERIAL_PEER_DIR}/late.bin)
  foreach(target IN ITEMS engine_tests quillmere-bench)
    if(TARGET ${target})
      target_compile_definitions(${target} PRIVATE
        QM_SERIAL_PEER_DIR="${QM_SERIAL_PEER_DIR}" QM_MONO="${QM_MONO}")
      add_dependencies(${target} serial_peer)
    endif()
  endforeach()
else()
  message(STATUS "mcs or mono not found: the save-format peer tests will be skipped")
endif()
