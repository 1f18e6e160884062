# Language level, warnings, sanitizers and output folders, the same for every target.

set(TALVO_SANITIZERS "" CACHE STRING "Value for -fsanitize=, such as address,undefined")
option(TALVO_QUICK_BUILD "Leave the program's own layers unoptimised, for short edit-and-run cycles" OFF)
option(TALVO_UNITY_BUILD "Compile Qt sources in batches: most of a small source's time goes into the headers" OFF)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH "$ORIGIN;$ORIGIN/../lib")

# Qt asks for -fPIC everywhere, and a precompiled header serves only sources built with its own flags.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
add_compile_definitions(QT_MESSAGELOGCONTEXT QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

if(TALVO_SANITIZERS)
    add_compile_options(-fsanitize=${TALVO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TALVO_SANITIZERS})
    # GCC's flow analysis reports paths that only the instrumentation has.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    if(TALVO_SANITIZERS MATCHES "address")
        add_library(talvo_keep_libraries_loaded OBJECT "${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.c")
        set(executable "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
        link_libraries("$<${executable}:talvo_keep_libraries_loaded>")
        add_link_options("$<${executable}:LINKER:--export-dynamic-symbol=dlclose>")
    endif()
endif()

find_program(TALVO_CCACHE ccache)
if(TALVO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${TALVO_CCACHE}")
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(TALVO_MOLD mold)
if(TALVO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
