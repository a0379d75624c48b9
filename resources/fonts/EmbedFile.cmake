# Writes the bytes of INPUT as the EmbeddedFont SYMBOL into the C++ file OUTPUT.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line keeps the generated file readable in a debugger.
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT}; do not edit.\n"
  "#include \"resources/fonts/EmbeddedFont.h\"\n\n"
  "namespace {\nunsigned char const kBytes[${size}] = {\n${bytes}\n};\n}  // namespace\n\n"
  "ui::EmbeddedFont const ui::${SYMBOL}{kBytes, sizeof kBytes};\n")
