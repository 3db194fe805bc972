# cmake -DMAKER=… -DOUTPUT=… -P make_backdrops.cmake: runs the backdrop maker headless. Should it
# fail, an empty file stands in, and the program draws its backdrops itself.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${MAKER} ${OUTPUT}.new RESULT_VARIABLE result)
if(result EQUAL 0)
  file(RENAME ${OUTPUT}.new ${OUTPUT})
else()
  message(WARNING "backdrop_maker failed (${result}): the program draws its backdrops itself")
  file(REMOVE ${OUTPUT}.new)
  file(WRITE ${OUTPUT} "")
endif()
