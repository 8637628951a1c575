# The title over a data folder whose sign-in file broke after a first start, played by pointer.
# Run as a script: cmake -DAUTOPLAY=... -DSCRIPTS=... -DWORK=... -P DamagedFolder.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${AUTOPLAY} script ${SCRIPTS}/first_start.play --data-dir ${WORK}/data
                OUTPUT_VARIABLE first ERROR_QUIET TIMEOUT 120)
if(NOT first MATCHES "\"result\":\"ok\"")
  message(FATAL_ERROR "the first start failed: ${first}")
endif()
file(WRITE ${WORK}/data/session.json "{\"uid\":\"ab")
execute_process(COMMAND ${AUTOPLAY} script ${SCRIPTS}/session.play --data-dir ${WORK}/data
                        --shots ${WORK}/shots
                OUTPUT_VARIABLE played ERROR_QUIET TIMEOUT 150)
message("${played}")
if(NOT played MATCHES "\\{\"result\":\"ok\"\\}")
  message(FATAL_ERROR "the damaged sign-in file was not handled by pointer")
endif()
if(NOT EXISTS ${WORK}/data/session.json.damaged)
  message(FATAL_ERROR "the damaged sign-in file was not kept aside")
endif()
