# cmake -DSOURCE=… -DPARTS=a.svg;b.svg -DOUTPUT=… -P art-source.cmake
#
# Writes one illustration as a file that stands alone: the drawing with the
# shared parts it places copied into its own <defs>, each reference pointing
# there. The book renders the art itself at the size it is shown, and Qt's
# SVG reader follows references only within the one document.
file(READ ${SOURCE} svg)
set(defs "")
foreach(part ${PARTS})
    file(READ ${part} text)
    string(FIND "${text}" "<defs>" open)
    string(FIND "${text}" "</defs>" close)
    if(open LESS 0 OR close LESS open)
        message(FATAL_ERROR "${part} holds no <defs>")
    endif()
    math(EXPR from "${open} + 6")
    math(EXPR length "${close} - ${from}")
    string(SUBSTRING "${text}" ${from} ${length} inner)
    string(APPEND defs "${inner}")
endforeach()
string(REGEX REPLACE "href=\"parts/[a-z]+\\.svg#" "xlink:href=\"#" svg "${svg}")
string(FIND "${svg}" "<svg " root)
string(SUBSTRING "${svg}" ${root} -1 rest)
string(FIND "${rest}" ">" end)
math(EXPR split "${root} + ${end}")
string(SUBSTRING "${svg}" 0 ${split} head)
math(EXPR split "${split} + 1")
string(SUBSTRING "${svg}" ${split} -1 tail)
file(WRITE ${OUTPUT} "${head} xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<defs>${defs}</defs>${tail}")
