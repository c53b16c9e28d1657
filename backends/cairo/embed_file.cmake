# Turns a binary file into a C++ source with a byte array, at build time.
#   cmake -DIN=file.ttf -DOUT=file.cpp -DSYMBOL=name -P embed_file.cmake
# The source defines `const unsigned char SYMBOL[]` and `const unsigned long SYMBOL_size` in namespace fonts.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
       bytes "${bytes}")
get_filename_component(from "${IN}" NAME)
file(WRITE "${OUT}.tmp"
     "// Generated at build time from ${from}; do not edit.\n"
     "namespace fonts {\n"
     "extern const unsigned char ${SYMBOL}[];\n"
     "extern const unsigned long ${SYMBOL}_size;\n"
     "const unsigned char ${SYMBOL}[] = {\n${bytes}};\n"
     "const unsigned long ${SYMBOL}_size = ${size};\n"
     "}  // namespace fonts\n")
file(RENAME "${OUT}.tmp" "${OUT}")
