# Copyright 2024 Gentoo Authors
# Distributed under the terms of the GNU General Public License v2

EAPI=8

PYTHON_COMPAT=( python3_{11..13} )
inherit cmake python-any-r1 xdg

DESCRIPTION="Keep notes in plain text, searchable"
HOMEPAGE="https://notes.example.com https://github.com/example/notes"
SRC_URI="https://github.com/example/notes/archive/v${PV}.tar.gz -> ${P}.tar.gz"

LICENSE="GPL-3+ MIT"
SLOT="0"
KEYWORDS="~amd64 ~arm64"
IUSE="git +search test"
REQUIRED_USE="test? ( search )"
RESTRICT="!test? ( test )"

RDEPEND="
	dev-db/sqlite:3
	dev-qt/qtbase:6[gui,widgets]
	git? ( >=dev-libs/libgit2-1.5:= )
"
DEPEND="${RDEPEND}"
BDEPEND="
	${PYTHON_DEPS}
	virtual/pkgconfig
	test? ( x11-misc/xvfb-run )
"

PATCHES=(
	"${FILESDIR}"/${PN}-2.4.0-system-sqlite.patch
)

# TODO: drop once upstream installs the icons itself
DOCS=( README.md CHANGELOG.md )

pkg_setup() {
	python-any-r1_pkg_setup
}

src_prepare() {
	cmake_src_prepare
	sed -i -e "s:/usr/local:${EPREFIX}/usr:" data/notes.service || die
}

src_configure() {
	local mycmakeargs=(
		-DNOTES_WITH_GIT=$(usex git)
		-DNOTES_SEARCH=$(usex search ON OFF)
		-DNOTES_BUILD_TESTS=$(usex test)
	)
	cmake_src_configure
}

src_test() {
	virtx cmake_src_test
}

src_install() {
	cmake_src_install
	insinto /etc/notes
	newins data/notes.conf.example notes.conf
	dobin "${BUILD_DIR}"/tools/notes-import
	if use search; then
		einfo "The search index lives in ~/.local/share/notes"
	fi
}

pkg_postinst() {
	xdg_pkg_postinst
	if has_version "<${CATEGORY}/${PN}-2"; then
		ewarn "The note format changed in version 2; run notes --migrate once."
	fi
	elog "Optional: install app-text/pandoc to export notes to PDF."
}
