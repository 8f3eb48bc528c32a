# Bakes Assets/Sources into build/Baked, one rule for each file.

pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0)
set_target_properties(PkgConfig::Svg PROPERTIES INTERFACE_COMPILE_OPTIONS "")  # -pthread spoils the precompiled header.

# It takes no more of the engine than it needs, or every change there would bake everything again.
add_program(bake SOURCES tools/bake/*.cpp src/core/*.cpp src/engine/resources/Data.cpp
            LAYERS PkgConfig::Libraries PkgConfig::Svg)
target_include_directories(bake PRIVATE src)

add_custom_target(baked)

function(bake_all sourceExtension outputExtension)
    set(folder ${PROJECT_SOURCE_DIR}/Assets/Sources)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*${sourceExtension})
    foreach(source IN LISTS sources)
        string(REPLACE ${sourceExtension} ${outputExtension} output ${PROJECT_BINARY_DIR}/Baked/${source})
        add_custom_command(OUTPUT ${output} COMMAND bake ${folder}/${source} ${output}
                           DEPENDS bake ${folder}/${source} ${ARGN} COMMENT "Baking ${source}" VERBATIM)
        target_sources(baked PRIVATE ${output})
    endforeach()
endfunction()

bake_all(.svg .png)
bake_all(.sound.yaml .wav ${PROJECT_SOURCE_DIR}/Assets/Sources/Audio/Instruments.yaml)
