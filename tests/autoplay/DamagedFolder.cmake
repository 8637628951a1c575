# The title over a data folder broken after a first start, played by pointer: MODE session
# breaks the sign-in file, MODE database the server's database. Run as a script:
#   cmake -DAUTOPLAY=... -DSCRIPTS=... -DWORK=... -DMODE=session|database -P DamagedFolder.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${AUTOPLAY} script ${SCRIPTS}/first_start.play --data-dir ${WORK}/data
                OUTPUT_VARIABLE first ERROR_QUIET TIMEOUT 120)
if(NOT first MATCHES "\"result\":\"ok\"")
  message(FATAL_ERROR "the first start failed: ${first}")
endif()
if(MODE STREQUAL "session")
  file(WRITE ${WORK}/data/session.json "{\"uid\":\"ab")
else()
  file(REMOVE ${WORK}/data/server/morvandel.db-wal ${WORK}/data/server/morvandel.db-shm)
  file(WRITE ${WORK}/data/server/morvandel.db "this is not a database, and it is not empty")
endif()
execute_process(COMMAND ${AUTOPLAY} script ${SCRIPTS}/${MODE}.play --data-dir ${WORK}/data
                        --shots ${WORK}/shots
                OUTPUT_VARIABLE played ERROR_QUIET TIMEOUT 150)
message("${played}")
if(NOT played MATCHES "\\{\"result\":\"ok\"\\}")
  message(FATAL_ERROR "the damaged ${MODE} was not handled by pointer")
endif()
if(MODE STREQUAL "session" AND NOT EXISTS ${WORK}/data/session.json.damaged)
  message(FATAL_ERROR "the damaged sign-in file was not kept aside")
endif()
