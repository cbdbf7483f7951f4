if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tumbra2 needs Clang 19 or later (g++ 12 miscompiles coroutines). "
                        "Run ./play, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_options(-Wno-deprecated-declarations) # The std::stable_sort of libstdc++ 12 trips this one itself.
add_compile_options(-ffp-contract=off) # The same input must give the same game on every processor.

find_program(CCACHE ccache)
if(CCACHE)
    # With paths taken relative to the checkout, all checkouts share one cache. With debug information ccache would
    # also tell them apart by the build folder, unless that is named relative to the checkout too.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
    add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(TUMBRA2_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TUMBRA2_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
