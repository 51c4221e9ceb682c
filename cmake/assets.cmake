# Gathers in build/assets all that the app reads while it runs.

set(assetsDir ${PROJECT_BINARY_DIR}/assets)
set(contentDir ${PROJECT_SOURCE_DIR}/content)
set(assets)

function(copy_asset from to)
    add_custom_command(OUTPUT ${assetsDir}/${to} DEPENDS ${from} COMMENT "Copying ${to}"
        COMMAND install -D -m 644 ${from} ${assetsDir}/${to} VERBATIM)
    set(assets ${assets} ${assetsDir}/${to} PARENT_SCOPE)
endfunction()

# build_asset(COMMAND SOURCE_FOLDER TO DEPENDENCY...): a file that quorbix-content makes from a system package.
function(build_asset command from to)
    cmake_path(GET to PARENT_PATH folder)
    add_custom_command(OUTPUT ${assetsDir}/${to} DEPENDS quorbix-content ${ARGN} COMMENT "Building ${to}"
        COMMAND ${CMAKE_COMMAND} -E make_directory ${assetsDir}/${folder}
        COMMAND quorbix-content ${command} ${from} ${contentDir} ${assetsDir}/${to} VERBATIM)
    set(assets ${assets} ${assetsDir}/${to} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${contentDir} ${contentDir}/*)
foreach(table IN LISTS tables)
    copy_asset(${contentDir}/${table} content/${table})
endforeach()

foreach(font Manrope-ExtraBold.ttf Manrope-SemiBold.ttf MaterialIcons-Regular.ttf NotoColorEmoji.ttf)
    find_file(font_${font} ${font} REQUIRED PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES manrope material-design-icons-iconfont noto)
    copy_asset(${font_${font}} fonts/${font})
endforeach()

copy_asset(${PROJECT_SOURCE_DIR}/config/settings.json settings.json)

list(TRANSFORM tables PREPEND ${contentDir}/)
build_asset(dictionary /usr/share/dict/scowl dictionary.bin ${tables})
build_asset(quotations /usr/share/games/fortunes content/guessing/quotations.tsv ${tables})

add_custom_target(assets ALL DEPENDS ${assets})
foreach(program quorbix quorbix-drive quorbix-sheets quorbix-bench)
    add_dependencies(${program} assets)
endforeach()

# The pictures of the games in play. They are taken anew whenever a game changes, so of all programs only the app
# itself waits for them; the others show a game's menu picture while they are missing.
set(shares 4)
set(stamps)
foreach(share RANGE 1 ${shares})
    set(stamp ${PROJECT_BINARY_DIR}/screenshots-${share}.stamp)
    add_custom_command(OUTPUT ${stamp} DEPENDS quorbix-screenshots ${assets} COMMENT "Taking screenshots (${share}/${shares})"
        COMMAND quorbix-screenshots ${share} ${shares}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp} VERBATIM)
    list(APPEND stamps ${stamp})
endforeach()
add_custom_target(screenshots ALL DEPENDS ${stamps})
add_dependencies(screenshots assets)
add_dependencies(quorbix screenshots)
