# The layers of both programs: domain libraries and the script engine link Qt
# Core only, windows sit on top. zahlorak_check_layers(<core libraries>)
# (called once, after every subdirectory) stops the configuration when a core
# library reaches a windowing library, however indirectly, so the rule holds
# without anybody reading the graph.

set(ZAHLORAK_WINDOWING_LIBRARIES
  Qt6::Gui Qt6::Widgets Qt6::Charts Qt6::Multimedia Qt6::WebEngineCore Qt6::WebEngineWidgets
  Qt6::OpenGL Qt6::OpenGLWidgets common_widgets)

# Collects every library `target` links, directly or through others.
function(_zahlorak_linked target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${current} ${property})
      if(libraries)
        foreach(library IN LISTS libraries)
          # Qt's own interface entries wrap targets in generator expressions.
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
          if(NOT library MATCHES "^\\$<")
            list(APPEND todo ${library})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(zahlorak_check_layers)
  foreach(target IN LISTS ARGN)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "zahlorak_check_layers: no library ${target}")
    endif()
    _zahlorak_linked(${target} linked)
    foreach(library IN LISTS ZAHLORAK_WINDOWING_LIBRARIES)
      if(library IN_LIST linked)
        message(FATAL_ERROR "${target} is a core library but links ${library}; "
                            "move the code that needs it into the library of its windows.")
      endif()
    endforeach()
  endforeach()
endfunction()
