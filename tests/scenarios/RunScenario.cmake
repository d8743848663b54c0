# Plays one scenario file on the built game, as a person runs it, on a fresh data folder:
#   cmake -DGAME=umbrafold -DSCENARIO=file.txt -DDATA=folder -P RunScenario.cmake
# A line "# flags: ..." in the scenario gives the game more launch flags (--target 1).
# The game's standard error passes through: a failure names the file and line.
file(REMOVE_RECURSE ${DATA})
file(STRINGS ${SCENARIO} flagLines REGEX "^# flags: ")
set(flags "")
foreach(line ${flagLines})
  string(REGEX REPLACE "^# flags: " "" words "${line}")
  separate_arguments(words UNIX_COMMAND "${words}")
  list(APPEND flags ${words})
endforeach()
execute_process(COMMAND ${GAME} --headless --mute --data-dir ${DATA} --script ${SCENARIO} ${flags}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenario ${SCENARIO} failed (${result})")
endif()
