# The engine's headers name no SDL or SQLite header, and the game (every
# folder of src/ but platform/) includes neither: system headers are found
# without the engine's private include folders, so the compiler alone would
# not notice; and no game source raises an event in its owner's place.
# -DSOURCE=<the src folder>
file(GLOB_RECURSE engine_headers "${SOURCE}/platform/*.h")
file(GLOB_RECURSE all_files "${SOURCE}/*.h" "${SOURCE}/*.cpp")
set(game_files "")
foreach(file IN LISTS all_files)
  if(NOT file MATCHES "^${SOURCE}/platform/")
    list(APPEND game_files "${file}")
  endif()
endforeach()
set(found "")
foreach(file IN LISTS engine_headers game_files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?(SDL[A-Za-z_]*|sqlite3)\\.h[>\"]")
  if(lines)
    list(APPEND found "${file}: ${lines}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "SDL or SQLite reached past the engine:\n${text}")
endif()

# Only an event's owner raises it: the stand-in for owners is for tests, and
# no game source names it.
set(raisers "")
foreach(file IN LISTS all_files)
  if(NOT file STREQUAL "${SOURCE}/platform/events/OwnedEvent.h")
    file(STRINGS "${file}" lines REGEX "RaiseAsOwner")
    if(lines)
      list(APPEND raisers "${file}")
    endif()
  endif()
endforeach()
if(raisers)
  list(JOIN raisers "\n" text)
  message(FATAL_ERROR "A game source raises an event in its owner's place:\n${text}")
endif()
