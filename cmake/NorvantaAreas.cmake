# Each source area (src/<area>/) is one static library, named nv_<area>
# with "/" turned into "_". Areas may call each other freely, so the
# program and the tests link them all as one group (nv_all).

set(NV_SYSTEM_LIBS
  user32 gdi32 comctl32 comdlg32 shell32 shlwapi ole32 oleaut32 uuid
  gdiplus uxtheme dwmapi msimg32 version advapi32 winmm psapi mpr
  netapi32 wininet urlmon crypt32 imm32 shcore)

function(nv_common_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_definitions(${target} PUBLIC
    UNICODE _UNICODE NOMINMAX WINVER=0x0A00 _WIN32_WINNT=0x0A00 _WIN32_IE=0x0A00)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wno-missing-field-initializers -Wno-cast-function-type>)
endfunction()

# nv_area(<area>): builds src/<area>/**/*.cpp into nv_<area> when there is any.
function(nv_area area)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${area}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "nv_${area}")
  add_library(${name} STATIC ${sources})
  nv_common_options(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_property(GLOBAL APPEND PROPERTY NV_AREA_LIBS ${name})
endfunction()

# nv_link_all(<target>): links every area library plus the system libraries.
function(nv_link_all target)
  get_property(libs GLOBAL PROPERTY NV_AREA_LIBS)
  list(JOIN libs "," joined)
  target_link_libraries(${target} PRIVATE
    "$<LINK_GROUP:RESCAN,${joined}>" ${NV_SYSTEM_LIBS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
endfunction()
