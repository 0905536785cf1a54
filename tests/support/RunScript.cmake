# Runs one recorded headless script against a fresh data folder in the
# temporary folder, removed afterwards, and fails with the game's status.
# -DGAME=... -DSCRIPT=... -DSERVICES=...
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 12 suffix)
get_filename_component(name "${SCRIPT}" NAME_WE)
set(folder "${temp}/coinspire-script-${name}-${suffix}")
file(MAKE_DIRECTORY "${folder}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{COINSPIRE_SERVICES} "${SERVICES}")
execute_process(
  COMMAND "${GAME}" --headless --seed 1 --data-dir "${folder}" --script "${SCRIPT}"
  RESULT_VARIABLE status)
file(REMOVE_RECURSE "${folder}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the game ended with ${status}")
endif()
