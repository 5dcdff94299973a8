# flag_lines(files allowed pattern what): every line of files, but those
# allowed, that matches pattern is a failure, told with what and counted in
# failures. For the checks run as scripts over the sources.
function(flag_lines files allowed pattern what)
    set(count ${failures})
    foreach(file IN LISTS files)
        if(NOT file IN_LIST allowed)
            file(STRINGS "${file}" lines REGEX "${pattern}")
            foreach(line IN LISTS lines)
                message(SEND_ERROR "${file}: ${what}: ${line}")
                math(EXPR count "${count} + 1")
            endforeach()
        endif()
    endforeach()
    set(failures ${count} PARENT_SCOPE)
endfunction()
