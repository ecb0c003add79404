# Run by the CTest test fuzz_targets_build (label "fuzz"): configures the fuzzing build of the tree
# (clang, KT_FUZZ=ON, as scripts/fuzz.sh does) in BINARY and builds every harness, so that the fuzz
# targets keep building. It runs none of them.
#   cmake -DSOURCE=<tree> -DBINARY=<build folder> [-DJOBS=<n>] -P KtFuzzBuild.cmake
foreach(variable SOURCE BINARY)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "KtFuzzBuild.cmake needs -D${variable}=...")
    endif()
endforeach()
if(NOT DEFINED JOBS)
    set(JOBS 4)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_BUILD_TYPE=Debug
            -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
            -DKT_FUZZ=ON -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCHMARKS=OFF
    RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The fuzzing build could not be configured in ${BINARY}.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --target fuzz_all --parallel ${JOBS}
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "The fuzz targets do not build (see above).")
endif()
