# cmake -DMAKER=… -DOUTPUT=… -P make_backdrops.cmake: runs the backdrop maker headless. Should it
# fail, OUTPUT is removed, so no empty or earlier set stands in for this build's, and the build
# stops with the maker's reason; the next build runs the maker again.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${MAKER} ${OUTPUT}.new RESULT_VARIABLE result ERROR_VARIABLE reason)
if(result EQUAL 0)
  if(reason)
    message(STATUS "${reason}")
  endif()
  file(RENAME ${OUTPUT}.new ${OUTPUT})
else()
  file(REMOVE ${OUTPUT}.new ${OUTPUT})
  message(FATAL_ERROR "backdrop_maker failed (${result}): ${reason}")
endif()
