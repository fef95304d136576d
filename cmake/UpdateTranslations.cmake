# Brings translation sources in step with the code: lupdate reads the layers
# that show texts, the effect catalogue's text keys and the system presets'
# names and search tags, drops entries no code
# uses any more, and writes no source locations, so that the files change only
# where a text changes.
#
# lupdate sorts the contexts and keeps the messages of a context in the order
# it first met them, new ones last; without line numbers an edit elsewhere in
# a source file leaves the files alone.
#
# cmake -DSOURCE_DIR=<repository> -DTS_DIR=<folder of the .ts files>
#       -DWORK_DIR=<scratch folder> -DLUPDATE=<lupdate> -P UpdateTranslations.cmake
foreach(_var SOURCE_DIR TS_DIR WORK_DIR LUPDATE)
  if(NOT ${_var})
    message(FATAL_ERROR "UpdateTranslations: ${_var} is not set")
  endif()
endforeach()

set(QUORVEL_TRANSLATED_LAYERS app gui model postprocessing video engine/progress engine/helper enlargement)
set(QUORVEL_TRANSLATION_LOCALES de_DE en_GB fr_FR)

# The catalogue's texts reach the translator only at run time (context
# "PPOperators.xml"): every name, low, high and tooltip attribute, and the
# effect tool tip "tooltip <kernel>" of each version-0 operator.
file(MAKE_DIRECTORY ${WORK_DIR})
file(READ ${SOURCE_DIR}/resources/operators/PPOperators.xml _catalogue)
string(REGEX MATCHALL "<(operator|slider|position|line|spline|color|combo|geometry) [^>]*>" _elements "${_catalogue}")
set(_keys)
foreach(_element IN LISTS _elements)
  foreach(_attribute name low high tooltip)
    if(_element MATCHES " ${_attribute}=\"([^\"]*)\"")
      set(_key "${CMAKE_MATCH_1}")
      string(STRIP "${_key}" _stripped)
      if(NOT _stripped STREQUAL "")
        list(APPEND _keys "${_key}")
      endif()
    endif()
  endforeach()
  if(_element MATCHES "^<operator " AND _element MATCHES " version=\"0\"" AND _element MATCHES " kernel=\"([^\"]*)\"")
    list(APPEND _keys "tooltip ${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES _keys)
set(_catalogue_source "// Generated from PPOperators.xml for lupdate.\n")
foreach(_key IN LISTS _keys)
  string(REPLACE "\\" "\\\\" _key "${_key}")
  string(REPLACE "\"" "\\\"" _key "${_key}")
  string(APPEND _catalogue_source "QT_TRANSLATE_NOOP(\"PPOperators.xml\", \"${_key}\");\n")
endforeach()
file(WRITE ${WORK_DIR}/catalogue_texts.cpp "${_catalogue_source}")

# The system presets' names (context "PPPreset") and search tags (context
# "PPPresetCategory") are translated when a preset is read.
file(GLOB _system_presets ${SOURCE_DIR}/data/settings/quorvelpp_v2_*.ini)
list(SORT _system_presets)
set(_preset_source "// Generated from the system presets for lupdate.\n")
foreach(_preset IN LISTS _system_presets)
  file(STRINGS ${_preset} _header_lines REGEX "^(DisplayName|SearchTag)=" ENCODING UTF-8)
  foreach(_line IN LISTS _header_lines)
    string(REGEX REPLACE "^(DisplayName|SearchTag)=(.*)$" "\\2" _text "${_line}")
    string(STRIP "${_text}" _text)
    if(_text STREQUAL "")
      continue()
    endif()
    if(_line MATCHES "^DisplayName=")
      set(_context "PPPreset")
    else()
      set(_context "PPPresetCategory")
    endif()
    string(REPLACE "\\" "\\\\" _text "${_text}")
    string(REPLACE "\"" "\\\"" _text "${_text}")
    string(APPEND _preset_source "QT_TRANSLATE_NOOP(\"${_context}\", \"${_text}\");\n")
  endforeach()
endforeach()
file(WRITE ${WORK_DIR}/preset_texts.cpp "${_preset_source}")

set(_sources)
foreach(_layer IN LISTS QUORVEL_TRANSLATED_LAYERS)
  if(IS_DIRECTORY ${SOURCE_DIR}/${_layer})
    list(APPEND _sources ${SOURCE_DIR}/${_layer})
  endif()
endforeach()
set(_ts_files)
foreach(_locale IN LISTS QUORVEL_TRANSLATION_LOCALES)
  list(APPEND _ts_files ${TS_DIR}/translation_${_locale}.ts)
endforeach()

# The post-processing dock and the zoom panel wrap tr() as tooltip(key), the
# panel also as trPanel(text); lupdate reads both as tr.
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -tr-function-alias tr+=tooltip,tr+=trPanel -I ${SOURCE_DIR}
          ${_sources} ${WORK_DIR}/catalogue_texts.cpp ${WORK_DIR}/preset_texts.cpp -ts ${_ts_files}
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "UpdateTranslations: lupdate failed (${_result})")
endif()
