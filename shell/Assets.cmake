# The game's pictures and its help, beside the program. The pictures are drawn by
# scripts/make-art (ImageMagick); without it the game runs without them.
set(KORVANE_IMAGES ${KORVANE_GAME_DIR}/images)
set(KORVANE_ART
    ${KORVANE_IMAGES}/chalkboard800.jpg ${KORVANE_IMAGES}/chalkboard1024.jpg
    ${KORVANE_IMAGES}/intro.png ${KORVANE_IMAGES}/tv.gif ${KORVANE_IMAGES}/logo.png
    ${KORVANE_IMAGES}/inbox.png ${KORVANE_IMAGES}/close.png ${KORVANE_IMAGES}/icon.png
    ${KORVANE_IMAGES}/scroll.png ${KORVANE_IMAGES}/dscroll.png
    ${KORVANE_IMAGES}/actlogo.png ${KORVANE_IMAGES}/top25.png)
find_program(KORVANE_CONVERT convert)
if(KORVANE_CONVERT)
    add_custom_command(
        OUTPUT ${KORVANE_ART}
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-art ${KORVANE_IMAGES}
        DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-art
        COMMENT "Drawing the game's pictures")
    add_custom_target(game_art ALL DEPENDS ${KORVANE_ART})
else()
    message(WARNING "ImageMagick's convert was not found: the game will show no pictures")
    add_custom_target(game_art)
endif()

add_custom_command(
    OUTPUT ${KORVANE_GAME_DIR}/help.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/shell/help/help.html
            ${KORVANE_GAME_DIR}/help.html
    DEPENDS ${CMAKE_SOURCE_DIR}/shell/help/help.html
    COMMENT "Copying the help")
add_custom_target(game_help ALL DEPENDS ${KORVANE_GAME_DIR}/help.html)

if(TARGET hoopvale)
    add_dependencies(hoopvale game_art game_help)
endif()
