# Runs one fuzz target for a bounded time from its committed seeds. The corpus
# it grows goes to a fresh directory in the build tree, so every run starts
# from the same seeds and the committed ones stay as they are.
#   cmake -DFUZZER=<program> -DSEEDS=<dir> -DWORK=<dir> -DSECONDS=<n>
#         [-DOPTIONS=<libFuzzer flags, ;-separated>] -P run_bounded.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/crashes")
execute_process(
  COMMAND "${FUZZER}" -seed=1 -max_total_time=${SECONDS} -print_final_stats=1
          "-artifact_prefix=${WORK}/crashes/" ${OPTIONS} "${WORK}/corpus" "${SEEDS}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}/crashes")
endif()
