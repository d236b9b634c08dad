# Makes one command's manual page from its own --help and --version with help2man, gzipped:
#   cmake -DHELP2MAN=<help2man> -DPROGRAM=<program> -DINCLUDE=<include or empty> -DEPOCH=<seconds>
#         -DSCRATCH=<folder> -DOUTPUT=<page>.1.gz -P MakeManPage.cmake
# The program runs on a fresh account in the C locale, so the page is in English whatever the
# builder's settings; since --help and --version must touch no file, anything left in that account
# fails the build. EPOCH (the changelog's date) is the page's date, so the page is the same each build.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/home")
set(account env -i "HOME=${SCRATCH}/home" "XDG_CONFIG_HOME=${SCRATCH}/home/.config" "PATH=/usr/bin:/bin"
  LC_ALL=C.UTF-8 "SOURCE_DATE_EPOCH=${EPOCH}")

# The NAME line is the summary, the help's second line.
execute_process(COMMAND ${account} "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
string(REPLACE "\n" ";" lines "${help}")
list(LENGTH lines count)
if(NOT status EQUAL 0 OR count LESS 2)
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}: ${help}")
endif()
list(GET lines 1 summary)
string(REGEX REPLACE "\\.$" "" summary "${summary}")

get_filename_component(page "${OUTPUT}" NAME_WLE)
set(include_arguments)
if(INCLUDE)
  set(include_arguments "--include=${INCLUDE}")
endif()
execute_process(COMMAND ${account} "${HELP2MAN}" --no-info --section=1 "--source=Vexa suite"
    "--manual=Vexa suite" "--name=${summary}" ${include_arguments} "--output=${SCRATCH}/${page}" "${PROGRAM}"
  RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${error}")
endif()

# help2man leaves the backslash of the older programs' hand-over separator "/|\" as it is, which
# troff would read as an escape.
file(READ "${SCRATCH}/${page}" text)
string(REPLACE "/|\\" "/|\\(rs" text "${text}")
file(WRITE "${SCRATCH}/${page}" "${text}")

file(GLOB_RECURSE touched LIST_DIRECTORIES true "${SCRATCH}/home/*")
if(touched)
  message(FATAL_ERROR "${PROGRAM} --help or --version made files: ${touched}")
endif()
execute_process(COMMAND gzip -9nf "${SCRATCH}/${page}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${SCRATCH}/${page}")
endif()
file(RENAME "${SCRATCH}/${page}.gz" "${OUTPUT}")
file(REMOVE_RECURSE "${SCRATCH}")
