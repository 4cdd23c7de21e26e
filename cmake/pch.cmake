# Precompiled Qt headers, shared between targets.
#
# Nearly every file includes a handful of Qt headers, and every suite includes
# <QtTest>, which pulls in all of QtCore: parsing them again for each of some
# two hundred objects was most of a build's time. A precompiled header costs
# about as much as one such object, so it pays only when many targets share it.
# GCC uses a precompiled header only where every macro given on the command
# line is the same as when it was made, and Qt's targets each add a macro of
# their own (QT_WIDGETS_LIB, ...), so targets are grouped by what decides those
# macros: the imported targets they reach, their own definitions, and their
# kind. Each group gets one small "donor" target that makes the header once;
# the others reuse it. A header that does not fit is never used wrongly: GCC
# then parses the headers as usual (-Winvalid-pch says so, and the build is
# warning-free).

option(VRM4_PCH "Precompile the Qt headers nearly every file includes" ON)
if(VRM4_PCH AND NOT VRM4_FUZZ)
  add_compile_options(-Winvalid-pch)
endif()

# Qt 6's test module gives every target that links it two macros naming the
# target's own source and build folders, which only QFINDTESTDATA reads (no
# suite does). With them, no two test folders could share a precompiled header
# and GCC would set each aside with a warning; without them the suites are
# compiled as under Qt 5, which never defined them.
if(VRM4_PCH AND TARGET Qt6::Test)
  get_target_property(_vrm4_test_def Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER _vrm4_test_def EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_vrm4_test_def}")
endif()

set(_vrm4_pch_rdzen <QByteArray> <QDateTime> <QDebug> <QDir> <QElapsedTimer> <QFile> <QFileInfo>
    <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QMap> <QObject> <QPointer>
    <QRegularExpression> <QSet> <QSettings> <QSharedPointer> <QString> <QStringList> <QTimer>
    <QVariant> <QVector>)
set(_vrm4_pch_okna <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMessageBox> <QPlainTextEdit>
    <QProgressBar> <QPushButton> <QTabWidget> <QTextEdit> <QVBoxLayout> <QWidget>)
set(_vrm4_pch_testy <QtTest> <QSignalSpy> <QTemporaryDir>)

# Every target the build defines, from this folder down.
function(_vrm4_cele_folderu dir out)
  get_directory_property(_cele DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(_pod DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(_d IN LISTS _pod)
    _vrm4_cele_folderu(${_d} _wiecej)
    list(APPEND _cele ${_wiecej})
  endforeach()
  set(${out} ${_cele} PARENT_SCOPE)
endfunction()

# The imported targets (Qt's modules, the keyring library, ...) a target links,
# directly or through the project's own libraries.
function(_vrm4_importowane target out)
  set(_widziane "")
  set(_importowane "")
  set(_kolejka ${target})
  while(_kolejka)
    list(POP_FRONT _kolejka _t)
    if(_t MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(_t ${CMAKE_MATCH_1})
    endif()
    if(NOT TARGET ${_t} OR _t IN_LIST _widziane)
      continue()
    endif()
    list(APPEND _widziane ${_t})
    get_target_property(_alias ${_t} ALIASED_TARGET)
    if(_alias)
      list(APPEND _kolejka ${_alias})
      continue()
    endif()
    get_target_property(_imp ${_t} IMPORTED)
    set(_linki "")
    if(_imp)
      list(APPEND _importowane ${_t})
    else()
      get_target_property(_typ ${_t} TYPE)
      if(NOT _typ STREQUAL "INTERFACE_LIBRARY")
        get_target_property(_linki ${_t} LINK_LIBRARIES)
      endif()
    endif()
    get_target_property(_iface ${_t} INTERFACE_LINK_LIBRARIES)
    foreach(_l IN LISTS _linki _iface)
      if(_l AND NOT _l MATCHES "-NOTFOUND$")
        list(APPEND _kolejka ${_l})
      endif()
    endforeach()
  endwhile()
  list(SORT _importowane)
  set(${out} ${_importowane} PARENT_SCOPE)
endfunction()

# A target's moc file (mocs_compilation.cpp) holds the moc output of its headers
# that declare a QObject or a gadget; for most suites there are none, and the
# file is empty. Loading the precompiled header is then the whole of its cost
# (about a second for the larger headers, on each of some hundred targets), so
# an empty one goes without. Decided when configuring, from the headers the
# target lists and those beside its sources: a header that gains a Q_OBJECT
# later still compiles right, only without the header until the next configure.
function(_vrm4_moc_pusty cel out)
  set(${out} FALSE PARENT_SCOPE)
  get_target_property(_automoc ${cel} AUTOMOC)
  if(NOT _automoc)
    return()
  endif()
  get_target_property(_zrodla ${cel} SOURCES)
  get_target_property(_folder ${cel} SOURCE_DIR)
  set(_naglowki "")
  foreach(_z IN LISTS _zrodla)
    get_filename_component(_z ${_z} ABSOLUTE BASE_DIR ${_folder})
    if(_z MATCHES "\\.(h|hpp)$")
      list(APPEND _naglowki ${_z})
    elseif(_z MATCHES "^(.*)\\.cpp$" AND EXISTS ${CMAKE_MATCH_1}.h)
      list(APPEND _naglowki ${CMAKE_MATCH_1}.h)
    endif()
  endforeach()
  foreach(_n IN LISTS _naglowki)
    if(EXISTS ${_n})
      file(STRINGS ${_n} _makra REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
      if(_makra)
        return()
      endif()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# Gives every C++ library and program of the build a precompiled header, one
# per group (see above). A target alone in its group makes its own; a larger
# group gets a small donor target that links nothing of the project's (so that
# reusing its header never ties the group's targets to each other) and makes
# the header once for all. A group too small to repay the header's own cost
# gets none. Called once, after every folder has been added.
function(vrm4_prekompiluj_naglowki)
  if(NOT VRM4_PCH)
    return()
  endif()
  set(_wydmuszka ${CMAKE_BINARY_DIR}/pch/dawca.cpp)
  file(WRITE ${_wydmuszka} "int main() { return 0; }\n")
  _vrm4_cele_folderu(${CMAKE_SOURCE_DIR} _cele)
  set(_klucze "")
  set(_puste_moc "")
  foreach(_cel IN LISTS _cele)
    get_target_property(_typ ${_cel} TYPE)
    if(NOT _typ MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(_zrodla ${_cel} SOURCES)
    list(FILTER _zrodla INCLUDE REGEX "\\.cpp$")
    list(LENGTH _zrodla _ile)
    if(_ile EQUAL 0)
      continue()
    endif()
    # Qt's versionless names only forward to the versioned ones.
    _vrm4_importowane(${_cel} _imp)
    list(FILTER _imp EXCLUDE REGEX "^Qt::")
    get_target_property(_def ${_cel} COMPILE_DEFINITIONS)
    if(NOT _def)
      set(_def "")
    endif()
    # Options a folder adds (the suites' -O0) change what the header must be
    # made with, so they are part of the group too.
    get_target_property(_opt ${_cel} COMPILE_OPTIONS)
    if(NOT _opt)
      set(_opt "")
    endif()
    set(_naglowki ${_vrm4_pch_rdzen})
    if(_imp MATCHES "Qt[56]::Widgets")
      list(APPEND _naglowki ${_vrm4_pch_okna})
    endif()
    if(_imp MATCHES "Qt[56]::Test")
      list(APPEND _naglowki ${_vrm4_pch_testy})
    endif()
    string(MD5 _k "${_typ}|${_imp}|${_def}|${_opt}|${_naglowki}")
    if(NOT _k IN_LIST _klucze)
      list(APPEND _klucze ${_k})
      set(_cele_${_k} "")
      set(_zrodel_${_k} 0)
      set(_imp_${_k} ${_imp})
      set(_def_${_k} ${_def})
      set(_opt_${_k} ${_opt})
      set(_typ_${_k} ${_typ})
      set(_naglowki_${_k} ${_naglowki})
    endif()
    list(APPEND _cele_${_k} ${_cel})
    # The objects that would load the header: the files, or their unity
    # batches, and the moc file unless it is empty.
    get_target_property(_unity ${_cel} UNITY_BUILD)
    get_target_property(_partia ${_cel} UNITY_BUILD_BATCH_SIZE)
    if(_unity AND _partia GREATER 0)
      math(EXPR _ile "(${_ile} + ${_partia} - 1) / ${_partia}")
    endif()
    _vrm4_moc_pusty(${_cel} _pusty)
    if(_pusty)
      list(APPEND _puste_moc ${_cel})
    else()
      math(EXPR _ile "${_ile} + 1")
    endif()
    math(EXPR _zrodel_${_k} "${_zrodel_${_k}} + ${_ile}")
  endforeach()
  foreach(_k IN LISTS _klucze)
    if(_zrodel_${_k} LESS 4)
      continue()
    endif()
    list(LENGTH _cele_${_k} _ilu)
    foreach(_cel IN LISTS _cele_${_k})
      if(_cel IN_LIST _puste_moc)
        get_target_property(_wyjscie ${_cel} BINARY_DIR)
        set_source_files_properties(${_wyjscie}/${_cel}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${_cel}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    if(_ilu EQUAL 1)
      target_precompile_headers(${_cele_${_k}} PRIVATE ${_naglowki_${_k}})
      continue()
    endif()
    string(SUBSTRING ${_k} 0 10 _skrot)
    set(_dawca vrm4_pch_${_skrot})
    if(_typ_${_k} STREQUAL "EXECUTABLE")
      add_executable(${_dawca} ${_wydmuszka})
      set_target_properties(${_dawca} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
    else()
      add_library(${_dawca} STATIC ${_wydmuszka})
    endif()
    set_target_properties(${_dawca} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${_dawca} PRIVATE ${_imp_${_k}})
    if(_def_${_k})
      target_compile_definitions(${_dawca} PRIVATE ${_def_${_k}})
    endif()
    set_target_properties(${_dawca} PROPERTIES COMPILE_OPTIONS "${_opt_${_k}}")
    target_precompile_headers(${_dawca} PRIVATE ${_naglowki_${_k}})
    foreach(_cel IN LISTS _cele_${_k})
      target_precompile_headers(${_cel} REUSE_FROM ${_dawca})
    endforeach()
  endforeach()
endfunction()
