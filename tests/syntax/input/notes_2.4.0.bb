# Recipe of the notes daemon for the e-paper board image.
# FIXME: drop the patch once upstream tags 2.4.1
SUMMARY = "Keep notes in plain text, searchable"
DESCRIPTION = "Notes stores notes as Markdown files and keeps a full-text \
index of them in SQLite."
HOMEPAGE = "https://notes.example.com"
LICENSE = "GPL-3.0-or-later & MIT"
LIC_FILES_CHKSUM = "file://LICENSE;md5=1ebbd3e34237af26da5dc08a4e440464"

SRC_URI = "git://github.com/example/notes.git;protocol=https;branch=main \
           file://0001-use-system-sqlite.patch \
           file://notes.service \
           "
SRCREV = "4f2c9a1b7e3d5c6a8b9f0e1d2c3b4a5968778695"
SRC_URI[sha256sum] = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"
PV = "2.4.0+git${SRCPV}"
S = "${WORKDIR}/git"

inherit cmake systemd pkgconfig
require notes-common.inc

DEPENDS = "sqlite3 qtbase"
DEPENDS:append:class-target = " libgit2"
RDEPENDS:${PN} += "sqlite3-bin"
RRECOMMENDS:${PN}:remove = "notes-docs"
PACKAGECONFIG ??= "search ${@bb.utils.filter('DISTRO_FEATURES', 'systemd', d)}"
PACKAGECONFIG[search] = "-DNOTES_SEARCH=ON,-DNOTES_SEARCH=OFF,"
EXTRA_OECMAKE += "-DNOTES_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release"
NOTES_DATA_DIR ?= "${localstatedir}/lib/notes"
export NOTES_HOME = "${NOTES_DATA_DIR}"
DEBUG_BUILD := "${@'1' if d.getVar('DEBUG_BUILD') == '1' else '0'}"

SYSTEMD_SERVICE:${PN} = "notes.service"
SYSTEMD_AUTO_ENABLE = "enable"
FILES:${PN} += "${systemd_system_unitdir}/notes.service ${NOTES_DATA_DIR}"

do_configure:prepend() {
    # Use the board's font cache
    sed -i -e 's|/usr/local|${prefix}|' ${S}/data/notes.service
}

do_install:append() {
    install -d ${D}${systemd_system_unitdir} ${D}${NOTES_DATA_DIR}
    install -m 0644 ${WORKDIR}/notes.service ${D}${systemd_system_unitdir}/
    if [ "${@bb.utils.contains('PACKAGECONFIG', 'search', 'yes', 'no', d)}" = "yes" ]; then
        echo "search enabled" > ${D}${NOTES_DATA_DIR}/FEATURES
    fi
}

python do_check_version() {
    pv = d.getVar("PV")
    if not pv.startswith("2."):
        bb.warn("unexpected version %s" % pv)
}
addtask check_version after do_configure before do_compile

python () {
    if d.getVar("NOTES_NO_GUI") == "1":
        d.setVar("EXTRA_OECMAKE", d.getVar("EXTRA_OECMAKE") + " -DNOTES_GUI=OFF")
}

def notes_features(d):
    features = (d.getVar("PACKAGECONFIG") or "").split()
    return " ".join(sorted(features))

NOTES_FEATURES = "${@notes_features(d)}"
BBCLASSEXTEND = "native nativesdk"

# Mistakes are marked on their own line
DEPENDS = unquoted value
this line is no statement
SECTION = "console/utils"
