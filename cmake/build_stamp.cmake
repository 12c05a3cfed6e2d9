# Writes the build stamp that the game shows in error reports and on the test start screen: job, date,
# number, revision, application id and compile symbols, separated by ideographic spaces (U+3000).
#
# The date and the revision are those of the checked-out commit, so that the stamp, and with it the build,
# changes only when the sources do. A build job may name itself and number its builds through the environment
# variables KELM_BUILD_JOB and KELM_BUILD_NUMBER; without them the job is the build folder's name and the number 0.

function(kelm_build_stamp output)
    set(job "$ENV{KELM_BUILD_JOB}")
    if(job STREQUAL "")
        get_filename_component(job ${PROJECT_BINARY_DIR} NAME)
    endif()
    set(number "$ENV{KELM_BUILD_NUMBER}")
    if(number STREQUAL "")
        set(number 0)
    endif()

    find_package(Git QUIET)
    set(date "")
    set(revision 0)
    if(GIT_FOUND)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${GIT_EXECUTABLE} log -1
                                --date=format-local:%Y-%m-%d_%H-%M-%S --format=%cd
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE date
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(date STREQUAL "") # no repository: the time of the configuration
        string(TIMESTAMP date "%Y-%m-%d_%H-%M-%S" UTC)
    endif()
    if(revision STREQUAL "")
        set(revision 0)
    endif()

    set(symbols "")
    foreach(option ENABLE_RELEASE KELM_SANITIZE KELM_FUZZ)
        if(${option})
            list(APPEND symbols ${option})
        endif()
    endforeach()
    list(JOIN symbols ";" symbols)

    set(space "　") # U+3000
    set(stamp "${job}${space}${date}${space}${number}${space}${revision}${space}kelm${space}${symbols}")
    # Written only when it differs, so that a new configuration alone rebuilds nothing.
    file(CONFIGURE OUTPUT ${output} CONTENT
         "// Written by the build from cmake/build_stamp.cmake.\n#include \"core/settings/build_info.h\"\n\nnamespace kelm {\nconst string_view BuildInfo::CONTENT = \"${stamp}\";\n}\n"
         @ONLY)
endfunction()
