# Runs scdoc, which reads standard input and writes standard output.
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result ERROR_VARIABLE error)
if(result)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "scdoc failed on ${INPUT}: ${error}")
endif()
