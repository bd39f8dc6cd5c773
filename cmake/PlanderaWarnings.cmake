# Compiler warnings and sanitizers shared by every Plandera target.
add_library(plandera_options INTERFACE)
target_compile_options(plandera_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-align -Wnull-dereference -Wimplicit-fallthrough)
if(PLANDERA_WERROR)
  target_compile_options(plandera_options INTERFACE -Werror)
endif()
if(PLANDERA_SANITIZE)
  target_compile_options(plandera_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(plandera_options INTERFACE -fsanitize=address,undefined)
endif()
