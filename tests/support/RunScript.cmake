# Runs one recorded headless script in a fresh folder of the temporary
# folder (its store, and the pictures it takes by relative path), removed
# afterwards unless the run fails. -DGAME=... -DSCRIPT=... -DSERVICES=...
# [-DWINDOW=WxH: the window the screen is laid out for]
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(temp "$ENV{TMPDIR}")
else()
  set(temp "/tmp")
endif()
string(RANDOM LENGTH 12 suffix)
get_filename_component(name "${SCRIPT}" NAME_WE)
set(window_args)
if(DEFINED WINDOW)
  set(window_args --window "${WINDOW}")
  string(APPEND name "-${WINDOW}")
endif()
set(folder "${temp}/coinspire-script-${name}-${suffix}")
file(MAKE_DIRECTORY "${folder}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{COINSPIRE_SERVICES} "${SERVICES}")
execute_process(
  COMMAND "${GAME}" --headless --seed 1 --data-dir "${folder}/store" --script "${SCRIPT}" ${window_args}
  WORKING_DIRECTORY "${folder}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the game ended with ${status}; its folder is kept: ${folder}")
endif()
file(REMOVE_RECURSE "${folder}")
