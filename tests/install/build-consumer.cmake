# Configures, builds and runs the consumer against the installed prefix.
file(REMOVE_RECURSE "${BUILD}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BUILD}" -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${PREFIX}"
    # A sanitized library needs a sanitized application: the runtime must come first.
    "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}"
    RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "configuring the consumer failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD}" RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "building the consumer failed")
endif()
execute_process(COMMAND "${BUILD}/consumer" RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(result)
    message(FATAL_ERROR "the consumer failed: ${output}")
endif()

# The pkg-config file is relocatable: it names the prefix it was installed to.
file(GLOB_RECURSE pc_files "${PREFIX}/*/lexora.pc")
list(GET pc_files 0 pc_file)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
execute_process(COMMAND pkg-config --cflags --libs lexora RESULT_VARIABLE result OUTPUT_VARIABLE flags)
if(result OR NOT flags MATCHES "-llexora" OR NOT flags MATCHES "test-install")
    message(FATAL_ERROR "pkg-config gave: ${flags}")
endif()
