# The few shapes of target that the tree is made of.

# Adds every sub-folder that has a CMakeLists.txt, but for those named after EXCEPT.
function(talvo_add_subdirectories)
    cmake_parse_arguments(arg "" "" "EXCEPT" ${ARGN})
    file(GLOB lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS "*/CMakeLists.txt")
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_ITEM folders ${arg_EXCEPT})
    foreach(folder IN LISTS folders)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# A set of precompiled headers, with the options and libraries that its users share.
function(talvo_add_precompiled name)
    cmake_parse_arguments(arg "" "" "HEADERS;OPTIONS;LIBS" ${ARGN})
    add_library(talvo_uses_${name} INTERFACE)
    target_compile_options(talvo_uses_${name} INTERFACE ${arg_OPTIONS})
    target_link_libraries(talvo_uses_${name} INTERFACE ${arg_LIBS})

    set(source "${PROJECT_BINARY_DIR}/precompiled/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(talvo_precompiled_${name} STATIC EXCLUDE_FROM_ALL "${source}")
    target_link_libraries(talvo_precompiled_${name} PRIVATE talvo_uses_${name})
    target_precompile_headers(talvo_precompiled_${name} PRIVATE ${arg_HEADERS})
endfunction()

# Compiles a target with one of the sets: library (QtCore, always optimised), core or widgets.
function(talvo_use_precompiled target name)
    target_link_libraries(${target} PRIVATE talvo_uses_${name})
    target_precompile_headers(${target} REUSE_FROM talvo_precompiled_${name})
    set_target_properties(${target} PROPERTIES
        DEFINE_SYMBOL "" UNITY_BUILD ${TALVO_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 14)
    if(TALVO_UNITY_BUILD) # GCC takes the batched sources for headers
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

set(talvo_standard_headers
    <algorithm> <array> <atomic> <chrono> <condition_variable> <deque> <functional> <map> <memory> <mutex>
    <optional> <set> <string> <string_view> <thread> <unordered_map> <variant> <vector>)
set(talvo_program_options $<$<BOOL:${TALVO_QUICK_BUILD}>:-O0>)

talvo_add_precompiled(library HEADERS ${talvo_standard_headers} <QtCore> LIBS Qt5::Core)
talvo_add_precompiled(core HEADERS ${talvo_standard_headers} <QtCore> OPTIONS ${talvo_program_options} LIBS Qt5::Core)
talvo_add_precompiled(widgets
    HEADERS ${talvo_standard_headers} <QtWidgets> OPTIONS ${talvo_program_options} LIBS Qt5::Widgets)

# A layer or feature of the program: the static library talvo_<name>, whose folder is on its users' include path.
#
#   talvo_add_layer(<name> [NO_WIDGETS] SOURCES <file>... [LIBS <target>...] [PRIVATE_LIBS <target>...])
#
# A header is found by moc when it stands beside a source of its own name; list any other one among the sources.
function(talvo_add_layer name)
    cmake_parse_arguments(arg "NO_WIDGETS" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    set(target talvo_${name})
    add_library(${target} STATIC ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF AUTOGEN_PARALLEL 2)
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${arg_LIBS} PRIVATE ${arg_PRIVATE_LIBS})
    if(arg_NO_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt5::Core)
        talvo_use_precompiled(${target} core)
    else()
        target_link_libraries(${target} PUBLIC Qt5::Widgets)
        talvo_use_precompiled(${target} widgets)
    endif()
endfunction()

# One of the three shared libraries. It shows the headers in include/ and exports only what is marked visible there.
#
#   talvo_add_shared_library(<name> SOURCES <file>... [LIBS <target>...] [PRIVATE_LIBS <target>...])
function(talvo_add_shared_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} SHARED ${arg_SOURCES})
    target_include_directories(${name} PUBLIC include PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC talvo_records ${arg_LIBS} PRIVATE Threads::Threads ${arg_PRIVATE_LIBS})
    if(NOT TALVO_SANITIZERS)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()

# A GoogleTest program in build/tests. CTest runs each of its cases in a process of its own.
#
#   talvo_add_test(<name> LABEL <area> [QT | GUI] [SERIAL] SOURCES <file>... [LIBS <target>...] [NEEDS <target>...])
#
# QT gives the cases an event loop and an empty application folder; GUI adds widgets, the generated assets and an
# X server of their own. NEEDS names programs or files that must be built before the cases can run. SERIAL cases
# run while no other does.
function(talvo_add_test name)
    cmake_parse_arguments(arg "QT;GUI;SERIAL" "LABEL;TIMEOUT" "SOURCES;LIBS;NEEDS" ${ARGN})
    set(kind plain)
    if(arg_QT)
        set(kind qt)
    elseif(arg_GUI)
        set(kind gui)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 180)
    endif()

    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    if(NOT kind STREQUAL plain)
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
    target_link_libraries(${name} PRIVATE talvo_test_main_${kind} ${arg_LIBS})
    talvo_use_precompiled(${name} test_${kind})
    if(arg_GUI)
        list(APPEND arg_NEEDS talvo_assets)
    endif()
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_PREFIX "${arg_LABEL}/"
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${arg_TIMEOUT} RUN_SERIAL ${arg_SERIAL})
endfunction()

# The target `headers` compiles every header below the calling folder alone, each with the flags of the nearest folder
# above it that builds a library (a compiled one before one of headers only, and any before a program), so that a header that leans on what its includer brought in fails to
# build. No other target needs it.
function(talvo_add_header_check)
    add_custom_target(headers)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    foreach(header IN LISTS headers)
        get_filename_component(folder "${header}" DIRECTORY)
        set(owner "")
        while(NOT owner AND folder MATCHES "^${CMAKE_CURRENT_SOURCE_DIR}")
            if(EXISTS "${folder}/CMakeLists.txt")
                get_directory_property(targets DIRECTORY "${folder}" BUILDSYSTEM_TARGETS)
                foreach(kinds "STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY" "INTERFACE_LIBRARY" "EXECUTABLE")
                    foreach(target IN LISTS targets)
                        get_target_property(type ${target} TYPE)
                        if(NOT owner AND type MATCHES "^(${kinds})$")
                            set(owner ${target})
                        endif()
                    endforeach()
                endforeach()
            endif()
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
        if(owner)
            file(RELATIVE_PATH name "${CMAKE_CURRENT_SOURCE_DIR}" "${header}")
            set(source "${PROJECT_BINARY_DIR}/headers/${name}.cpp")
            file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
            list(APPEND sources_of_${owner} "${source}")
            list(APPEND owners ${owner})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES owners)
    foreach(owner IN LISTS owners)
        set(check talvo_headers_of_${owner})
        add_library(${check} OBJECT EXCLUDE_FROM_ALL ${sources_of_${owner}})
        add_dependencies(headers ${check})
        get_target_property(type ${owner} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY") # headers only, with what their users get
            target_link_libraries(${check} PRIVATE ${owner})
            continue()
        endif()
        foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES)
            get_target_property(value ${owner} ${property})
            if(value)
                set(${property} "${value}")
            else()
                set(${property} "")
            endif()
        endforeach()
        target_include_directories(${check} PRIVATE ${INCLUDE_DIRECTORIES})
        target_compile_definitions(${check} PRIVATE ${COMPILE_DEFINITIONS})
        target_compile_options(${check} PRIVATE ${COMPILE_OPTIONS})
        target_link_libraries(${check} PRIVATE ${LINK_LIBRARIES})
    endforeach()
endfunction()
