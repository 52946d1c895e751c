include(GenerateExportHeader)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
set(CMAKE_VERIFY_INTERFACE_HEADER_SETS ON)

add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Woverloaded-virtual -Wsuggest-override)
endif()

if(KAMPROFILE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Adds a versioned shared library, known to its users as KamProfile::<name>, with its <name>_export.h.
function(kamprofile_add_library name)
    add_library(${name} SHARED)
    add_library(KamProfile::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_compile_features(${name} PUBLIC cxx_std_17)

    set(generated ${CMAKE_CURRENT_BINARY_DIR}/include)
    generate_export_header(${name} EXPORT_FILE_NAME ${generated}/${name}_export.h)
    target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${generated} FILES ${generated}/${name}_export.h)
endfunction()
