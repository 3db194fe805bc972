# Writes the C++ table of the schema files' names and SHA-256 checksums, so the program
# can tell whether a database holds every file it carries without reading the texts.
# Run by the build: cmake -DOUTPUT=<file.cpp> -DSOURCE_DIR=<folder> -DFILES="a.sql;b.sql" -P write_checksums.cmake
list(SORT FILES)
set(rows "")
foreach(name IN LISTS FILES)
  file(SHA256 "${SOURCE_DIR}/${name}" checksum)
  string(APPEND rows "    {\"${name}\", \"${checksum}\"},\n")
endforeach()
file(WRITE "${OUTPUT}.part"
"// Made by write_checksums.cmake from the schema files when the program is built.
#include \"schema_checksums.h\"

namespace schema {

std::span<const FileChecksum> builtChecksums()
{
    static constexpr FileChecksum kFiles[] = {
${rows}    };
    return kFiles;
}

} // namespace schema
")
file(COPY_FILE "${OUTPUT}.part" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.part")
