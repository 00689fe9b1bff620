# Embeds PROJECT_VERSION (major.minor.patch.tweak) as the executable's version
# record: a 52-byte fixed version record in the ELF note section
# ".note.ombrisk.version" (note name "Ombrisk", type 1), which
# ReadFixedFileInfo reads back from the file.
set_property(GLOBAL PROPERTY DULO_VERSION_RECORD_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/versionrecord.cpp.in)

function(dulo_embed_version_record target)
  get_property(template GLOBAL PROPERTY DULO_VERSION_RECORD_TEMPLATE)
  foreach(part MAJOR MINOR PATCH TWEAK)
    set(value "${PROJECT_VERSION_${part}}")
    if(value STREQUAL "")
      set(value 0)
    endif()
    if(value GREATER 65535)
      message(FATAL_ERROR "Version part ${part} (${value}) does not fit in 16 bits")
    endif()
    set(DULO_VERSION_${part} ${value})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_versionrecord.cpp)
  configure_file(${template} ${output} @ONLY)
  target_sources(${target} PRIVATE ${output})
endfunction()
