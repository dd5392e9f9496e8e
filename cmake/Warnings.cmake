# Warnings for the project's own targets: call vuzla_warnings(target).
function(vuzla_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                         -Werror=return-type)
endfunction()
