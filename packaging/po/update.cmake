# Refreshes ombrisk.pot from the desktop files, the metainfo and Files'
# extension, and merges it into every <lang>.po of LINGUAS (cmake -P, with
# XGETTEXT, MSGMERGE and PACKAGING set). No source lines and no creation
# date, so that only a changed text changes the files.
set(po ${PACKAGING}/po)
set(pot ${po}/ombrisk.pot)
set(common --no-location --package-name=Ombrisk --msgid-bugs-address=ombrisk@quenlar.example --from-code=UTF-8)
execute_process(COMMAND ${XGETTEXT} ${common} -o ${pot}
    ${PACKAGING}/example.quenlar.ombrisk.desktop
    ${PACKAGING}/filemanagers/ombrisk-checksums.desktop
    ${PACKAGING}/example.quenlar.ombrisk.metainfo.xml
    ${PACKAGING}/filemanagers/ombrisk_checksums.py
  COMMAND_ERROR_IS_FATAL ANY)
# Nemo's action is a desktop file by another extension.
execute_process(COMMAND ${XGETTEXT} ${common} -j -L Desktop -o ${pot} ${PACKAGING}/filemanagers/ombrisk-checksums.nemo_action
  COMMAND_ERROR_IS_FATAL ANY)
file(READ ${pot} text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" text "${text}")
file(WRITE ${pot} "${text}")
file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
foreach(language IN LISTS languages)
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location ${po}/${language}.po ${pot}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
