# Hubs and packs export the same plain names, and ELF resolves through the global scope first. Every
# hub and pack is therefore built with hidden visibility, exports exactly its list of names through a
# version script, binds its own references inside itself (-Bsymbolic) and keeps the project code it
# links from static libraries local (--exclude-libs).
#
# zelk_bind_inside(<target> EXPORTS name...)
function(zelk_bind_inside target)
  cmake_parse_arguments(ARG "" "" "EXPORTS" ${ARGN})
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}.exports")
  list(JOIN ARG_EXPORTS ";\n    " names)
  file(CONFIGURE OUTPUT "${script}" CONTENT "{\n  global:\n    ${names};\n  local: *;\n};\n")
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE
    -Wl,-Bsymbolic -Wl,--exclude-libs,ALL -Wl,--version-script=${script})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${script}")
endfunction()
